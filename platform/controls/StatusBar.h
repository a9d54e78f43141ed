// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>

// A status strip docked to its parent's bottom edge at the parent's full
// width, with a size grip at its right end. It keeps its height and follows
// every resize of the parent.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent);

    void setDockedHeight(int height);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dock();

    int m_height = 19;
};
