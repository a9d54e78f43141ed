// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

// The toolkit's floor under the show-frame row: a plain window of the main
// window's size, shown on the same display, whose 288 x 288 opaque child
// switches to its other ready picture and is repainted at once (the 1:1
// paint, its copy into the backing store, the flush to the window system),
// `repaints` times with the event loop run untimed between them, as the
// show-frame row does. The window is gone again when it returns; the times
// are in milliseconds.
std::vector<double> plainRepaintTimes(std::size_t repaints);
