// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LargeBlock.h"

#include <new>

// Plain heap memory: the pages are made by the first writes.
namespace LargeBlock {

void Release::operator()(void* block) const noexcept
{
    ::operator delete(block);
}

Pointer allocate(std::size_t size)
{
    const std::size_t length = size == 0 ? 1 : size;
    void* block = ::operator new(length);
    return Pointer(block, Release{block, length});
}

void forget(const void*, std::size_t) noexcept {}

} // namespace LargeBlock
