// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/process/QtMessageGuard.h"

#include <QApplication>

// The Qt application object as the program's controls rely on it, its step
// of the program's life (app/Startup.cpp), made in the one order that works: the window-system
// platform is chosen, the scale policy takes over from Qt's own scaling and the handling of a
// failing window system is in place before the object exists; right after, termination requests
// reach its event loops, the window is tied to its desktop entry, and the fixed look (style and
// palette) and the font stand-ins are given. The program, the tests and the benchmarks all make
// their application object this way.
class Application
{
public:
    // Qt's messages while the object is made are held back: until it exists,
    // or, for the program, until its window is shown, so that a window that
    // cannot be shown leaves the one line alone on standard error.
    using HeldMessages = QtMessageGuard::HeldMessages;

    Application(int& argumentCount, char** arguments,
                HeldMessages held = HeldMessages::UntilApplicationMade);

    QApplication& qt() { return m_qt; }
    int exec() { return QApplication::exec(); }

private:
    // Everything after the object exists; a function of its own so that
    // the start-up benchmark can take its time.
    void configure();

    struct Prepared
    {
        explicit Prepared(HeldMessages held);
    };

    Prepared m_prepared;
    QApplication m_qt;
};
