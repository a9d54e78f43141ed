// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/Form.h"

#include "platform/controls/FormAccessible.h"
#include "platform/controls/Timer.h"
#include "platform/windowsystem/WindowHide.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QResizeEvent>
#include <QShortcut>
#include <QWindow>

Form::Form(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    FormAccessible::install();
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setContext(Qt::WindowShortcut);
    connect(quit, &QShortcut::activated, this, &Form::requestClose);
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
    m_close = CloseState::Open;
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
    return QWidget::eventFilter(watched, event);
}

void Form::requestClose()
{
    if (m_close != CloseState::Open)
        return;
    if (!isVisible()) {
        m_close = CloseState::Hidden;
        emit hidden();
        return;
    }
    m_close = CloseState::Requested;
    advanceClose();
}

void Form::advanceClose()
{
    if (m_close != CloseState::Requested)
        return;
    if (m_paints > 0 || m_exposePainting) {
        if (!m_advanceQueued) {
            m_advanceQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_advanceQueued = false;
                    advanceClose();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    for (Timer* timer : findChildren<Timer*>())
        timer->setEnabled(false);
    setUpdatesEnabled(false);
    m_close = CloseState::Waiting;
    WindowHide::whenSafe(
        *this, [this] { letGo(); }, m_withoutAnswer);
}

void Form::letGo()
{
    m_close = CloseState::Hiding;
    // Inside a close event, that event is taken; a nested close() would do
    // nothing.
    if (!m_inCloseEvent)
        close();
}

void Form::closeEvent(QCloseEvent* event)
{
    if (m_close != CloseState::Hiding) {
        m_inCloseEvent = true;
        requestClose();
        m_inCloseEvent = false;
    }
    // Hidden here: the window was not shown, and there is nothing to wait for.
    if (m_close == CloseState::Hiding || m_close == CloseState::Hidden)
        QWidget::closeEvent(event);
    else
        event->ignore();
}

void Form::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_close == CloseState::Hiding) {
        m_close = CloseState::Hidden;
        emit hidden();
    }
}
