// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Rounding of an exact fraction to the nearest integer, halves to the even one
// (the rounding of IEEE 754 and of banker's arithmetic), without going through
// floating point.
namespace RoundHalfEven {

// round(numerator / denominator) for numerator >= 0 and denominator > 0.
constexpr int quotient(int numerator, int denominator)
{
    const int whole = numerator / denominator;
    const int twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && whole % 2 != 0))
        return whole + 1;
    return whole;
}

} // namespace RoundHalfEven
