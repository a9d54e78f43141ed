// SPDX-License-Identifier: GPL-3.0-or-later
// run-in-job <megabytes> <program> [arguments...]
//
// Runs a program in a job object that lets a process commit at most that
// much memory, as a service host, a sandbox or a test harness may, and ends
// with the program's exit code (125 when it could not be started). The
// program shares this one's standard streams.
#include <cstdio>
#include <cwchar>
#include <string>
#include <windows.h>

namespace {

// One argument as CommandLineToArgvW reads it back.
std::wstring quoted(const wchar_t* argument)
{
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t* c = argument; *c; ++c) {
        if (*c == L'\\') {
            ++backslashes;
            continue;
        }
        result.append(*c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        result += *c;
    }
    result.append(2 * backslashes, L'\\');
    return result + L"\"";
}

int fail(const char* what)
{
    std::fprintf(stderr, "run-in-job: %s failed (error %lu)\n", what, ::GetLastError());
    return 125;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fputs("usage: run-in-job <megabytes> <program> [arguments...]\n", stderr);
        return 125;
    }
    const unsigned long long megabytes = std::wcstoull(argv[1], nullptr, 10);
    HANDLE job = ::CreateJobObjectW(nullptr, nullptr);
    if (!job)
        return fail("CreateJobObject");
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    limits.ProcessMemoryLimit = SIZE_T(megabytes << 20);
    if (!::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits))
        return fail("SetInformationJobObject");

    std::wstring commandLine;
    for (int i = 2; i < argc; ++i)
        commandLine += (i > 2 ? L" " : L"") + quoted(argv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    // Suspended until it is in the job, so that none of it runs outside.
    if (!::CreateProcessW(argv[2], commandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                          nullptr, nullptr, &startup, &process))
        return fail("CreateProcess");
    if (!::AssignProcessToJobObject(job, process.hProcess)) {
        ::TerminateProcess(process.hProcess, 125);
        return fail("AssignProcessToJobObject");
    }
    ::ResumeThread(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 125;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    return int(exitCode);
}
