// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LargeBlock.h"

#include <cassert>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace LargeBlock {

namespace {

std::size_t pageSize()
{
    static const auto size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return size;
}

std::size_t roundUp(std::size_t value, std::size_t to)
{
    return (value + to - 1) / to * to;
}

} // namespace

void Release::operator()(void*) const noexcept
{
    // Can fail only for a region that was never mapped this way.
    [[maybe_unused]] const int result = munmap(region, length);
    assert(result == 0);
}

Pointer allocate(std::size_t size)
{
    const std::size_t length = roundUp(size == 0 ? 1 : size, pageSize());
    void* mapped
        = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    // Small pages on purpose, also where the system gives huge ones to every
    // large block unasked: huge ones, which the system may first have to
    // gather (or, in a virtual machine, get back from the host), made
    // start-up slower and uneven.
    madvise(mapped, length, MADV_NOHUGEPAGE);
    // The whole block is written right after this, so its pages are made in
    // one pass rather than one fault at a time; a refusal (an older kernel,
    // memory short) only leaves that to the faults.
    madvise(mapped, length, MADV_POPULATE_WRITE);
    return Pointer(mapped, Release{mapped, length});
}

void forget(const void* data, std::size_t size) noexcept
{
    const std::size_t page = pageSize();
    const auto begin = roundUp(reinterpret_cast<std::size_t>(data), page);
    const auto end = (reinterpret_cast<std::size_t>(data) + size) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

} // namespace LargeBlock
