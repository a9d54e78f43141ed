// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The limits a start-up can fall short of (ulimit -v, -d, -s, -n). Qt and
// the libraries under it do not survive running out of these while they
// start: the font configuration crashes for want of stack, GLib stops the
// process when it cannot make a pipe, threads fail to start and Qt then
// waits for them for ever. Start-up therefore asks first and, below what it
// needs, ends at once with one clear line. Each figure is what a start
// needs with room to spare, as measured:
//
// - address space: about 280 MB is reached while the window is built (the
//   42 MB of frames, the threads' stacks and their memory pools among it),
//   and starts under a limit of 348 MB were seen to come through in full;
// - data (private writable memory, thread stacks included): starts under
//   96 MB failed to start a thread once the window was shown, from 112 MB
//   they came through;
// - stack: the font configuration's parser recurses deeply; starts came
//   through from 112 KB in a debug build and from 96 KB in a release;
// - descriptors: a start holds 12 open at its peak, the three standard
//   streams and the signal pipe among them, so 7 more than are open when
//   the limits are checked; starts under a limit of 12 came through.
namespace ResourceLimits {

inline constexpr std::uint64_t LeastAddressSpaceBytes = std::uint64_t{384} << 20;
inline constexpr std::uint64_t LeastDataBytes = std::uint64_t{192} << 20;
inline constexpr std::uint64_t LeastStackBytes = std::uint64_t{256} << 10;
// What the stack limit is raised to at most: the usual default.
inline constexpr std::uint64_t WantedStackBytes = std::uint64_t{8} << 20;
inline constexpr int LeastFreeDescriptors = 12;

// The soft limit in bytes, or 0 when there is none.
std::uint64_t addressSpace();
std::uint64_t data();

// Raises the soft limit of the main thread's stack, which grows on demand
// up to it, to WantedStackBytes or as far as the hard limit allows when it
// is below LeastStackBytes. Returns the soft limit then, or 0 when there is
// none.
std::uint64_t raiseStack();

// How many more descriptors the process can open, counted up to `enough`.
int freeDescriptors(int enough);

} // namespace ResourceLimits
