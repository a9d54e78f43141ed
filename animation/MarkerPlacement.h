// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CircleShape;

// Moves the marker to entry `frame` of path index `path` in the point track,
// left edge first, then top edge, in one move of the control, so that the
// path picture repaints only the marker's old and new boxes. A frame with no
// entry leaves it in place.
void placeMarker(CircleShape& marker, int path, int frame);
