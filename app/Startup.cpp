#include "app/Startup.h"

#include "ProjectFacts.h"
#include "main/TFormMain.h"
#include "platform/Application.h"
#include "platform/ErrorReport.h"
#include "platform/TerminationSignals.h"

#include <QApplication>

#include <memory>
#include <optional>
#include <stdexcept>

namespace Startup {

void runMainWindowUnguarded(QApplication& application, const PictureLibrary& pictures)
{
    // A top-level Qt window owns its own taskbar entry; there is no hidden
    // application window to take it over.
    auto window = std::make_unique<TFormMain>(pictures);
    FormMain = window.get();
    ErrorReport::setMainWindow(window.get());
    struct Forget
    {
        ~Forget()
        {
            ErrorReport::setMainWindow(nullptr);
            FormMain = nullptr;
        }
    } forget;

    window->show();
    application.exec();
}

int guarded(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const std::exception&) {
        ErrorReport::show(std::current_exception());
    } catch (...) {
        ErrorReport::show(std::make_exception_ptr(std::runtime_error("")));
    }
    return 0;
}

int runMainWindow(QApplication& application, const PictureLibrary& pictures)
{
    return guarded([&] { runMainWindowUnguarded(application, pictures); });
}

} // namespace Startup

int runTrelvane(const char* programName, const PictureLibrary& pictures)
{
    // Only the program's name, so that no option on the command line can
    // change what Qt does.
    int argumentCount = 1;
    char* arguments[] = {const_cast<char*>(programName), nullptr};

    // Outlives the guard, so that an error can still be reported after the
    // window is gone.
    std::optional<QApplication> application;
    return Startup::guarded([&] {
        Application::prepare();
        application.emplace(argumentCount, arguments);
        // Ties the window to its desktop entry and the icon installed with it.
        QGuiApplication::setDesktopFileName(QLatin1String(ProjectFacts::AppId));
        Application::configure(*application);
        TerminationSignals::quitApplicationOnTermination();
        Startup::runMainWindowUnguarded(*application, pictures);
    });
}
