// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/support/TableRow.h"

#include "bench/support/Statistics.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace TableRow {

void print(const std::string& measure, const std::string& trelvane, const std::string& reference,
           const std::string& result)
{
    std::printf("| %s | %s | %s | %s |\n", measure.c_str(), trelvane.c_str(), reference.c_str(),
                result.c_str());
    // Rows of different programs end up in one pipe; each must arrive whole.
    std::fflush(stdout);
}

std::string format(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    std::va_list again;
    // The first vsnprintf uses up `arguments`, so the second pass needs a copy taken before it.
    va_copy(again, arguments);
    // Without a buffer, vsnprintf only reports the length the text needs, not counting the
    // terminating zero, or a negative number on failure.
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);
    // The extra byte holds the terminating zero: "abc" takes 4. After a failed first pass one zero
    // byte remains, and the result is an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
    std::vsnprintf(text.data(), text.size(), pattern, again);
    va_end(again);
    return text.data();
}

std::string spread(const std::vector<double>& values, const char* unit, int decimals)
{
    // On an empty series min_element returns end(), which must not be read; median and maximum
    // give 0 by themselves.
    const double least = values.empty() ? 0 : *std::min_element(values.begin(), values.end());
    return format("%.*f%s (%.*f to %.*f)", decimals, Statistics::median(values), unit, decimals,
                  least, decimals, Statistics::maximum(values));
}

std::string atScale(int scale)
{
    return scale == 1 ? std::string() : format(", at scale %d", scale);
}

} // namespace TableRow
