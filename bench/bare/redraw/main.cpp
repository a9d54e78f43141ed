// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the CPU time of playing: a bare window with the
// program's application set-up that redraws a 288 x 288 picture every 10 ms
// from the first click into it on, so that what trelvane costs beyond it is
// its own. It takes no options; it runs until it is closed or terminated.

#include "app/Application.h"
#include "bench/bare/redraw/RedrawingWindow.h"

#include <QApplication>

int main(int, char** argv)
{
    int argumentCount = 1;
    char* arguments[] = {argv[0], nullptr};

    Application application(argumentCount, arguments);

    RedrawingWindow window;
    window.show();
    return application.exec();
}
