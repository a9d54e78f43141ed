// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The compact form in which the frame sequences are built into the program:
// all frames share one palette of at most 256 colours, and each frame is a
// run-length code of palette indices, row after row. Decoding is a series of
// fills straight into the frames' final 32-bit pixels, which costs about what
// copying them would, and needs no buffer in between.
//
// Layout, all integers little-endian:
//   "TRVFRAME", u32 version (1), u32 width, u32 height,
//   u32 palette size (1..256), that many u32 colours 0x00RRGGBB,
//   u32 sequence count, one u32 frame count per sequence,
//   then every frame in order: runs of (u8 palette index, LEB128 length - 1)
//   covering exactly width x height pixels.
namespace FramePack {

inline constexpr std::uint32_t Version = 1;

// One frame's pixels as 0x00RRGGBB, row after row.
using FramePixels = std::vector<std::uint32_t>;
using SequencePixels = std::vector<FramePixels>;

// Packs the sequences. Throws std::invalid_argument when a frame has the
// wrong size or the frames use more than 256 colours.
std::vector<std::uint8_t> encode(int width, int height,
                                 const std::vector<SequencePixels>& sequences);

// Reads a pack. Every check that decoding relies on is made here or while
// decoding, and a pack that fails one throws std::runtime_error: the program
// must never show a frame made of garbage.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> pack);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int sequenceCount() const { return static_cast<int>(m_frameCounts.size()); }
    int frameCount(int sequence) const;

    // Decodes the frames of every sequence in order; `output[s]` receives
    // frameCount(s) x width x height pixels as 0xFFRRGGBB.
    void decodeAll(std::span<std::uint32_t* const> output) const;

private:
    std::span<const std::uint8_t> m_pack;
    std::size_t m_framesStart = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_palette;
    std::vector<int> m_frameCounts;
};

} // namespace FramePack
