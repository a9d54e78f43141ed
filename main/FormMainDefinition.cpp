// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/FormMainDefinition.h"

#include "ProjectFacts.h"
#include "animation/FrameSequence.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/CircleShape.h"
#include "platform/controls/GlyphButton.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/Picture.h"
#include "platform/controls/RadioGroup.h"
#include "platform/controls/StatusBar.h"
#include "platform/controls/Timer.h"
#include "platform/look/SystemColours.h"

#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace FormMainDefinition {
namespace {

using SystemColours::CaptionText;
using SystemColours::WindowText;

// QRgb packs its channels as 0xAARRGGBB, so the leading FF makes each of these colours opaque;
// 0xFF008000 is green at 128 of 255 with no red or blue.
constexpr QRgb Green = 0xFF008000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb White = 0xFFFFFFFF;

// Rows that carry Inherited have a null family and so fall back to this font. A row that needs
// another size spells out its own font even for the same family, as RadioGroup1 does with Tahoma
// at 15.
constexpr Font WindowFont{"Tahoma", 11, false, WindowText};
// The window font, for components that use it; nothing, for those that show no text.
constexpr Font Inherited{};
// Keeps family, weight and colour the same across the formula while the size varies by glyph: 32
// for the letters, 21 for the raised 3, 29 for the arrow head. It has to stay constexpr, because
// the table that calls it is a compile-time constant.
constexpr Font TimesBold(int pixels)
{
    return {"Times New Roman", pixels, true, WindowText};
}

// The client size and the status bar's row depend on each other: that row starts at 726 and is 19
// high, which ends at 745, and it is 1022 wide. Changing one without the other leaves the bar off
// the bottom edge.
constexpr Window MainWindow{
    "Trelvane",
    {1022, 745},
    CaptionText,
    WindowFont,
    {"Trelvane", "Animations of the Julia sets of Z becomes Z cubed plus P"}};

// Shared by the five formula labels other than Label4, whose own reader text speaks for the whole
// formula. With the hidden flag set there is no name or description to give, hence the two nulls.
constexpr Reader Hidden{nullptr, nullptr, true};

// Labels size themselves to their text and keep only their stored corner; the
// stored sizes are what the Windows fonts give, kept for reference. The
// formula is read once, as a whole, through its first label, Label4.
// One row per component, so that it reads as the table it is:
// clang-format off
constexpr std::array<Component, 27> Components{{
    {"Label1", AsLabel{&TFormMain::Label1}, "", {830, 678, 150, 19},
     ProjectFacts::Copyright, nullptr, TimesBold(16), -1,
     {nullptr, "Who made the program, and when"}},
    {"Label2", AsLabel{&TFormMain::Label2}, "", {280, 32, 496, 74},
     "\u041c\u043d\u043e\u0436\u0435\u0441\u0442\u0432\u0430 \u0416\u044e\u043b\u0438\u0430",
     nullptr, {"Comic Sans MS", 53, true, Green}, -1,
     {"Julia sets", "The heading, in Russian: Julia sets"}},
    {"Label3", AsLabel{&TFormMain::Label3}, "", {558, 131, 46, 36}, "+ P", nullptr, TimesBold(32),
     -1, Hidden},
    {"Label4", AsLabel{&TFormMain::Label4}, "", {447, 131, 21, 36}, "Z", nullptr, TimesBold(32), -1,
     {"Z becomes Z cubed plus P", "The map whose Julia sets are shown"}},
    {"Label5", AsLabel{&TFormMain::Label5}, "", {540, 123, 11, 24}, "3", nullptr, TimesBold(21), -1,
     Hidden},
    {"Label6", AsLabel{&TFormMain::Label6}, "", {513, 131, 21, 36}, "Z", nullptr, TimesBold(32), -1,
     Hidden},
    {"Label7", AsLabel{&TFormMain::Label7}, "", {478, 132, 17, 32}, "<", nullptr, TimesBold(29), -1,
     Hidden},
    {"Label8", AsLabel{&TFormMain::Label8}, "", {493, 124, 11, 42}, "-", nullptr,
     {"Times New Roman", 37, false, WindowText}, -1, Hidden},
    {"RadioGroup1", AsRadioGroup{.member = &TFormMain::RadioGroup1, .itemIndex = 0}, "",
     {503, 197, 47, 300}, "Path", "1\n2\n3\n4", {"Tahoma", 15, false, WindowText}, 0,
     {"Path", "Chooses the path along which the parameter P travels"}},
    {"Panel2", AsPanel{&TFormMain::Panel2}, "", {607, 196, 300, 300}, nullptr, nullptr, Inherited,
     1, {"Julia set", "The Julia set of the current frame"}},
    {"Image", AsPicture{.member = &TFormMain::Image, .stretch = true, .align = Align::Client},
     "Panel2", {4, 4, 288, 288}, nullptr, nullptr, Inherited, -1,
     {"Julia set of the current frame", nullptr}},
    {"BPlay", AsGlyphButton{&TFormMain::BPlay}, "", {290, 554, 75, 73}, "Play", nullptr, Inherited,
     2, {"Play", "Plays the animation along the chosen path"}, "Play the animation"},
    {"BStop", AsGlyphButton{&TFormMain::BStop}, "", {389, 554, 75, 73}, "Stop", nullptr, Inherited,
     3, {"Stop", "Stops the animation and shows its first frame"},
     "Stop and go back to the first frame"},
    {"BPause", AsGlyphButton{&TFormMain::BPause}, "", {490, 554, 75, 73}, "Pause", nullptr,
     Inherited, 4, {"Pause", "Halts the animation at the frame on show"}, "Halt at this frame"},
    {"BPlus", AsGlyphButton{&TFormMain::BPlus}, "", {593, 554, 75, 73}, "-", nullptr, Inherited, 5,
     {"Slower", nullptr}, "Slower: 10 ms more a frame"},
    {"BMinus", AsGlyphButton{&TFormMain::BMinus}, "", {693, 554, 75, 73}, "+", nullptr, Inherited,
     6, {"Faster", nullptr}, "Faster: 10 ms less a frame"},
    {"StatusBar1", AsStatusBar{&TFormMain::StatusBar1}, "", {0, 726, 1022, 19}, nullptr, nullptr,
     Inherited, 7, {"Status bar", nullptr}},
    {"Panel1", AsPanel{&TFormMain::Panel1}, "", {147, 196, 300, 300}, nullptr, nullptr, Inherited,
     8, {"Parameter plane", "The parameter plane with the four paths"}},
    {"ImagePath", AsPicture{.member = &TFormMain::ImagePath, .stretch = true, .align = Align::Client},
     "Panel1", {4, 4, 288, 288}, nullptr, nullptr, Inherited, -1,
     {"Parameter plane with the four paths",
      "The parameters P whose critical orbit stays bounded, in black, with the four numbered "
      "paths in red"}},
    {"Point", AsShape{.member = &TFormMain::Point, .pen = Red, .brush = White}, "Panel1",
     {241, 84, 12, 18}, nullptr, nullptr, Inherited, -1,
     {"Current parameter", "Marks the parameter P of the frame on show on its path"}},
    {"CheckBoxRepeat", AsCheckBox{.member = &TFormMain::CheckBoxRepeat, .checked = false}, "",
     {293, 657, 54, 17}, "Repeat", nullptr, Inherited, 9,
     {"Repeat", "Plays the path again from its start after its last frame"}},
    {"ImageList1", AsImageList{&TFormMain::ImageList1}, nullptr, {}, nullptr, nullptr, Inherited, -1,
     {}},
    {"Timer1", AsTimer{.member = &TFormMain::Timer1, .enabled = false, .interval = 500}, nullptr, {},
     nullptr, nullptr, Inherited, -1, {}},
    {"XPManifest1", AsManifest{&TFormMain::XPManifest1}, nullptr, {}, nullptr, nullptr, Inherited,
     -1, {}},
    {"ImageList2", AsImageList{&TFormMain::ImageList2}, nullptr, {}, nullptr, nullptr, Inherited, -1,
     {}},
    {"ImageList3", AsImageList{&TFormMain::ImageList3}, nullptr, {}, nullptr, nullptr, Inherited, -1,
     {}},
    {"ImageList4", AsImageList{&TFormMain::ImageList4}, nullptr, {}, nullptr, nullptr, Inherited, -1,
     {}},
}};
// clang-format on

constexpr bool namesAreUnique()
{
    // Starting j at i + 1 compares each pair once and never a row with itself. The names are
    // wrapped in string_view so that their text is compared, not their addresses. find() relies on
    // this check: it returns the first match, so a second row of the same name could not be
    // reached through it.
    for (std::size_t i = 0; i < Components.size(); ++i)
        for (std::size_t j = i + 1; j < Components.size(); ++j)
            if (std::string_view(Components[i].name) == std::string_view(Components[j].name))
                return false;
    return true;
}

// The factory finds a parent among the components already made.
constexpr bool parentsComeFirst()
{
    for (std::size_t i = 0; i < Components.size(); ++i) {
        const char* parent = Components[i].parent;
        // Null marks a non-visual component and "" the window itself; neither names a row, so
        // there is nothing to look for.
        if (!parent || *parent == '\0')
            continue;
        bool found = false;
        // Only rows before i count, and the match must also be a panel, so naming a label as
        // parent fails too. Image passes because Panel2 stands in the row just above it; moved
        // above that row, it would stop the build.
        for (std::size_t j = 0; j < i; ++j)
            found = found
                || (std::string_view(Components[j].name) == parent
                    && Components[j].kind() == Kind::Panel);
        if (!found)
            return false;
    }
    return true;
}

// Non-visual components have no parent and no place; visual ones have both.
constexpr bool visualComponentsHaveParents()
{
    for (const Component& component : Components) {
        const Kind kind = component.kind();
        // Visual is defined by exclusion, so a newly added kind counts as visual, and must have a
        // parent, until it is listed here.
        const bool visual
            = kind != Kind::ImageList && kind != Kind::Timer && kind != Kind::Manifest;
        // Comparing the two flags catches both mistakes at once: a label with a null parent and a
        // timer with a parent. The string "" is not a null pointer, so a component placed directly
        // on the window counts as having one.
        if (visual != (component.parent != nullptr))
            return false;
    }
    return true;
}

// Each member of TFormMain is filled once; a second row for it would leave
// the first component unreachable.
constexpr bool membersAreUnique()
{
    // The index test must come first: std::get throws when b holds another alternative, and the &&
    // keeps it from being reached then. Rows of different kinds name members of different types,
    // so they cannot clash anyway. Image and ImagePath share the picture alternative and are told
    // apart by the member pointer alone.
    const auto same = [](const Made& a, const Made& b) {
        return a.index() == b.index()
            && std::visit(
                   [&b](const auto& as) {
                       using As = std::decay_t<decltype(as)>;
                       return as.member == std::get<As>(b).member;
                   },
                   a);
    };
    for (std::size_t i = 0; i < Components.size(); ++i)
        for (std::size_t j = i + 1; j < Components.size(); ++j)
            if (same(Components[i].made, Components[j].made))
                return false;
    return true;
}

// Only a panel has an inner area for a picture to fill.
constexpr bool clientAlignedPicturesSitInPanels()
{
    for (const Component& component : Components) {
        // get_if gives null for rows of other kinds, which therefore pass. A non-empty parent is
        // enough here, because parentsComeFirst() already proves that such a name belongs to a
        // panel.
        const auto* picture = std::get_if<AsPicture>(&component.made);
        if (picture && picture->align == Align::Client
            && (!component.parent || *component.parent == '\0'))
            return false;
    }
    return true;
}

// Counts separators and adds one for the last item: "1\n2\n3\n4" has three newlines and gives 4.
// Empty text gives 0 rather than 1, and a trailing newline would count as one more, empty item.
constexpr int itemCount(std::string_view items)
{
    int count = items.empty() ? 0 : 1;
    for (const char c : items)
        count += c == '\n';
    return count;
}

// A radio group starts on one of its own items.
constexpr bool initialItemsExist()
{
    for (const Component& component : Components) {
        const auto* group = std::get_if<AsRadioGroup>(&component.made);
        // Null items are replaced by "" because a string_view cannot be built from a null pointer;
        // the count is then 0 and no index passes. RadioGroup1 has four items, so 0 to 3 are
        // accepted; -1, for no selection, is refused.
        if (group
            && (group->itemIndex < 0
                || group->itemIndex >= itemCount(component.items ? component.items : "")))
            return false;
    }
    return true;
}

// The keyboard order among the children of one parent has no ties.
constexpr bool tabOrdersAreDistinct()
{
    // An order of -1 means none and may repeat. Testing only row i for it is enough, since the
    // equality that follows carries it over to row j. The null tests guard the string_view
    // comparison, and equal orders under different parents are allowed.
    for (std::size_t i = 0; i < Components.size(); ++i)
        for (std::size_t j = i + 1; j < Components.size(); ++j)
            if (Components[i].tabOrder >= 0 && Components[i].tabOrder == Components[j].tabOrder
                && Components[i].parent && Components[j].parent
                && std::string_view(Components[i].parent) == Components[j].parent)
                return false;
    return true;
}

// The buttons that the build gives a glyph picture are the table's glyph
// buttons, no more and no fewer: the form looks each one up in the table when
// it hands out the glyphs, and no glyph button is left without its picture.
constexpr bool glyphButtonsAreTheTables()
{
    // First direction: each name in the build's list must have a row of that name that is a glyph
    // button. Order does not matter to either pass.
    for (const std::string_view button : ProjectFacts::GlyphButtons) {
        bool found = false;
        for (const Component& component : Components)
            found = found || (component.name == button && component.kind() == Kind::GlyphButton);
        if (!found)
            return false;
    }
    for (const Component& component : Components) {
        // Other kinds start as found, so the inner loop cannot fail them; only glyph buttons have
        // to appear in the build's list.
        bool found = component.kind() != Kind::GlyphButton;
        for (const std::string_view button : ProjectFacts::GlyphButtons)
            found = found || component.name == button;
        if (!found)
            return false;
    }
    return true;
}

// The table is a compile-time constant, so these checks run during compilation, and a bad row
// stops the build instead of failing at start. A check function has no effect until it is asserted
// here.
static_assert(namesAreUnique(), "two components of the window share a name");
static_assert(parentsComeFirst(), "a component comes before its parent panel");
static_assert(visualComponentsHaveParents(), "a visual component lacks a parent or the reverse");
static_assert(membersAreUnique(), "two components of the window fill the same member");
static_assert(clientAlignedPicturesSitInPanels(), "a picture fills the inner area of no panel");
static_assert(initialItemsExist(), "a radio group starts on an item it does not have");
static_assert(tabOrdersAreDistinct(), "two components of one parent share a tab order");
static_assert(glyphButtonsAreTheTables(),
              "ProjectFacts::GlyphButtons and the window's glyph buttons differ");

} // namespace

// The reference is to a constant with static storage, so it stays valid for the whole run and may
// be kept.
const Window& window()
{
    return MainWindow;
}

// The span views the table itself without copying it, in creation order. Callers that make
// components must walk it from front to back, so that a panel exists before its children.
std::span<const Component> components()
{
    return Components;
}

// Compares the exact text, case included, row by row. The name must not be null, since strcmp
// reads it. An unknown name gives nullptr, so the result needs a test before use; otherwise it
// points into the static table and is not the caller's to free.
const Component* find(const char* name)
{
    for (const Component& component : Components) {
        if (std::strcmp(component.name, name) == 0)
            return &component;
    }
    return nullptr;
}

// Reads the member at the time of the call, so Timer1's row gives whatever form.Timer1 holds then.
// The lambda's return type is spelled out because each alternative yields a different pointer type
// and std::visit needs one common type. That conversion to QObject* requires the complete control
// classes, so their headers must stay included. The form is const, but the object returned can
// still be changed.
QObject* componentIn(const TFormMain& form, const Component& definition)
{
    return std::visit([&form](const auto& as) -> QObject* { return form.*as.member; },
                      definition.made);
}

} // namespace FormMainDefinition
