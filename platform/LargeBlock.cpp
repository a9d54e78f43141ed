#include "platform/LargeBlock.h"

#include <cassert>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace LargeBlock {

#if defined(__linux__)

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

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
    // Whole huge pages, on a huge-page boundary: map a little more than
    // needed and give back what lies outside the aligned part.
    const std::size_t length = roundUp(size == 0 ? 1 : size, HugePage);
    void* mapped = mmap(nullptr, length + HugePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* start = static_cast<char*>(mapped);
    auto* aligned
        = reinterpret_cast<char*>(roundUp(reinterpret_cast<std::size_t>(start), HugePage));
    const auto head = static_cast<std::size_t>(aligned - start);
    const std::size_t tail = HugePage - head;
    // Should the system refuse to trim, the whole mapping stays and is given
    // back as one.
    Release release{mapped, length + HugePage};
    if ((head == 0 || munmap(start, head) == 0)
        && (tail == 0 || munmap(aligned + length, tail) == 0))
        release = Release{aligned, length};
    // Only advice: without huge pages the block still works with small ones.
    madvise(aligned, length, MADV_HUGEPAGE);
    return Pointer(aligned, release);
}

void forget(const void* data, std::size_t size) noexcept
{
    const std::size_t page = pageSize();
    const auto begin = roundUp(reinterpret_cast<std::size_t>(data), page);
    const auto end = (reinterpret_cast<std::size_t>(data) + size) / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

#else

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

#endif

} // namespace LargeBlock
