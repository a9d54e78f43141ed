// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem/WindowHide.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <utility>

// Debian 12's Qt 6.4.2 lacks qtwayland's fix of the frame callback's
// unguarded destruction (in 6.5.0 and 6.4.3), and its private client headers
// are not packaged, so the window's frame state is read from what Qt does in
// public: it delivers a window's update request only once the compositor has
// answered its last frame, after its frame thread has destroyed the
// callback. Hiding the window right there, with the request held back so
// that no paint commits a new frame first, leaves no callback for the hide
// to destroy. The widget's own paint requests (posted before the close, or
// made since) are held back too while the wait lasts: each would commit a
// frame between the answer and the hide.
namespace {

// An answer takes one refresh of the output, but a compositor need not
// answer for a window it does not show.
constexpr int FrameAnswerWaitMs = 250;

class FrameAnswerWait final : public QObject
{
public:
    FrameAnswerWait(QWidget& widget, QWindow& window, std::function<void()> hide,
                    std::function<void()> withoutAnswer)
        : QObject(&window),
          m_widget(widget),
          m_window(window),
          m_hide(std::move(hide)),
          m_withoutAnswer(std::move(withoutAnswer))
    {
        window.installEventFilter(this);
        widget.installEventFilter(this);
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this,
                [this] { finish(m_withoutAnswer ? m_withoutAnswer : m_hide); });
        m_timer.start(FrameAnswerWaitMs);
        // Qt's frame thread hands an answer to the window in a queued call;
        // one queued before this, for an answer to a frame that a paint has
        // since followed with another, must not be taken for the answer to
        // the last frame. Asked from behind it, the request is answered
        // only after the last frame's answer.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_done)
                    m_window.requestUpdate();
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_done)
            return false;
        if (watched == &m_widget)
            return event->type() == QEvent::UpdateRequest;
        if (watched != &m_window)
            return false;
        // The window's paint of an expose commits a frame that the update
        // request may not yet have waited for.
        if (event->type() == QEvent::Expose) {
            m_committedSince = true;
            // Qt stops counting a window as exposed when a frame's answer
            // is late, and on the answer exposes it again without giving it
            // the request it holds: the request is asked again once the
            // expose is taken.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_done || !m_window.isExposed())
                        return;
                    m_window.requestUpdate();
                    if (QPlatformWindow* platform = m_window.handle())
                        platform->requestUpdate();
                },
                Qt::QueuedConnection);
        }
        if (event->type() != QEvent::UpdateRequest)
            return false;
        if (m_committedSince) {
            // Qt takes a new request only once the window has committed,
            // which that expose's paint did.
            m_committedSince = false;
            m_window.requestUpdate();
        } else {
            finish(m_hide);
        }
        // No paint of the request: it would commit a frame.
        return true;
    }

private:
    void finish(const std::function<void()>& action)
    {
        m_done = true;
        m_timer.stop();
        m_window.removeEventFilter(this);
        m_widget.removeEventFilter(this);
        deleteLater();
        // The action may hide the window, but never destroys it here.
        const std::function<void()> run = action;
        run();
    }

    QWidget& m_widget;
    QWindow& m_window;
    std::function<void()> m_hide;
    std::function<void()> m_withoutAnswer;
    QTimer m_timer;
    bool m_committedSince = false;
    bool m_done = false;
};

} // namespace

void WindowHide::whenSafe(QWidget& window, std::function<void()> hide,
                          std::function<void()> withoutAnswer)
{
    QWindow* handle = window.windowHandle();
    // A window that never had a surface has no frame to wait for; one Linux
    // build also runs on X11, where nothing is needed.
    if (!handle || !handle->handle()
        || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        hide();
        return;
    }
    new FrameAnswerWait(window, *handle, std::move(hide), std::move(withoutAnswer));
}
