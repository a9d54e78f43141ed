#include "platform/LargeBlock.h"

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

void Release::operator()(void* block) const noexcept
{
    munmap(block, roundUp(size, HugePage));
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
    if (aligned != start)
        munmap(start, static_cast<std::size_t>(aligned - start));
    const std::size_t tail
        = static_cast<std::size_t>(start + length + HugePage - (aligned + length));
    if (tail != 0)
        munmap(aligned + length, tail);
    // Only advice: without huge pages the block still works with small ones.
    madvise(aligned, length, MADV_HUGEPAGE);
    return Pointer(aligned, Release{size});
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
    return Pointer(::operator new(size == 0 ? 1 : size), Release{size});
}

void forget(const void*, std::size_t) noexcept {}

#endif

} // namespace LargeBlock
