// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

// A check box with its caption to the right of the box; the user ticks it by
// clicking, and the program reads Checked.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    bool Checked() const { return isChecked(); }
};
