// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QApplication;

// Gives the application its one look, the style and the fixed palette, after
// the platform theme has given its own, and gives it again whenever the
// desktop changes either while the program runs (a switch to a dark scheme, a
// platform theme that applies its settings late, a style set from outside):
// such a change comes as an application palette change, a theme change or a
// style change, and the look is put back on the next turn of the event loop,
// before the window repaints. It owns
// nothing but itself and lives as long as the application object.
class FixedLook final : public QObject
{
    Q_OBJECT

public:
    static void install(QApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FixedLook(QApplication& application);

    static void applyPalette();
    void applyLater();

    bool m_pending = false;
};
