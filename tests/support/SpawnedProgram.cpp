// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SpawnedProgram.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>

// Spawns a child process, reads its memory figures from /proc while it runs, then terminates and
// reaps it. The pid ties these steps together: it stays positive from a successful spawn until
// stop() has reaped the child. Readings from /proc therefore have to come before stop().
extern char** environ;

SpawnedProgram::SpawnedProgram(const std::string& program)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Qt's font and platform warnings would break up the table.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    m_started = std::chrono::steady_clock::now();
    const int error = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno.
    if (error != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
}

SpawnedProgram::~SpawnedProgram()
{
    if (m_pid > 0)
        stop();
}

long SpawnedProgram::statusKb(const std::string& field) const
{
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    // The colon belongs to the token read: from "VmHWM: 5120 kB", key is "VmHWM:" and 5120 is
    // returned.
    const std::string wanted = field + ':';
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            long kilobytes = -1;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

long SpawnedProgram::stop()
{
    if (m_pid <= 0)
        return -1;
    kill(m_pid, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(m_pid, &status, 0, &usage) < 0 && errno == EINTR) {}
    // Keeps the destructor or a second stop() from signalling a pid the system may have reused.
    m_pid = -1;
    return usage.ru_maxrss;
}
