// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FailureLine.h"

#include "core/FailureLineText.h"

#include <cerrno>
#include <unistd.h>

void FailureLine::write(std::string_view text) noexcept
{
    const FailureLineText line(text);
    const int savedErrno = errno;
    // write(2) is async-signal-safe where stdio is not; a stderr whose
    // reader is gone or that is closed loses the line, and nothing else.
    std::string_view rest = line.view();
    while (!rest.empty()) {
        const ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    errno = savedErrno;
}
