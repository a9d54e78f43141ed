// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The application object is the program's, made in app/; this name is kept
// for the tests and benchmarks that still include it from here.
#include "app/Application.h"
