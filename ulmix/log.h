#pragma once

#include <functional>
#include <string_view>

#include "ulmix/error.h"

namespace ulmix {

// Writes one line "YYYY/MM/DD HH:MM:SS message" (local time) to standard error.
void Log(std::string_view message);

// Logs "what: the error's message" when `status` failed: for a failure that nobody up the
// call chain can act on (a destructor's, a clean-up's) but that must not pass unnoticed.
void LogFailure(std::string_view what, const Status& status);

// Logs the message, runs the clean-ups alive (CleanUpOnFatal, ulmix/clean_up.h) and ends
// the process at once with exit status 1: no atexit handlers or static destructors run.
// Another thread that calls it meanwhile logs its message and waits for that end.
[[noreturn]] void Fatal(std::string_view message);

// Tests observe the log through a sink; with a sink set nothing reaches standard error.
// Returns the previous sink; an empty function restores standard error.
using LogSink = std::function<void(std::string_view message)>;
LogSink SetLogSink(LogSink sink);

}  // namespace ulmix
