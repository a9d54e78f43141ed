#include "animation/MarkerPlacement.h"

#include "animation/PointTrack.h"
#include "platform/CircleShape.h"

void placeMarker(CircleShape& marker, int path, int frame)
{
    const MarkerPosition* position = PointTrack::entry(path, frame);
    if (!position)
        return;
    marker.setLeft(position->Left);
    marker.setTop(position->Top);
}
