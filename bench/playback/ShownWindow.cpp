// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/playback/ShownWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <stdexcept>

// Brings a window up and runs the event loop until it is exposed and has had time to paint.
std::unique_ptr<TFormMain> showMainWindow()
{
    auto window = std::make_unique<TFormMain>();
    showAndExpose(*window);
    return window;
}

void showAndExpose(QWidget& window)
{
    window.show();
    QDeadlineTimer deadline(10000);
    // The handle stays null until the native window exists, so it is tested first on every round.
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) {
        if (deadline.hasExpired())
            throw std::runtime_error("a window was never exposed");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The first paint is posted when the window is exposed.
    runEventLoopFor(std::chrono::milliseconds(200));
}

void runEventLoopFor(std::chrono::milliseconds duration)
{
    // The timer is set before exec(), which blocks until quit() is called.
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
