// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/look/FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace FontSubstitutes {
namespace {

// Walks a fixed table once and registers a Qt font substitution for each row whose deciding family
// is not installed. The deciding family is held apart from the replaced one, because an alias
// depends on another font's presence.
struct FontSubstitute
{
    const char* family;
    const char* standIn;
    // The family whose absence calls for the stand-in.
    const char* missing;
};

constexpr std::array<FontSubstitute, 5> Substitutes{{
    {"Tahoma", "Liberation Sans", "Tahoma"},
    {"MS Shell Dlg", "Liberation Sans", "Tahoma"},
    {"MS Shell Dlg 2", "Liberation Sans", "Tahoma"},
    {"Times New Roman", "Liberation Serif", "Times New Roman"},
    {"Comic Sans MS", "Comfortaa", "Comic Sans MS"},
}};

} // namespace

void install()
{
    const QStringList available = QFontDatabase::families();
    for (const FontSubstitute& substitute : Substitutes) {
        // Case is ignored, so an installed "tahoma" counts as Tahoma and keeps all three rows that
        // depend on it out.
        if (!available.contains(QString::fromLatin1(substitute.missing), Qt::CaseInsensitive))
            QFont::insertSubstitution(QString::fromLatin1(substitute.family),
                                      QString::fromLatin1(substitute.standIn));
    }
}

} // namespace FontSubstitutes
