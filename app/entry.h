#pragma once

#include <span>
#include <string>

#include "ulmix/error.h"

namespace app {

// What the command line asks for.
struct Options {
  bool ExtractResources = false;
};

// The program: parses the arguments (after the program name) and runs the game or the
// extraction. Returns the exit status: 0 on success, 1 when run failed (its error is
// logged), 2 for a command line it does not understand, 0 after printing the usage for
// -h or -help.
int Main(std::span<const std::string> args);

// Extracts the built-in files, or opens the window and plays until it is closed.
ulmix::Status Run(const Options& options);

}  // namespace app
