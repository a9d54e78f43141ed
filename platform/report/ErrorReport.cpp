#include "platform/report/ErrorReport.h"

#include "platform/report/ApplicationTitle.h"
#include "platform/report/ErrorReportTestSeam.h"
#include "core/ErrorText.h"
#include "platform/process/ProgramEnd.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>

#include <cstdio>
#include <new>

namespace {

QPointer<QWidget> modalTo;
QPointer<QMessageBox> openBox;
bool reportOpen = false;
bool reportPosted = false;
bool showingFails = false;
int dropped = 0;

bool canShowBoxes()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && !ProgramEnd::isRequested();
}

void writeTextLine(const QString& text)
{
    const QString title
        = QCoreApplication::instance() ? applicationTitle().toLower() : QStringLiteral("trelvane");
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    std::fflush(stderr);
}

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
    if (!canShowBoxes()) {
        writeTextLine(text);
        return;
    }
    if (showingFails)
        throw std::bad_alloc();
    reportOpen = true;
    struct Closed
    {
        ~Closed() { reportOpen = false; }
    } closed;
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, modalTo);
    box.setObjectName(QStringLiteral("ErrorReport"));
    // The message as it stands, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(modalTo ? Qt::WindowModal : Qt::ApplicationModal);
    // The main window's own Ctrl+Q cannot be reached under a modal box.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &box);
    QObject::connect(quit, &QShortcut::activated, &ProgramEnd::request);
    openBox = &box;
    box.exec();
}

void ErrorReport::post(const std::exception_ptr& error)
{
    if (reportOpen || reportPosted) {
        ++dropped;
        return;
    }
    const QString text = QString::fromStdString(ErrorText::reportText(error));
    if (!canShowBoxes()) {
        writeTextLine(text);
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

void ErrorReport::writeLine(const std::exception_ptr& error) noexcept
{
    try {
        writeTextLine(QString::fromStdString(ErrorText::reportText(error)));
    } catch (...) {
        // Not even the text could be made: memory is out.
        std::fputs("trelvane: out of memory\n", stderr);
        std::fflush(stderr);
    }
}

void ErrorReport::closeOpenReport()
{
    if (openBox)
        openBox->done(QMessageBox::Ok);
}

void ErrorReport::setMainWindow(QWidget* window)
{
    modalTo = window;
}

QWidget* ErrorReport::mainWindow()
{
    return modalTo;
}

bool ErrorReport::TestSeam::isOpen()
{
    return reportOpen;
}

bool ErrorReport::TestSeam::isBusy()
{
    return reportOpen || reportPosted;
}

int ErrorReport::TestSeam::droppedCount()
{
    return dropped;
}

void ErrorReport::TestSeam::setShowingFails(bool fails)
{
    showingFails = fails;
}
