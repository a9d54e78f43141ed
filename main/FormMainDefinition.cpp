#include "main/FormMainDefinition.h"

#include <array>
#include <cstring>

namespace FormMainDefinition {
namespace {

constexpr QRgb WindowText = 0xFF000000;
constexpr QRgb Green = 0xFF008000;
constexpr QRgb CaptionText = 0xFFFFFFFF;

constexpr Font WindowFont{"Tahoma", 11, false, WindowText};
// The window font, for components that use it; nothing, for those that show no text.
constexpr Font Inherited{};
constexpr Font TimesBold(int pixels)
{
    return {"Times New Roman", pixels, true, WindowText};
}

constexpr Window MainWindow{"Trelvane", {1022, 745}, CaptionText, WindowFont};

// Labels size themselves to their text and keep only their stored corner; the
// stored sizes are what the Windows fonts give, kept for reference.
// One row per component, so that it reads as the table it is:
// clang-format off
constexpr std::array<Component, 27> Components{{
    {"Label1", Kind::Label, "", {830, 678, 150, 19}, "\u00a9 Trelvane team, 2026", nullptr,
     TimesBold(16), -1},
    {"Label2", Kind::Label, "", {280, 32, 496, 74},
     "\u041c\u043d\u043e\u0436\u0435\u0441\u0442\u0432\u0430 \u0416\u044e\u043b\u0438\u0430",
     nullptr, {"Comic Sans MS", 53, true, Green}, -1},
    {"Label3", Kind::Label, "", {558, 131, 46, 36}, "+ P", nullptr, TimesBold(32), -1},
    {"Label4", Kind::Label, "", {447, 131, 21, 36}, "Z", nullptr, TimesBold(32), -1},
    {"Label5", Kind::Label, "", {540, 123, 11, 24}, "3", nullptr, TimesBold(21), -1},
    {"Label6", Kind::Label, "", {513, 131, 21, 36}, "Z", nullptr, TimesBold(32), -1},
    {"Label7", Kind::Label, "", {478, 132, 17, 32}, "<", nullptr, TimesBold(29), -1},
    {"Label8", Kind::Label, "", {493, 124, 11, 42}, "-", nullptr,
     {"Times New Roman", 37, false, WindowText}, -1},
    {"RadioGroup1", Kind::RadioGroup, "", {503, 197, 47, 300}, "Path", "1\n2\n3\n4",
     {"Tahoma", 15, false, WindowText}, 0},
    {"Panel2", Kind::Panel, "", {607, 196, 300, 300}, nullptr, nullptr, Inherited, 1},
    {"Image", Kind::Picture, "Panel2", {4, 4, 288, 288}, nullptr, nullptr, Inherited, -1},
    {"BPlay", Kind::GlyphButton, "", {290, 554, 75, 73}, "Play", nullptr, Inherited, 2},
    {"BStop", Kind::GlyphButton, "", {389, 554, 75, 73}, "Stop", nullptr, Inherited, 3},
    {"BPause", Kind::GlyphButton, "", {490, 554, 75, 73}, "Pause", nullptr, Inherited, 4},
    {"BPlus", Kind::GlyphButton, "", {593, 554, 75, 73}, "-", nullptr, Inherited, 5},
    {"BMinus", Kind::GlyphButton, "", {693, 554, 75, 73}, "+", nullptr, Inherited, 6},
    {"StatusBar1", Kind::StatusBar, "", {0, 726, 1022, 19}, nullptr, nullptr, Inherited, 7},
    {"Panel1", Kind::Panel, "", {147, 196, 300, 300}, nullptr, nullptr, Inherited, 8},
    {"ImagePath", Kind::Picture, "Panel1", {4, 4, 288, 288}, nullptr, nullptr, Inherited, -1},
    {"Point", Kind::Shape, "Panel1", {241, 84, 12, 18}, nullptr, nullptr, Inherited, -1},
    {"CheckBoxRepeat", Kind::CheckBox, "", {293, 657, 54, 17}, "Repeat", nullptr, Inherited, 9},
    {"ImageList1", Kind::ImageList, nullptr, {}, nullptr, nullptr, Inherited, -1},
    {"Timer1", Kind::Timer, nullptr, {}, nullptr, nullptr, Inherited, -1},
    {"XPManifest1", Kind::Manifest, nullptr, {}, nullptr, nullptr, Inherited, -1},
    {"ImageList2", Kind::ImageList, nullptr, {}, nullptr, nullptr, Inherited, -1},
    {"ImageList3", Kind::ImageList, nullptr, {}, nullptr, nullptr, Inherited, -1},
    {"ImageList4", Kind::ImageList, nullptr, {}, nullptr, nullptr, Inherited, -1},
}};
// clang-format on

// The formula is six labels; each says its part of "Z becomes Z cubed plus P".
constexpr std::array<AccessibleText, 22> AccessibleTexts{{
    {"Label1", "Credit", "Who made the program, and when"},
    {"Label2", "Julia sets", "The heading, in Russian: Julia sets"},
    {"Label4", "Z", "The map whose Julia sets are shown: Z becomes Z cubed plus P"},
    {"Label7", "becomes", "Part of the arrow in the formula"},
    {"Label8", "becomes", "Part of the arrow in the formula"},
    {"Label6", "Z", "Part of the formula"},
    {"Label5", "cubed", "The exponent in the formula"},
    {"Label3", "plus P", "Part of the formula"},
    {"RadioGroup1", "Path", "Chooses the path along which the parameter P travels"},
    {"Panel1", "Parameter plane", "The parameter plane with the four paths"},
    {"ImagePath", "Parameter plane with the four paths",
     "The parameters P whose critical orbit stays bounded, in black, with the four numbered "
     "paths in red"},
    {"Point", "Current parameter", "Marks the parameter P of the frame on show on its path"},
    {"Panel2", "Julia set", "The Julia set of the current frame"},
    {"Image", "Julia set of the current frame",
     "The filled Julia set of Z becomes Z cubed plus P for the parameter under the marker"},
    {"BPlay", "Play", "Plays the animation along the chosen path"},
    {"BStop", "Stop", "Stops the animation and shows its first frame"},
    {"BPause", "Pause", "Halts the animation at the frame on show"},
    {"BPlus", "Slower", "Shows each frame 10 milliseconds longer"},
    {"BMinus", "Faster", "Shows each frame 10 milliseconds shorter"},
    {"CheckBoxRepeat", "Repeat", "Plays the path again from its start after its last frame"},
    {"StatusBar1", "Status bar", ""},
    {"FormMain", "Trelvane", "Animations of the Julia sets of Z becomes Z cubed plus P"},
}};

} // namespace

const AccessibleText* accessibleTextOf(const char* name)
{
    for (const AccessibleText& text : AccessibleTexts) {
        if (std::strcmp(text.component, name) == 0)
            return &text;
    }
    return nullptr;
}

const Window& window()
{
    return MainWindow;
}

std::span<const Component> components()
{
    return Components;
}

const Component* find(const char* name)
{
    for (const Component& component : Components) {
        if (std::strcmp(component.name, name) == 0)
            return &component;
    }
    return nullptr;
}

} // namespace FormMainDefinition
