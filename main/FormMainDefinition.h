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
};

struct Window
{
    const char* caption;
    QSize clientSize;
    QRgb background;
    Font font;
};

// What a screen reader says for a component: its name and a description of
// what it is for or shows. On screen the captions stay as they are.
struct AccessibleText
{
    const char* component;
    const char* name;
    const char* description;
};

const Window& window();
std::span<const Component> components();
const Component* find(const char* name);
const AccessibleText* accessibleTextOf(const char* name);

// Settings of single components that the table's columns do not carry.
inline constexpr int InitialPathIndex = 0;
inline constexpr int TimerInterval = 500;

} // namespace FormMainDefinition
