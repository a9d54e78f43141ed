// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// What a window needs of the system before Qt is asked for one.
//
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
//   the limits are checked (starts under a limit of 12 in all came
//   through); 12 more than are open are asked for.
namespace StartChecks {

inline constexpr std::uint64_t LeastAddressSpaceBytes = std::uint64_t{384} << 20;
inline constexpr std::uint64_t LeastDataBytes = std::uint64_t{192} << 20;
inline constexpr std::uint64_t LeastStackBytes = std::uint64_t{256} << 10;
// What the stack limit is raised to at most: the usual default.
inline constexpr std::uint64_t WantedStackBytes = std::uint64_t{8} << 20;
inline constexpr int LeastFreeDescriptors = 12;

// The soft limit in bytes, or 0 when there is none. On Windows the limit on
// a process's committed memory set by the job it runs in stands for the
// address space; nothing there limits data, stack or descriptors apart.
std::uint64_t addressSpaceLimit();
std::uint64_t dataLimit();

// Raises the soft limit of the main thread's stack, which grows on demand
// up to it, to WantedStackBytes or as far as the hard limit allows when it
// is below LeastStackBytes. Returns the soft limit then, or 0 when there is
// none.
std::uint64_t raiseStackLimit();

// How many more descriptors the process can open, counted up to `enough`.
int freeDescriptors(int enough);

// Whether the system can start threads now. Qt starts threads of its own
// (the X event reader, the D-Bus connection of the accessibility bridge,
// the helpers of image drawing) and waits for ever on a thread that never
// started. Under a tight address-space limit a thread's stack cannot be
// mapped, so start-up asks first and ends with one clear line instead of
// hanging. The check starts `count` threads at once with the default stack
// size and joins them; the system keeps their stacks for the next threads.
bool canStartThreads(int count);

} // namespace StartChecks
