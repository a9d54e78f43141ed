// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the start-up and memory figures: an empty top-level window
// of the main window's size, made with the same application set-up as the
// program, so that what trelvane costs beyond it is its own.

#include "app/Application.h"
#include "platform/look/ScalePolicy.h"
#include "tests/support/WindowTable.h"

#include <QApplication>
#include <QWidget>

int main(int, char** argv)
{
    int argumentCount = 1;
    char* arguments[] = {argv[0], nullptr};

    Application application(argumentCount, arguments);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    // As large as the program's window on this screen, at the whole factor
    // that it takes there.
    window.resize(WindowTable::clientSize()
                  * ScalePolicy::choose(window.screen(), WindowTable::clientSize()));
    window.show();
    return application.exec();
}
