#pragma once

#include <exception>

// The program's error hierarchy is the standard one: every error the platform
// raises derives from std::exception and carries its message in what(); the
// platform raises std::runtime_error with the message it reports.
using Exception = std::exception;
