// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A complex number as two doubles. The iteration below spells out its
// arithmetic instead of using std::complex, whose multiplication carries
// extra handling of infinities and leaves the exact order of the
// floating-point operations to the library.
struct Complex
{
    double Re = 0.0;
    double Im = 0.0;

    friend constexpr bool operator==(Complex, Complex) = default;
};
