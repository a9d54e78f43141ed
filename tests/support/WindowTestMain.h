// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/process/Application.h"

#include <QCursor>
#include <QTest>

// The main() of every test that builds windows: the application object is
// set up exactly as the program sets it up (scale policy, style, fonts), so
// that what a test sees is what a user sees. The pointer starts in the
// screen's corner, away from every window, so that no control takes the
// look of one under the pointer (Windows' visual styles light it up) by
// where a window happens to open.
#define TRELVANE_WINDOW_TEST_MAIN(TestObject)                                                      \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        Application application(argc, argv);                                                       \
        QCursor::setPos(0, 0);                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
