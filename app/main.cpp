// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Startup.h"

int main(int, char** argv)
{
    // argv[0] may be missing when the program is started with no arguments at all.
    return runTrelvane(argv[0] ? argv[0] : "trelvane");
}
