// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/report/ErrorReport.h"

#include "core/ErrorText.h"
#include "core/FailureLine.h"
#include "platform/process/ApplicationTitle.h"
#include "platform/process/ProgramEnd.h"
#include "platform/report/ErrorReportTestSeam.h"
#include "platform/windowsystem/WindowDecoration.h"
#include "platform/windowsystem/WindowHide.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>

#include <memory>
#include <new>

namespace {

QPointer<QWidget> modalTo;
QPointer<QMessageBox> openBox;
bool reportOpen = false;
bool reportPosted = false;
bool showingFails = false;
int dropped = 0;

constexpr std::size_t ReserveBytes = std::size_t{32} << 20;
std::unique_ptr<char[]> reserve;

// A report that goes while the program goes on waits longer for its window
// system than one the program's end takes down: a box that stays after OK
// would hold the user, but one that the program leaves behind does not.
constexpr int GoingOnWaits = 4;

// Every way the box closes (OK, Escape, its close box, closeOpenReport())
// comes to done(), which hides the box only once its window system lets it
// go (WindowHide); a second close while the first waits joins it. Its
// buttons are taken from QMessageBox for that (takeButtons()).
class ReportBox final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    void done(int result) override
    {
        if (m_letGo || !isVisible()) {
            QMessageBox::done(result);
            return;
        }
        if (m_waiting)
            return;
        m_waiting = true;
        m_result = result;
        askToHide();
    }

    // The box's loop has ended. Ended another way than by a close (the
    // program's end), the box is still shown: it is closed the same way and
    // goes once hidden, later than the loop that showed it, since no event
    // loop runs again until the program's own loop has returned.
    static void goOnceHidden(std::unique_ptr<ReportBox> box)
    {
        if (box->isVisible())
            box->done(QMessageBox::Ok);
        if (!box->isVisible())
            return;
        connect(box.get(), &QDialog::finished, box.get(), &QObject::deleteLater);
        box.release();
    }

    // Qt 6.4's QMessageBox closes itself on a button (OK clicked, Return,
    // Space, Escape) through QDialog's private close, never through done(),
    // and that close destroys the window at once, its last frame
    // unanswered. The buttons close the box through done() instead.
    void takeButtons()
    {
        auto* buttons = findChild<QDialogButtonBox*>();
        if (!buttons)
            return;
        disconnect(buttons, &QDialogButtonBox::clicked, this, nullptr);
        connect(buttons, &QDialogButtonBox::clicked, this, [this] { done(QMessageBox::Ok); });
    }

protected:
    // QMessageBox sizes the box to its text whenever its layout changes,
    // leaving room for a title only as wide as a window manager's bar
    // needs; a button row as wide as the title's bar makes it leave more.
    void showEvent(QShowEvent* event) override
    {
        const int least = WindowDecoration::leastWidthForTitle(windowTitle());
        auto* buttons = findChild<QDialogButtonBox*>();
        if (least > 0 && buttons && layout()) {
            const QMargins margins = layout()->contentsMargins();
            buttons->setMinimumWidth(least - margins.left() - margins.right());
        }
        QMessageBox::showEvent(event);
    }

private:
    void askToHide()
    {
        WindowHide::whenSafe(
            *this, [this] { letGo(); }, [this] { withoutAnswer(); });
    }

    void letGo()
    {
        m_letGo = true;
        QMessageBox::done(m_result);
    }

    void withoutAnswer()
    {
        if (ProgramEnd::isRequested())
            ProgramEnd::endProcessNow(0);
        if (++m_waits < GoingOnWaits)
            askToHide();
        else
            letGo();
    }

    bool m_letGo = false;
    bool m_waiting = false;
    int m_result = QMessageBox::Ok;
    int m_waits = 0;
};

bool canShowBoxes()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) && !ProgramEnd::isRequested();
}

void writeTextLine(const QString& text) noexcept
{
    try {
        FailureLine::write(text.toUtf8().toStdString());
    } catch (...) {
        // Not even the line's text could be made: memory is out.
        FailureLine::write("out of memory");
    }
}

// Builds the box and runs it until the user closes it; may throw where
// memory or the window system gives out.
void runBox(const QString& text)
{
    reserve.reset();
    if (showingFails)
        throw std::bad_alloc();
    reportOpen = true;
    struct Closed
    {
        ~Closed() { reportOpen = false; }
    } closed;
    // An end requested while the box is open closes it first.
    ProgramEnd::onRequest(&ErrorReport::closeOpenReport);
    auto owned = std::make_unique<ReportBox>(QMessageBox::Critical, applicationTitle(), text,
                                             QMessageBox::Ok, modalTo);
    ReportBox& box = *owned;
    box.takeButtons();
    box.setObjectName(QStringLiteral("ErrorReport"));
    // The message as it stands, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(modalTo ? Qt::WindowModal : Qt::ApplicationModal);
    // A caption bar with the title and a close box on every window system:
    // without the title hint asked for, Qt's own Wayland title bar leaves a
    // message box bare.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                       | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The main window's own Ctrl+Q cannot be reached under a modal box.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &box);
    QObject::connect(quit, &QShortcut::activated, &ProgramEnd::request);
    openBox = &box;
    box.exec();
    ReportBox::goOnceHidden(std::move(owned));
}

} // namespace

void ErrorReport::show(const std::exception_ptr& error) noexcept
{
    try {
        showText(QString::fromStdString(ErrorText::reportText(error)));
    } catch (...) {
        writeLine(error);
    }
}

void ErrorReport::showText(const QString& text) noexcept
{
    if (reportOpen) {
        ++dropped;
        return;
    }
    if (!canShowBoxes()) {
        writeTextLine(text);
        return;
    }
    try {
        runBox(text);
    } catch (...) {
        writeTextLine(text);
    }
}

void ErrorReport::post(const std::exception_ptr& error) noexcept
{
    if (reportOpen || reportPosted) {
        ++dropped;
        return;
    }
    if (!canShowBoxes()) {
        writeLine(error);
        return;
    }
    try {
        const QString text = QString::fromStdString(ErrorText::reportText(error));
        reportPosted = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [text] {
                reportPosted = false;
                showText(text);
            },
            Qt::QueuedConnection);
    } catch (...) {
        reportPosted = false;
        writeLine(error);
    }
}

void ErrorReport::writeLine(const std::exception_ptr& error) noexcept
{
    try {
        FailureLine::write(ErrorText::reportText(error));
    } catch (...) {
        FailureLine::write("out of memory");
    }
}

void ErrorReport::closeOpenReport()
{
    if (openBox)
        openBox->done(QMessageBox::Ok);
}

void ErrorReport::closeOpenReportAndWait()
{
    if (!openBox || !openBox->isVisible())
        return;
    QEventLoop hiding;
    QObject::connect(openBox, &QDialog::finished, &hiding, &QEventLoop::quit);
    openBox->done(QMessageBox::Ok);
    if (openBox && openBox->isVisible())
        hiding.exec();
}

void ErrorReport::setMainWindow(QWidget* window)
{
    modalTo = window;
}

void ErrorReport::holdReserve() noexcept
{
    reserve.reset(new (std::nothrow) char[ReserveBytes]);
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
