// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/TFormMain.h"

#include <QColor>
#include <QRect>
#include <QSize>

#include <span>
#include <variant>

// The stored definition of the main window: its own settings and its 27
// components in creation order, which is also the order in which overlapping
// components are painted (later ones on top). Each row holds every stored
// setting of its component and names the member of TFormMain that the
// component fills. The window is built from this table alone and the layout
// tests walk the same table.
namespace FormMainDefinition {

struct Font
{
    const char* family = nullptr; // nullptr: the window font
    int pixelSize = 0; // em height in pixels at 96 dots per inch
    bool bold = false;
    QRgb colour = 0xFF000000;
};

// What a screen reader gets for a component. A null name leaves the one Qt
// gives (a label's or button's visible text); a null description leaves it
// empty or to the code that keeps it current (the playback's state). A hidden
// component is left out of the accessible tree: the formula's labels, read
// once through the first of them.
struct Reader
{
    const char* name = nullptr;
    const char* description = nullptr;
    bool hidden = false;
};

// The kinds of component.
enum class Kind {
    Label,
    RadioGroup,
    Panel,
    Picture,
    GlyphButton,
    StatusBar,
    Shape,
    CheckBox,
    ImageList,
    Timer,
    Manifest,
};

// Where a picture control lies in its parent.
enum class Align {
    None, // at its stored rectangle
    Client, // over the whole inner area of its panel, inside the bevel
};

// What a row makes: the member of TFormMain it fills, whose type is the
// control made, and the stored settings that only that kind of component has.
// A row that names a member TFormMain lacks, or gives a member of one control
// type the settings of another, does not compile.
struct AsLabel
{
    static constexpr Kind kind = Kind::Label;
    Label* TFormMain::*member;
};

struct AsRadioGroup
{
    static constexpr Kind kind = Kind::RadioGroup;
    RadioGroup* TFormMain::*member;
    int itemIndex; // the item selected at start
};

struct AsPanel
{
    static constexpr Kind kind = Kind::Panel;
    Panel* TFormMain::*member;
};

struct AsPicture
{
    static constexpr Kind kind = Kind::Picture;
    Picture* TFormMain::*member;
    bool stretch; // the picture scaled to the control's size
    Align align;
};

struct AsGlyphButton
{
    static constexpr Kind kind = Kind::GlyphButton;
    GlyphButton* TFormMain::*member;
};

struct AsStatusBar
{
    static constexpr Kind kind = Kind::StatusBar;
    StatusBar* TFormMain::*member;
};

struct AsShape
{
    static constexpr Kind kind = Kind::Shape;
    CircleShape* TFormMain::*member;
    QRgb pen;
    QRgb brush;
};

struct AsCheckBox
{
    static constexpr Kind kind = Kind::CheckBox;
    CheckBox* TFormMain::*member;
    bool checked;
};

struct AsImageList
{
    static constexpr Kind kind = Kind::ImageList;
    FrameSequence* TFormMain::*member;
};

struct AsTimer
{
    static constexpr Kind kind = Kind::Timer;
    Timer* TFormMain::*member;
    bool enabled;
    int interval; // milliseconds
};

struct AsManifest
{
    static constexpr Kind kind = Kind::Manifest;
    QObject* TFormMain::*member;
};

using Made = std::variant<AsLabel, AsRadioGroup, AsPanel, AsPicture, AsGlyphButton, AsStatusBar,
                          AsShape, AsCheckBox, AsImageList, AsTimer, AsManifest>;

struct Component
{
    const char* name;
    Made made; // what the row makes, and the member of TFormMain it fills
    const char* parent; // "" for the window; nullptr for non-visual components
    QRect rect; // left, top, width, height in the parent's client area
    const char* caption; // radio groups: the group caption; see items
    const char* items; // radio groups: the item captions, separated by '\n'
    Font font;
    int tabOrder; // among the parent's children; -1 when the component has none
    Reader reader;
    const char* toolTip = nullptr;

    constexpr Kind kind() const
    {
        return std::visit([](const auto& as) { return as.kind; }, made);
    }
};

struct Window
{
    const char* caption;
    QSize clientSize;
    QRgb background;
    Font font;
    Reader reader;
};

const Window& window();
std::span<const Component> components();
const Component* find(const char* name);

// The component that `definition` made in `form`, through the member it
// fills; nullptr before it is made.
QObject* componentIn(const TFormMain& form, const Component& definition);

} // namespace FormMainDefinition
