// SPDX-License-Identifier: GPL-3.0-or-later
// Decode time of every built-in picture, as the window loads them at
// start-up, against a plain copy of the same number of bytes: the copy is
// what the hardware allows, the decode what the program spends beyond that.
//
//   trelvane-bench-decode [--runs N]

#include "ProjectFacts.h"
#include "animation/FrameSequence.h"
#include "animation/PictureLibrary.h"
#include "bench/support/Statistics.h"
#include "bench/support/Stopwatch.h"
#include "bench/support/TableRow.h"
#include "core/FramePack.h"

#include <QResource>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

// Keeps the compiler from dropping stores to memory that is freed unread.
void keep(const void* memory)
{
    asm volatile("" : : "r"(memory) : "memory");
}

struct FourSequences
{
    std::array<FrameSequence, 4> sequences;
    std::array<FrameSequence*, 4> pointers{&sequences[0], &sequences[1], &sequences[2],
                                           &sequences[3]};
};

struct Blocks
{
    std::vector<std::unique_ptr<std::uint32_t[]>> blocks;
    std::vector<std::uint32_t*> pointers;
};

std::size_t pixelsOf(const FrameSequence& sequence)
{
    return static_cast<std::size_t>(sequence.count()) * FrameSequence::PixelsPerFrame;
}

// Uninitialised, as FrameSequence::allocate leaves its block.
Blocks allocateLike(const FourSequences& source)
{
    Blocks result;
    for (const FrameSequence& sequence : source.sequences) {
        result.blocks.emplace_back(new std::uint32_t[pixelsOf(sequence)]);
        result.pointers.push_back(result.blocks.back().get());
    }
    return result;
}

void copyInto(const Blocks& target, const FourSequences& source)
{
    for (std::size_t s = 0; s < source.sequences.size(); ++s) {
        const QImage first = source.sequences[s].frame(0);
        std::memcpy(target.pointers[s], first.constBits(), pixelsOf(source.sequences[s]) * 4);
        keep(target.pointers[s]);
    }
}

struct LoadTimes
{
    double framesMs = 0;
    double totalMs = 0;
};

LoadTimes loadAll(const PictureLibrary& library)
{
    FourSequences fresh;
    Stopwatch clock;
    library.loadFrames(fresh.pointers);
    LoadTimes times;
    times.framesMs = clock.elapsedMs();
    QImage path = library.pathPicture();
    std::vector<QImage> glyphs;
    for (const char* name : ProjectFacts::GlyphButtons)
        glyphs.push_back(library.glyph(QString::fromLatin1(name)));
    times.totalMs = clock.elapsedMs();
    keep(path.constBits());
    return times;
}

std::span<const std::uint8_t> builtInPack()
{
    const QResource resource(PictureLibrary::BuiltIn + QLatin1Char('/')
                             + QLatin1String(ProjectFacts::FramePack));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        throw std::runtime_error("the built-in frame pack is missing or compressed");
    return {reinterpret_cast<const std::uint8_t*>(resource.data()),
            static_cast<std::size_t>(resource.size())};
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 9;
    if (argc == 3 && std::strcmp(argv[1], "--runs") == 0)
        runs = std::atoi(argv[2]);
    // At start-up every block is fresh memory from the system, with a page
    // fault for each page. A fixed mmap threshold keeps it so on every run
    // here; the default one would rise after the first free and hand later
    // runs memory that is already mapped.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    try {
        const PictureLibrary library;
        const LoadTimes first = loadAll(library);

        FourSequences source;
        library.loadFrames(source.pointers);
        std::size_t bytes = 0;
        for (const FrameSequence& sequence : source.sequences)
            bytes += pixelsOf(sequence) * 4;

        std::vector<double> totalMs, framesMs, copyMs;
        for (int run = 0; run < runs; ++run) {
            const LoadTimes times = loadAll(library);
            totalMs.push_back(times.totalMs);
            framesMs.push_back(times.framesMs);

            Stopwatch clock;
            const Blocks fresh = allocateLike(source);
            copyInto(fresh, source);
            copyMs.push_back(clock.elapsedMs());
            std::fprintf(stderr, "decode: run %d  all %.2f ms  frames %.2f ms  memcpy %.2f ms\n",
                         run + 1, times.totalMs, times.framesMs, copyMs.back());
        }

        // The same two jobs into memory that is already mapped and touched:
        // the difference to the figures above is the page faults.
        const Blocks touched = allocateLike(source);
        copyInto(touched, source);
        const FramePack::Reader pack(builtInPack());
        std::vector<double> warmDecodeMs, warmCopyMs;
        for (int run = 0; run < runs; ++run) {
            Stopwatch clock;
            pack.decodeAll(touched.pointers);
            warmDecodeMs.push_back(clock.elapsedMs());
            keep(touched.pointers[0]);
            clock.restart();
            copyInto(touched, source);
            warmCopyMs.push_back(clock.elapsedMs());
        }

        const double total = Statistics::median(totalMs);
        const double frames = Statistics::median(framesMs);
        const double copy = Statistics::median(copyMs);
        TableRow::print(
            TableRow::format("Decode of all pictures: 4 sequences (%d frames) + path picture + "
                             "5 glyphs, into fresh memory, median (range) of %d",
                             source.sequences[0].count() + source.sequences[1].count()
                                 + source.sequences[2].count() + source.sequences[3].count(),
                             runs),
            TableRow::format("%s (frame pack %.1f ms, PNGs %.2f ms); first run %.1f ms",
                             TableRow::spread(totalMs, " ms", 1).c_str(), frames, total - frames,
                             first.totalMs),
            TableRow::format("memcpy of the same %.1f MB into fresh memory %s",
                             static_cast<double>(bytes) / 1e6,
                             TableRow::spread(copyMs, " ms", 1).c_str()),
            TableRow::format("%.2f x memcpy", total / copy));
        const double warmDecode = Statistics::median(warmDecodeMs);
        const double warmCopy = Statistics::median(warmCopyMs);
        TableRow::print(
            TableRow::format(
                "Frame pack decode into touched memory, no page faults, median (range) of %d",
                runs),
            TableRow::spread(warmDecodeMs, " ms", 1),
            TableRow::format("memcpy into touched memory %s",
                             TableRow::spread(warmCopyMs, " ms", 1).c_str()),
            TableRow::format("%.2f x memcpy", warmDecode / warmCopy));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "decode: %s\n", error.what());
        return 1;
    }
    return 0;
}
