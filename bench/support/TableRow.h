// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The rows of the table that scripts/bench.sh prints: a Markdown table with
// the columns Measure | Trelvane | Reference | Result. Each benchmark prints
// its own rows on standard output and its working notes on standard error,
// so that the table can be pasted as it comes.
namespace TableRow {

void print(const std::string& measure, const std::string& trelvane, const std::string& reference,
           const std::string& result);

// printf-style formatting into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// A series as its median and range, "12.3 ms (11.0 to 15.2)", with `unit`
// after the median and `decimals` decimals throughout.
std::string spread(const std::vector<double>& values, const char* unit, int decimals);

// How a measure names the screen's scale factor: nothing at 1, ", at
// scale 2" at 2.
std::string atScale(int scale);

} // namespace TableRow
