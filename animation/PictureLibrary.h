// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

#include <span>

class FrameSequence;

// Where the built-in pictures are read from: by default the folder of Qt's
// resource system that the build fills from assets/ (the frame sequences as
// one frame pack, the path picture and the glyphs as PNG files); any folder
// laid out the same way works, which is how tests hand it damaged pictures.
// Any picture that is missing or damaged throws, which makes it a start-up
// failure.
class PictureLibrary
{
public:
    static inline const QString BuiltIn = QStringLiteral(":/pictures");

    explicit PictureLibrary(QString root = BuiltIn);

    // Decodes every frame sequence into `sequences`, one per path in order.
    void loadFrames(std::span<FrameSequence* const> sequences) const;

    QImage pathPicture() const;

    // The glyph of the button with this component name, e.g. "BPlay".
    QImage glyph(const QString& buttonName) const;

    // The program's icon in the sizes a window's title bar and the taskbar
    // draw it in.
    QIcon applicationIcon() const;

private:
    QImage image(const QString& relativePath) const;

    QString m_root;
};
