// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

class AlternatingPicture;

// The toolkit's floor under playing: a top-level window of the main
// window's size (at the factor the program takes on the screen) with nothing in it but an
// AlternatingPicture where the program's frame display sits, switched to its other picture by a
// precise 10 ms timer. The timer starts at the first mouse press into the window, so that it is
// started the way a user starts the program's playing, and runs until the window closes.
class RedrawingWindow : public QWidget
{
public:
    RedrawingWindow();

    AlternatingPicture& picture() { return *m_picture; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    AlternatingPicture* m_picture = nullptr;
    QTimer m_timer;
};
