// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// A program without a console writes its failure line to a standard error
// that nobody reads on Windows, so there the line that ends the program
// before or without its window is also shown in a message box, under the
// application's title, and the program waits until the user has read it.
// Elsewhere standard error is where such a line is read: nothing is shown.
namespace FailureBox {

// `line` is the failure line's text, as FailureLine writes it.
void show(std::string_view line) noexcept;

} // namespace FailureBox
