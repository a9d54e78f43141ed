// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The application's title, as the caption of error reports and of the box a
// start-up failure shows on Windows: the executable's file name without its
// folder, cut before its first ".", with every character after the first in
// lower case ("TRELVANE.bin" gives "Trelvane").
QString applicationTitleFor(const QString& executablePath);

// The title of the running program, from its own executable.
QString applicationTitle();
