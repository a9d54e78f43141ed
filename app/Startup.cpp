#include "Startup.h"

#include "main/TFormMain.h"
#include "platform/Application.h"
#include "platform/ErrorReport.h"

#include <QApplication>

#include <memory>
#include <optional>
#include <stdexcept>

int runTrelvane(const char* programName, const PictureLibrary& pictures)
{
    // Only the program's name, so that no option on the command line can
    // change what Qt does.
    int argumentCount = 1;
    char* arguments[] = {const_cast<char*>(programName), nullptr};

    std::optional<QApplication> application;
    std::unique_ptr<TFormMain> window;
    try {
        Application::prepare();
        application.emplace(argumentCount, arguments);
        Application::configure(*application);

        // A top-level Qt window owns its own taskbar entry; there is no hidden
        // application window to take it over.
        window = std::make_unique<TFormMain>(pictures);
        FormMain = window.get();
        ErrorReport::setMainWindow(window.get());

        window->show();
        application->exec();
    } catch (const std::exception&) {
        ErrorReport::show(std::current_exception());
    } catch (...) {
        ErrorReport::show(std::make_exception_ptr(std::runtime_error("")));
    }
    ErrorReport::setMainWindow(nullptr);
    FormMain = nullptr;
    window.reset();
    return 0;
}
