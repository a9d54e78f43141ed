// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// The room a top-level window's title needs in its title bar. Most window
// systems size their own title bars and shorten a title that does not fit.
// On a Wayland compositor that leaves decoration to its clients (GNOME
// Shell, weston), Qt 6.4 draws its own bar instead: the title is centred on
// the whole bar and cut where the icon and the three buttons begin, so a
// small box shows only the middle of its title.
namespace WindowDecoration {

// The least width of a window's client area at which `title` shows whole
// in its title bar; 0 where the window system sees to that itself.
int leastWidthForTitle(const QString& title);

} // namespace WindowDecoration
