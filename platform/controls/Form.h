// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>
#include <utility>

// A top-level window of the program: a sizeable frame with a caption bar, a
// system menu, a minimise box and no maximise box, placed by the window
// system, with a fixed background colour and a window font that its controls
// inherit. The stored layout is in pixels at 96 dots per inch; the window does
// not lay its controls out again when resized, and it has no scroll bars, so a
// smaller window cuts controls off. Ctrl+Q closes it as its close box does.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);

    void setCaption(const QString& caption) { setWindowTitle(caption); }
    // The window grows to at most MaximumGrowth times its stored size each
    // way: beyond the layout lies nothing but background and the status bar,
    // and its backing store stays within four times that of the stored size
    // (12 MB for 1022 x 745 at scale 1) where X alone allows 32767 x 32767,
    // which takes 4 GB.
    static constexpr int MaximumGrowth = 2;
    void setClientSize(QSize size)
    {
        resize(size);
        setMaximumSize(size * MaximumGrowth);
    }
    void setBackgroundColour(const QColor& colour);

    void setWindowFont(const QFont& font) { setFont(font); }

    // The one road to a hidden window: the close box, Alt+F4, the
    // compositor's close and Ctrl+Q come here through closeEvent(), and an
    // end that came another way (a request to end under an error report, a
    // termination signal) asks it directly. A request while a close is
    // under way joins it. The close goes from Open to Requested, stops the
    // timers and the painting once no paint runs, waits for what the window
    // system needs (WindowHide) and ends Hidden, signalled by hidden().
    enum class CloseState { Open, Requested, Waiting, Hiding, Hidden };
    void requestClose();
    CloseState closeState() const { return m_close; }

    // What a close does when the window system has not let the window go
    // within its wait; by default the window is hidden all the same.
    void setWithoutAnswer(std::function<void()> action) { m_withoutAnswer = std::move(action); }

signals:
    void hidden();

protected:
    // Watches its window's exposes; see event().
    void showEvent(QShowEvent* event) override;
    // A close stops the window's timers and its painting before the window
    // is hidden: a tick's repaint must not reach a window whose surface the
    // window system has already taken away (Wayland compositors do that at
    // once). A close that comes while the window paints waits until the
    // paint has returned; see event(). Every close event asks requestClose()
    // and is taken only once that lets the window go.
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A paint can take the window system's close request in the middle:
    // Qt's Wayland backing store, out of free buffers, reads the
    // compositor's events inside the paint until one is given back, and a
    // close among them (xdg_toplevel.close, from the compositor's close box
    // or Alt+F4) reaches closeEvent there. Hiding the window then would
    // destroy its surface under the paint, which goes on and crashes. So the
    // window knows when it is in a paint, one it is asked for or one an
    // expose starts, and a close inside one is taken from the event loop
    // once the paint is over.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A window manager holds the window to its maximum size; without one,
    // a client can still make it larger, so the window shrinks itself back
    // before its backing store grows to match.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The close's next step, taken only outside a paint.
    void advanceClose();
    void letGo();

    CloseState m_close = CloseState::Open;
    std::function<void()> m_withoutAnswer;
    int m_paints = 0;
    bool m_exposePainting = false;
    bool m_advanceQueued = false;
    bool m_inCloseEvent = false;
};
