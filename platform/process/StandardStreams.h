// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A launcher may start the program with standard input, output or error
// closed. The next descriptor opened then takes that number: the X
// connection would become descriptor 2, and every message meant for
// standard error would be written into it. So before anything opens a
// descriptor, each of the three that is closed is opened on the null
// device. Does nothing where there are no such descriptors.
namespace StandardStreams {

// The very first thing the program does.
void openTheClosedOnes();

} // namespace StandardStreams
