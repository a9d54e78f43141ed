// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The one line the program writes on standard error when it cannot tell
// the user in a window: "trelvane: <text>", newline-terminated, written in
// one piece. Every such line of the program goes through here, so they all
// begin alike whatever the executable is called.
namespace FailureLine {

inline constexpr std::string_view Program = "trelvane";

// Never throws and allocates nothing, so it serves where memory is out and
// inside a signal handler. A text too long for one line is cut short.
void write(std::string_view text) noexcept;

} // namespace FailureLine
