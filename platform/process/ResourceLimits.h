#pragma once

#include <cstdint>

// A limit on the process's address space (ulimit -v). Qt and the libraries
// under it do not survive running out of address space while they start: the
// font configuration crashes, threads fail to start and Qt then waits for
// them for ever. Below LeastBytes start-up therefore ends at once with one
// clear line. The figure is what a start needs with room to spare: about
// 280 MB is reached while the window is built (the 42 MB of frames, the
// threads' stacks and their memory pools among it), and starts under a
// limit of 348 MB were seen to come through in full.
namespace AddressSpaceLimit {

inline constexpr std::uint64_t LeastBytes = std::uint64_t{384} << 20;

// The soft limit in bytes, or 0 when there is none.
std::uint64_t current();

} // namespace AddressSpaceLimit
