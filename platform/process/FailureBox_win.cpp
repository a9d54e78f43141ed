// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/process/FailureBox.h"

#include "platform/process/ApplicationTitle.h"

#include <QString>

#include <string>
#include <windows.h>

void FailureBox::show(std::string_view line) noexcept
{
    try {
        // The executable's own path: the application object may not exist.
        std::wstring path(MAX_PATH, L'\0');
        path.resize(::GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
        const QString title = applicationTitleFor(QString::fromStdWString(path));
        const QString text = QString::fromUtf8(line.data(), qsizetype(line.size()));
        // Task-modal and in front: no window of the program is there to own it.
        ::MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.utf16()),
                      reinterpret_cast<LPCWSTR>(title.utf16()),
                      MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
    } catch (...) {
        // Memory is out: the line on standard error is all there is.
    }
}
