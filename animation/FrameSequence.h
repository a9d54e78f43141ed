#pragma once

#include <QImage>
#include <QObject>

#include <cstdint>
#include <memory>

// The frames of one path, held decoded for the whole run as 32-bit opaque
// pixels in one block. It only stores and hands out frames; decoding them is
// PictureLibrary's job and showing them ShowFrame's.
class FrameSequence : public QObject
{
    Q_OBJECT

public:
    static constexpr int FrameWidth = 200;
    static constexpr int FrameHeight = 200;
    static constexpr int PixelsPerFrame = FrameWidth * FrameHeight;

    explicit FrameSequence(QObject* parent = nullptr);

    int count() const { return m_count; }

    // Makes room for `frames` frames, dropping any held before, and returns
    // the block to fill: frames one after another, 0xFFRRGGBB each pixel.
    std::uint32_t* allocate(int frames);

    // Frame k as a picture that refers to the held pixels (no copy); a null
    // picture for a k outside 0 to count() - 1. Valid while the sequence lives.
    QImage frame(int k) const;

private:
    std::unique_ptr<std::uint32_t[]> m_pixels;
    int m_count = 0;
};
