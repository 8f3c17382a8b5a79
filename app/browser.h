#pragma once

#include <string>

namespace app {

// Opens `address` in the user's default browser without waiting for it: on Linux
// xdg-open is started with the address as its only argument, without a shell, and leaves
// no zombie process behind. A failure to start it is logged; nothing else happens.
void OpenBrowser(const std::string& address);

}  // namespace app
