// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/MarkerPlacement.h"

#include "core/PointTrack.h"
#include "platform/controls/CircleShape.h"

// The range check is left to PointTrack::entry, whose null result ends the call before the marker
// is touched.
void placeMarker(CircleShape& marker, int path, int frame)
{
    const MarkerPosition* position = PointTrack::entry(path, frame);
    if (!position)
        return;
    marker.setLeftTop(position->Left, position->Top);
}
