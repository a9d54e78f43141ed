// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/look/FixedPalette.h"

#include "platform/look/SystemColours.h"

namespace FixedPalette {

// Fills a palette group by group through one small helper and returns it by value. Qualified names
// are palette roles and bare ones system colours, so the colour Window goes to the role Base,
// while the role Window takes ButtonFace.
QPalette palette()
{
    using namespace SystemColours;
    QPalette colours;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Decides just three roles: WindowText, Text and ButtonText turn to GrayText here, while
        // PlaceholderText is gray in every group.
        const bool disabled = group == QPalette::Disabled;
        // fromRgb() ignores the alpha bits of a QRgb, so each role comes out opaque.
        const auto set = [&](QPalette::ColorRole role, QRgb colour) {
            colours.setColor(group, role, QColor::fromRgb(colour));
        };
        set(QPalette::Window, ButtonFace);
        set(QPalette::WindowText, disabled ? GrayText : WindowText);
        set(QPalette::Base, Window);
        set(QPalette::AlternateBase, ButtonFace);
        set(QPalette::Text, disabled ? GrayText : WindowText);
        set(QPalette::PlaceholderText, GrayText);
        set(QPalette::Button, ButtonFace);
        set(QPalette::ButtonText, disabled ? GrayText : ButtonText);
        set(QPalette::Light, ButtonHighlight);
        set(QPalette::Midlight, ButtonLight);
        set(QPalette::Mid, ButtonShadow);
        set(QPalette::Dark, ButtonShadow);
        set(QPalette::Shadow, ButtonDarkShadow);
        set(QPalette::BrightText, ButtonHighlight);
        set(QPalette::Highlight, Highlight);
        set(QPalette::HighlightedText, HighlightText);
        set(QPalette::Link, HotLight);
        set(QPalette::LinkVisited, HotLight);
        set(QPalette::ToolTipBase, InfoBackground);
        set(QPalette::ToolTipText, InfoText);
    }
    return colours;
}

} // namespace FixedPalette
