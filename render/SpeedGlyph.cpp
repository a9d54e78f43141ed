// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/SpeedGlyph.h"

#include <array>
#include <cstdlib>

namespace SpeedGlyph {
namespace {

// Draws a speed glyph: a vertical arrow at the left and five bars aligned at the right. One arrow
// shape and one list of lengths serve both directions, since render() asks for the arrow mirrored
// when the direction is Faster and for the list in its stored order when it is Slower. The two
// parts share no column, so neither painter overwrites the other.
constexpr int BarThickness = 3;
constexpr int BarGap = 1;
constexpr int BarsTop = 3;
constexpr int BarsRight = 22; // last column of every bar
constexpr std::array<int, 5> SlowerBarLengths{14, 11, 8, 5, 3};

constexpr Rgb BarLight{0x8C, 0xE6, 0x5A};
constexpr Rgb BarMiddle{0x2E, 0xB4, 0x2E};
constexpr Rgb BarDark{0x17, 0x7A, 0x1B};

constexpr Rgb ArrowFill{0xFF, 0x9C, 0x1E};
constexpr Rgb ArrowLight{0xFF, 0xC8, 0x6E};
constexpr Rgb ArrowEdge{0xC2, 0x5A, 0x00};

// The arrow pointing down, on column 4: a shaft 5 pixels wide from row 3 and a
// head 9 pixels wide at row 16 narrowing to a one-pixel tip at row 20.
constexpr int ArrowAxis = 4;
constexpr int ShaftTop = 3;
constexpr int ShaftHalfWidth = 2;
constexpr int HeadTop = 16;
constexpr int Tip = 20;

bool inDownArrow(int x, int y)
{
    const int offset = std::abs(x - ArrowAxis);
    if (y >= ShaftTop && y < HeadTop)
        return offset <= ShaftHalfWidth;
    if (y >= HeadTop && y <= Tip)
        return offset <= Tip - y;
    return false;
}

void paintArrow(RgbImage& glyph, bool pointsUp)
{
    // The upward arrow is the downward one with its rows mirrored, so the outline and highlight
    // tests below work unchanged for both.
    const auto inArrow
        = [pointsUp](int x, int y) { return inDownArrow(x, pointsUp ? Size - 1 - y : y); };
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            if (!inArrow(x, y))
                continue;
            // A pixel is outline when one of its four neighbours is outside the shape. The shape
            // test reads no pixels, so neighbours beyond the glyph, such as column -1, can be
            // asked about too.
            const bool edge = !inArrow(x - 1, y) || !inArrow(x + 1, y) || !inArrow(x, y - 1)
                || !inArrow(x, y + 1);
            // Marks the column just inside the left outline: across the shaft, columns 2 and 6 are
            // edge, 3 is light, 4 and 5 are fill.
            const bool lit = !edge && !inArrow(x - 2, y);
            glyph.setPixel(x, y, edge ? ArrowEdge : (lit ? ArrowLight : ArrowFill));
        }
    }
}

void paintBars(RgbImage& glyph, bool longestAtTop)
{
    for (std::size_t bar = 0; bar < SlowerBarLengths.size(); ++bar) {
        const int length = longestAtTop ? SlowerBarLengths[bar]
                                        : SlowerBarLengths[SlowerBarLengths.size() - 1 - bar];
        // The bars start at rows 3, 7, 11, 15 and 19, so the last one ends at row 21.
        const int top = BarsTop + static_cast<int>(bar) * (BarThickness + BarGap);
        const std::array<Rgb, BarThickness> shades{BarLight, BarMiddle, BarDark};
        for (int row = 0; row < BarThickness; ++row) {
            // The longest bar, 14, covers columns 9 to 22, directly right of the arrow head's last
            // column, 8.
            for (int x = BarsRight - length + 1; x <= BarsRight; ++x)
                glyph.setPixel(x, top + row, shades[static_cast<std::size_t>(row)]);
        }
    }
}

} // namespace

RgbImage render(Direction direction)
{
    RgbImage glyph(Size, Size, Key);
    paintArrow(glyph, direction == Direction::Faster);
    paintBars(glyph, direction == Direction::Slower);
    return glyph;
}

} // namespace SpeedGlyph
