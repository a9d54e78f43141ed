#pragma once

class CircleShape;

// Moves the marker to entry `frame` of path index `path` in the point track,
// left edge first, then top edge. A frame with no entry leaves it in place.
void placeMarker(CircleShape& marker, int path, int frame);
