/*
 * Shows errors in a modal message box, one at a time, either at once or through the event queue.
 * Both show and post turn the exception into text and end in showText; two shared flags decide
 * whether a further error is shown or only counted.
 */
#include "platform/ErrorReport.h"

#include "platform/ApplicationTitle.h"
#include "platform/ErrorText.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

// Clears itself when the window is destroyed; a later box then has no parent and is
// application-modal.
QPointer<QWidget> mainWindow;
bool reportOpen = false;
bool reportPosted = false;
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
    // The message as it stands, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(mainWindow ? Qt::WindowModal : Qt::ApplicationModal);
    // Runs a nested event loop, so timers can raise further errors before it returns; reportOpen
    // catches those.
    box.exec();
    reportOpen = false;
}

void ErrorReport::post(const std::exception_ptr& error)
{
    if (reportOpen || reportPosted) {
        ++dropped;
        return;
    }
    const QString text = QString::fromStdString(ErrorText::reportText(error));
    if (!QCoreApplication::instance()) {
        showText(text);
        return;
    }
    reportPosted = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [text] {
            reportPosted = false;
            showText(text);
        },
        Qt::QueuedConnection);
}

void ErrorReport::setMainWindow(QWidget* window)
{
    mainWindow = window;
}

bool ErrorReport::isOpen()
{
    return reportOpen;
}

bool ErrorReport::isBusy()
{
    return reportOpen || reportPosted;
}

int ErrorReport::droppedCount()
{
    return dropped;
}
