// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <cstddef>

// The least a frame display can do: an opaque 288 x 288 widget (at scale 1)
// that paints
// one of two ready pictures of its own size 1:1, with no scaling and no
// conversion, so that what a paint of it costs is the toolkit's alone. The
// two pictures differ in every pixel, so each paint after showOther() puts
// new pixels on the screen. It leaves when to change the picture to others.
class AlternatingPicture : public QWidget
{
public:
    static constexpr int Side = 288;

    // `side` is Side times the screen's whole factor: the frame display's
    // size on that screen.
    explicit AlternatingPicture(QWidget* parent = nullptr, int side = Side);

    // Switches to the other picture and asks for a paint, as a frame change
    // does.
    void showOther();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QImage, 2> m_pictures;
    std::size_t m_shown = 0;
};
