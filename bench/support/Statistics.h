// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Summaries of a series of measurements. An empty series gives 0 throughout,
// so that a benchmark that measured nothing prints zeros rather than garbage.
namespace Statistics {

double mean(const std::vector<double>& values);
double median(std::vector<double> values);
double maximum(const std::vector<double>& values);

// The nearest-rank percentile: the smallest value that at least `percent` %
// of the series does not exceed. With few values it is close to the maximum,
// which is what a tail figure should be then.
double percentile(std::vector<double> values, double percent);

} // namespace Statistics
