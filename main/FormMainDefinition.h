#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include <span>

// The stored definition of the main window: its own settings and its 27
// components in creation order, which is also the order in which overlapping
// components are painted (later ones on top). The window is built from this
// table and the layout tests walk the same table.
namespace FormMainDefinition {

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

struct Component
{
    const char* name;
    Kind kind;
    const char* parent; // "" for the window; nullptr for non-visual components
    QRect rect; // left, top, width, height in the parent's client area
    const char* caption; // radio groups: the group caption; see items
    const char* items; // radio groups: the item captions, separated by '\n'
    Font font;
    int tabOrder; // among the parent's children; -1 when the component has none
    Reader reader;
    const char* toolTip = nullptr;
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

// Settings of single components that the table's columns do not carry.
inline constexpr int InitialPathIndex = 0;
inline constexpr int TimerInterval = 500;

} // namespace FormMainDefinition
