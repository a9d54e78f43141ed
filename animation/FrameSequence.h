// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FrameSize.h"

#include <QImage>
#include <QObject>

#include <cstdint>
#include <memory>

// The frames of one path, held decoded for the whole run as 32-bit opaque
// pixels, frame after frame. The pixels may lie in a block that several
// sequences share; each sequence keeps that block alive. It only stores and
// hands out frames: decoding them is PictureLibrary's job and showing them
// ShowFrame's.
class FrameSequence : public QObject
{
    Q_OBJECT

public:
    static constexpr int FrameWidth = FrameSize::Width;
    static constexpr int FrameHeight = FrameSize::Height;
    static constexpr int PixelsPerFrame = FrameWidth * FrameHeight;

    explicit FrameSequence(QObject* parent = nullptr);

    int count() const { return m_count; }

    // Takes `frames` frames starting at `first`, inside `block`, dropping
    // any held before.
    void hold(std::shared_ptr<const void> block, const std::uint32_t* first, int frames);

    // Frame k as a picture that refers to the held pixels (no copy); a null
    // picture for a k outside 0 to count() - 1. Valid while the sequence lives.
    QImage frame(int k) const;

private:
    std::shared_ptr<const void> m_block;
    const std::uint32_t* m_first = nullptr;
    int m_count = 0;
};
