// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

// The one palette of the program, built from the fixed system colours for
// every role and every colour group, so that nothing the desktop sets (a
// platform theme, a dark scheme, a qt6ct palette) shows in the window or in
// the error report. The mapping follows the one Qt's Windows theme uses:
//
//   Window          button face       (dialogs; the main window sets its own)
//   WindowText      window text
//   Base            window            Text             window text
//   AlternateBase   button face       PlaceholderText  gray text
//   Button          button face       ButtonText       button text
//   Light           button highlight  Midlight         3D light
//   Mid             button shadow     Dark             button shadow
//   Shadow          3D dark shadow    BrightText       button highlight
//   Highlight       highlight         HighlightedText  highlight text
//   Link            hot light         LinkVisited      hot light
//   ToolTipBase     info background   ToolTipText      info text
//
// The inactive group equals the active one, so that the window does not
// change when it loses the focus; the disabled group has its texts in gray
// text.
namespace FixedPalette {

QPalette palette();

} // namespace FixedPalette
