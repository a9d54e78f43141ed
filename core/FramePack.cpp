// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FramePack.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string_view>

namespace FramePack {
namespace {

constexpr std::string_view Magic = "TRVFRAME";
// Keeps both sides within int and a frame within 4096 x 4096 = 16,777,216 pixels, so that their
// product cannot overflow even 32 bits.
constexpr std::uint32_t MaxSide = 4096;
constexpr std::uint32_t MaxFramesPerSequence = 4096;

// Being noreturn, it can end a function that must return a value, as Cursor::length does.
[[noreturn]] void damaged()
{
    throw std::runtime_error("The built-in pictures are damaged");
}

// Lowest byte first whatever the machine's own byte order: 0x00000102 goes out as 02 01 00 00.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Seven bits at a time, lowest first, with the top bit set on every byte but the last: 300 goes
// out as AC 02, and values up to 127 take one byte.
void putLength(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

// Runs up to this length are written as one fixed-length store; at 16
// pixels the decode runs at about the speed of a plain copy, at 32 a third
// slower again.
constexpr std::size_t ShortRun = 16;

// Reads from a pack, failing on any read past its end.
class Cursor
{
public:
    Cursor(std::span<const std::uint8_t> bytes, std::size_t position)
        : m_bytes(bytes), m_position(position)
    {}

    std::size_t position() const { return m_position; }
    bool atEnd() const { return m_position == m_bytes.size(); }

    // The other reads go through here, so this one bounds check covers them too.
    std::uint8_t byte()
    {
        if (m_position >= m_bytes.size())
            damaged();
        return m_bytes[m_position++];
    }

    std::uint32_t u32()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= static_cast<std::uint32_t>(byte()) << shift;
        return value;
    }

    std::uint32_t length()
    {
        std::uint32_t value = 0;
        // Five parts of seven bits are enough for 32 bits. A fifth byte that still announces
        // another one ends the loop and counts as damage, so a bad pack cannot keep it reading.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t part = byte();
            value |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0)
                return value;
        }
        damaged();
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position;
};

} // namespace

std::vector<std::uint8_t> encode(int width, int height,
                                 const std::vector<SequencePixels>& sequences)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("frame size must be positive");
    const auto pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    // Indices are given in the order in which colours first appear, so the same frames pack to the
    // same bytes.
    std::map<std::uint32_t, std::uint8_t> indexOf;
    std::vector<std::uint32_t> palette;
    for (const SequencePixels& sequence : sequences) {
        for (const FramePixels& frame : sequence) {
            if (frame.size() != pixelCount)
                throw std::invalid_argument("a frame has the wrong size");
            for (std::uint32_t pixel : frame) {
                // The top byte is no part of the colour: pixels that differ only there share one
                // palette entry. The run search below must mask in the same way, or indexOf.at
                // would meet a colour it does not know.
                pixel &= 0x00FFFFFFu;
                if (indexOf.contains(pixel))
                    continue;
                // Tested before adding, so the highest index given out is 255 and fits in its
                // byte.
                if (palette.size() == 256)
                    throw std::invalid_argument("the frames use more than 256 colours");
                indexOf.emplace(pixel, static_cast<std::uint8_t>(palette.size()));
                palette.push_back(pixel);
            }
        }
    }

    std::vector<std::uint8_t> out(Magic.begin(), Magic.end());
    putU32(out, Version);
    putU32(out, static_cast<std::uint32_t>(width));
    putU32(out, static_cast<std::uint32_t>(height));
    putU32(out, static_cast<std::uint32_t>(palette.size()));
    for (std::uint32_t colour : palette)
        putU32(out, colour);
    putU32(out, static_cast<std::uint32_t>(sequences.size()));
    // The counts of all sequences stand before the first frame, so the Reader knows how many
    // frames to expect without decoding.
    for (const SequencePixels& sequence : sequences)
        putU32(out, static_cast<std::uint32_t>(sequence.size()));
    for (const SequencePixels& sequence : sequences) {
        for (const FramePixels& frame : sequence) {
            // Runs start afresh in each frame and never reach into the next, because decodeAll
            // refuses a run longer than what is left of its frame.
            std::size_t i = 0;
            while (i < frame.size()) {
                const std::uint32_t colour = frame[i] & 0x00FFFFFFu;
                std::size_t end = i + 1;
                while (end < frame.size() && (frame[end] & 0x00FFFFFFu) == colour)
                    ++end;
                out.push_back(indexOf.at(colour));
                // A run has at least one pixel, so its length less 1 is stored: 128 equal pixels
                // still need only one length byte, 127.
                putLength(out, static_cast<std::uint32_t>(end - i - 1));
                i = end;
            }
        }
    }
    return out;
}

// Keeps a view of the pack and copies only the header's values, so the pack's bytes must outlive
// the Reader. The frames themselves are checked later, in decodeAll.
Reader::Reader(std::span<const std::uint8_t> pack) : m_pack(pack)
{
    // The size is tested first, since memcmp reads the full length of Magic.
    if (pack.size() < Magic.size() || std::memcmp(pack.data(), Magic.data(), Magic.size()) != 0)
        damaged();
    Cursor cursor(pack, Magic.size());
    if (cursor.u32() != Version)
        damaged();
    const std::uint32_t width = cursor.u32();
    const std::uint32_t height = cursor.u32();
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide)
        damaged();
    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);

    const std::uint32_t paletteSize = cursor.u32();
    if (paletteSize == 0 || paletteSize > 256)
        damaged();
    m_palette.reserve(paletteSize);
    // Made opaque once here, so that decodeAll can store palette entries as finished 0xFFRRGGBB
    // pixels.
    for (std::uint32_t i = 0; i < paletteSize; ++i)
        m_palette.push_back(0xFF000000u | (cursor.u32() & 0x00FFFFFFu));

    const std::uint32_t sequences = cursor.u32();
    if (sequences > 64)
        damaged();
    for (std::uint32_t i = 0; i < sequences; ++i) {
        const std::uint32_t frames = cursor.u32();
        if (frames > MaxFramesPerSequence)
            damaged();
        m_frameCounts.push_back(static_cast<int>(frames));
    }
    // decodeAll starts a new Cursor from here, which lets it stay const and be called more than
    // once.
    m_framesStart = cursor.position();
}

int Reader::frameCount(int sequence) const
{
    if (sequence < 0 || sequence >= sequenceCount())
        return 0;
    return m_frameCounts[static_cast<std::size_t>(sequence)];
}

// The buffers come as bare pointers, so their sizes cannot be checked here: the caller must make
// each large enough from frameCount, width and height. When damage is found midway, the frames
// decoded before it have already been written.
void Reader::decodeAll(std::span<std::uint32_t* const> output) const
{
    if (output.size() != m_frameCounts.size())
        throw std::invalid_argument("one output buffer per sequence is needed");
    const auto pixelsPerFrame
        = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    Cursor cursor(m_pack, m_framesStart);
    for (std::size_t s = 0; s < m_frameCounts.size(); ++s) {
        std::uint32_t* pixel = output[s];
        for (int frame = 0; frame < m_frameCounts[s]; ++frame) {
            // `pixel` runs on from frame to frame within a sequence, so the frames lie one after
            // another without gaps.
            std::uint32_t* const frameEnd = pixel + pixelsPerFrame;
            while (pixel < frameEnd) {
                const std::uint8_t index = cursor.byte();
                // Widened before 1 is added, so that with a 64-bit size_t the largest length,
                // 0xFFFFFFFF, does not wrap round to an empty run.
                const std::size_t run = std::size_t{cursor.length()} + 1;
                const auto left = static_cast<std::size_t>(frameEnd - pixel);
                // Both tests must precede the fill: the first guards the palette lookup, the
                // second the end of the frame.
                if (index >= m_palette.size() || run > left)
                    damaged();
                const std::uint32_t colour = m_palette[index];
                // With 200 pixels left, a run of 3 stores 16 and moves on by 3. With only 10 left
                // the same run is filled exactly, as 16 would pass the frame's end.
                if (run <= ShortRun && left >= ShortRun) {
                    // Most runs are short: a fixed-length store the compiler
                    // turns into a few vector moves beats a loop of unknown
                    // length. What it writes past the run lies inside the
                    // frame, where the runs that follow overwrite it.
                    std::fill_n(pixel, ShortRun, colour);
                } else {
                    std::fill_n(pixel, run, colour);
                }
                pixel += run;
            }
        }
    }
    // Bytes left over after the last frame mean that the header and the runs disagree.
    if (!cursor.atEnd())
        damaged();
}

} // namespace FramePack
