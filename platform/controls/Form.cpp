// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Form.h"

#include "platform/controls/FormAccessible.h"
#include "platform/controls/Timer.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeySequence>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {

// How long a close waits for the compositor to answer the last frame: its
// answer takes one refresh of the output, but a compositor need not answer
// for a window it does not show.
constexpr int FrameAnswerWaitMs = 250;

// How often a close before the end looks whether the window is hidden yet.
constexpr int HiddenCheckMs = 5;

} // namespace

Form::Form(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    FormAccessible::install();
    // close() asks the window with a close event, the road the close box takes.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setContext(Qt::WindowShortcut);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void Form::setBackgroundColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    setAutoFillBackground(true);
}

void Form::resizeEvent(QResizeEvent* event)
{
    const QSize allowed = event->size().boundedTo(maximumSize());
    if (allowed != event->size())
        resize(allowed);
    QWidget::resizeEvent(event);
}

void Form::showEvent(QShowEvent* event)
{
    // The window exists by now; installing the filter again keeps one.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    m_frameWait = FrameWait::None;
    QWidget::showEvent(event);
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // The expose's paint has got past the backing store's wait.
        const bool handled = QWidget::event(event);
        m_exposePainting = false;
        return handled;
    }
    if (event->type() != QEvent::UpdateRequest)
        return QWidget::event(event);
    // The posted paint request and repaint()'s immediate one both come here.
    ++m_paints;
    const struct Done
    {
        int& paints;
        ~Done() { --paints; }
    } done{m_paints};
    return QWidget::event(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // An expose paints straight from the window, past event(): from the
    // expose until the window itself has painted, or until the event loop
    // delivers what is posted now when the expose paints nothing.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        m_exposePainting = true;
        QMetaObject::invokeMethod(
            this, [this] { m_exposePainting = false; }, Qt::QueuedConnection);
    }
    // Qt's Wayland window gives an update it was asked for only once the
    // compositor has answered the frame before.
    if (watched == windowHandle() && event->type() == QEvent::UpdateRequest
        && m_frameWait == FrameWait::Waiting)
        closeAfterFrame();
    return QWidget::eventFilter(watched, event);
}

void Form::closeBeforeEnd()
{
    if (!isVisible())
        return;
    QEventLoop hiding;
    QTimer hidden;
    hidden.setInterval(HiddenCheckMs);
    connect(&hidden, &QTimer::timeout, &hiding, [&] {
        if (!isVisible())
            hiding.quit();
    });
    // Beyond every wait that closeEvent() takes, should the window never hide.
    QTimer::singleShot(4 * FrameAnswerWaitMs, &hiding, &QEventLoop::quit);
    close();
    if (!isVisible())
        return;
    hidden.start();
    hiding.exec();
}

void Form::closeAfterFrame()
{
    if (m_frameWait != FrameWait::Waiting)
        return;
    m_frameWait = FrameWait::Answered;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void Form::closeEvent(QCloseEvent* event)
{
    if (m_paints > 0 || m_exposePainting) {
        event->ignore();
        if (!m_closeWaiting) {
            m_closeWaiting = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_closeWaiting = false;
                    close();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    for (Timer* timer : findChildren<Timer*>())
        timer->setEnabled(false);
    setUpdatesEnabled(false);
    // Qt 6.4's Wayland window destroys the last frame's callback when it is
    // hidden, unguarded against its event thread, which destroys the same
    // callback when the compositor answers: at the same moment, libwayland
    // aborts the program. So on Wayland the window is hidden only once that
    // answer is in, or after the wait has run out.
    if (m_frameWait == FrameWait::None && windowHandle()
        && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        event->ignore();
        m_frameWait = FrameWait::Waiting;
        windowHandle()->requestUpdate();
        QTimer::singleShot(FrameAnswerWaitMs, this, &Form::closeAfterFrame);
    }
}
