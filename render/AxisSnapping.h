// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which marker positions of the track stand for a parameter on an axis.
//
// Path 1 is drawn down column 100 (the imaginary axis) and path 2 along row 100
// (the real axis); path 4 starts on the real axis and ends on the imaginary
// one. The marker's circle is drawn 1.4 to 2.1 picture pixels right of and
// below the point it marks, so the raw mapping would put these parameters just
// off the axis and spoil the mirror symmetry that their Julia sets have: for a
// real P the set is its own mirror image top to bottom (it is invariant under
// conjugation), for an imaginary P left to right (invariant under z -> -conj z).
// These positions are therefore listed here and their parameter is moved onto
// the axis by setting the other part to exactly 0. The common start of paths 1
// and 2 is on both lines and becomes P = 0, so both paths share one first frame.
//
// The list is explicit on purpose: a nearness test would also catch positions
// that only pass close to an axis on their way, such as path 4 crossing column
// 100 at its frames 60 and 61.
namespace AxisSnapping {

struct Snap
{
    bool ToRealAxis = false; // Im P := 0
    bool ToImaginaryAxis = false; // Re P := 0
};

// The snapping for frame `frame` of path index `path`; both flags false for
// positions off the axes.
Snap forFrame(int path, int frame);

} // namespace AxisSnapping
