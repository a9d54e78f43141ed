// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/support/Statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Statistics {

double mean(const std::vector<double>& values)
{
    if (values.empty())
        return 0.0;
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Taken by value, so that sorting leaves the caller's series in its measured order.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // Of 5 sorted values the median is the one at index 2; of 4 it is the mean of those at 1 and
    // 2.
    const std::size_t middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values[middle];
    return (values[middle - 1] + values[middle]) / 2.0;
}

double maximum(const std::vector<double>& values)
{
    if (values.empty())
        return 0.0;
    return *std::max_element(values.begin(), values.end());
}

double percentile(std::vector<double> values, double percent)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // 95 % of 10 values gives 9.5, so rank 10 and index 9; 50 % gives rank 5 and index 4.
    const double rank = std::ceil(percent / 100.0 * static_cast<double>(values.size()));
    // Rank 0, from a percent of 0, is raised to 1 so that the unsigned subtraction cannot wrap.
    const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return values[std::min(index, values.size() - 1)];
}

} // namespace Statistics
