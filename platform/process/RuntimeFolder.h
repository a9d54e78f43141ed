// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where XDG_RUNTIME_DIR is unset, Qt makes a private runtime folder
// "runtime-<user>" (mode 0700) in the temporary folder, which it takes from
// TMPDIR. A TMPDIR that names no usable folder makes that temporary folder
// empty, and Qt would make "/runtime-<user>" at the root of the file
// system. Before the application object exists, such a TMPDIR is therefore
// dropped from the program's environment, so that Qt's folder goes under
// the system's temporary folder. Does nothing where Qt does not make one.
namespace RuntimeFolder {

void keepOutOfTheRoot();

} // namespace RuntimeFolder
