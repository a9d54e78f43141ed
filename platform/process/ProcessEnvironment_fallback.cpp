// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/ProcessEnvironment.h"

// No numbered descriptors that another open could take over, Qt's runtime
// files kept elsewhere, no session bus under the accessibility bridge, and
// one window system, so Qt's own choice is the only one.
void ProcessEnvironment::openClosedStandardStreams() {}
void ProcessEnvironment::keepRuntimeFolderOutOfTheRoot() {}
void ProcessEnvironment::neverLaunchASessionBus() {}
void ProcessEnvironment::chooseDisplayPlatform() {}
