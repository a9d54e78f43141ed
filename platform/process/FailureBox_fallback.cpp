// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/FailureBox.h"

// Returns at once without reading the line, so the caller never waits.
void FailureBox::show(std::string_view) noexcept {}
