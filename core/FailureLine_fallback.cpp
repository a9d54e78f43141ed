// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FailureLine.h"

#include "core/FailureLineText.h"

#include <cstdio>

void FailureLine::write(std::string_view text) noexcept
{
    const FailureLineText line(text);
    // Written by length, since a view does not promise a terminating zero after its bytes.
    std::fwrite(line.view().data(), 1, line.view().size(), stderr);
    std::fflush(stderr);
}
