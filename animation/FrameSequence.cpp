#include "FrameSequence.h"

FrameSequence::FrameSequence(QObject* parent) : QObject(parent) {}

std::uint32_t* FrameSequence::allocate(int frames)
{
    m_pixels.reset();
    m_count = 0;
    // Left uninitialised: decoding writes every pixel once.
    m_pixels.reset(new std::uint32_t[static_cast<std::size_t>(frames) * PixelsPerFrame]);
    m_count = frames;
    return m_pixels.get();
}

QImage FrameSequence::frame(int k) const
{
    if (k < 0 || k >= m_count)
        return {};
    const std::uint32_t* first = m_pixels.get() + static_cast<std::size_t>(k) * PixelsPerFrame;
    return QImage(reinterpret_cast<const uchar*>(first), FrameWidth, FrameHeight, FrameWidth * 4,
                  QImage::Format_RGB32);
}
