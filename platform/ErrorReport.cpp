#include "ErrorReport.h"

#include "ApplicationTitle.h"
#include "ErrorText.h"

#include <QMessageBox>
#include <QPointer>

namespace {

QPointer<QWidget> mainWindow;
bool reportOpen = false;
int dropped = 0;

} // namespace

void ErrorReport::show(const std::exception_ptr& error)
{
    showText(QString::fromStdString(ErrorText::reportText(error)));
}

void ErrorReport::showText(const QString& text)
{
    if (reportOpen) {
        ++dropped;
        return;
    }
    reportOpen = true;
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, mainWindow);
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.setWindowModality(mainWindow ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
    reportOpen = false;
}

void ErrorReport::setMainWindow(QWidget* window)
{
    mainWindow = window;
}

bool ErrorReport::isOpen()
{
    return reportOpen;
}

int ErrorReport::droppedCount()
{
    return dropped;
}
