// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/look/FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace FontSubstitutes {
namespace {

struct FontSubstitute
{
    const char* family;
    const char* standIn;
};

constexpr std::array<FontSubstitute, 3> Substitutes{{
    {"Tahoma", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Comic Sans MS", "Comfortaa"},
}};

} // namespace

void install()
{
    const QStringList available = QFontDatabase::families();
    for (const FontSubstitute& substitute : Substitutes) {
        const QString family = QString::fromLatin1(substitute.family);
        if (!available.contains(family, Qt::CaseInsensitive))
            QFont::insertSubstitution(family, QString::fromLatin1(substitute.standIn));
    }
}

} // namespace FontSubstitutes
