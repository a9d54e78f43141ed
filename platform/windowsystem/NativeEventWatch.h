// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// A filter of the window system's own events about one window: installed
// when made, and taken out with the window, whose child it is, so that no
// event reaches a filter of a window that is gone.
class NativeEventWatch : public QObject, public QAbstractNativeEventFilter
{
public:
    // Once the application object exists.
    explicit NativeEventWatch(QWidget& window);
    ~NativeEventWatch() override;

protected:
    QWidget& window() const { return m_window; }

private:
    QWidget& m_window;
};
