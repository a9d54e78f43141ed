// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/FrameSequence.h"

// Hands out frames as views into a pixel block that m_block keeps alive; until hold() runs the
// count is 0, so frame() returns a null picture.
FrameSequence::FrameSequence(QObject* parent) : QObject(parent) {}

void FrameSequence::hold(std::shared_ptr<const void> block, const std::uint32_t* first, int frames)
{
    m_block = std::move(block);
    m_first = first;
    m_count = frames;
}

QImage FrameSequence::frame(int k) const
{
    if (k < 0 || k >= m_count)
        return {};
    // At 200 x 200, frame 3 starts 120000 pixels in.
    const std::uint32_t* pixels = m_first + static_cast<std::size_t>(k) * PixelsPerFrame;
    return QImage(reinterpret_cast<const uchar*>(pixels), FrameWidth, FrameHeight, FrameWidth * 4,
                  QImage::Format_RGB32);
}
