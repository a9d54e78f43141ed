// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/EscapeTime.h"

namespace EscapeTime {

int count(Complex z, Complex p, int limit)
{
    double re = z.Re;
    double im = z.Im;
    for (int n = 0; n < limit; ++n) {
        const double reSquared = re * re;
        const double imSquared = im * im;
        if (reSquared + imSquared >= EscapeRadiusSquared)
            return n;
        // (re + i im)^3 = re (re^2 - 3 im^2) + i im (3 re^2 - im^2)
        const double nextRe = re * (reSquared - 3.0 * imSquared) + p.Re;
        const double nextIm = im * (3.0 * reSquared - imSquared) + p.Im;
        re = nextRe;
        im = nextIm;
    }
    return Bounded;
}

} // namespace EscapeTime
