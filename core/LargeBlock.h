// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>

// Memory for large pictures that are written once and then only read, and
// the release of pages that have been read for the last time. The first
// touch of fresh memory costs a page fault per page, which for tens of
// megabytes is most of the time spent filling them, so a block has all its
// pages made in one pass before it is handed out.
namespace LargeBlock {

// Gives a block back: the whole region that was mapped for it, which may be
// larger than the size asked for.
struct Release
{
    void* region;
    std::size_t length;
    void operator()(void* block) const noexcept;
};

using Pointer = std::unique_ptr<void, Release>;

// Uninitialised memory of `size` bytes, aligned for any pixel type. Throws
// std::bad_alloc when there is none.
Pointer allocate(std::size_t size);

// Tells the system that the pages wholly inside [data, data + size) of a
// read-only mapping (such as data built into the executable) will not be
// read again, so they need not stay resident. Reading them again stays valid.
void forget(const void* data, std::size_t size) noexcept;

} // namespace LargeBlock
