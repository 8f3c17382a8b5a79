#include "app/browser.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "ulmix/log.h"

namespace app {
namespace {

// SDL starts xdg-open from a child that reports success before the program is even looked
// up, so a missing opener would go unnoticed. Where SDL uses xdg-open, look it up first.
bool OpenerMissing() {
#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "";
  while (true) {
    const std::size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    const std::filesystem::path opener =
        std::filesystem::path(folder.empty() ? std::string_view(".") : folder) / "xdg-open";
    if (::access(opener.c_str(), X_OK) == 0) return false;
    if (colon == std::string_view::npos) return true;
    folders.remove_prefix(colon + 1);
  }
#else
  return false;
#endif
}

void LogFailure(const std::string& address, std::string_view reason) {
  ulmix::Log("cannot open '" + address + "' in the browser: " + std::string(reason));
}

}  // namespace

void OpenBrowser(const std::string& address) {
  if (OpenerMissing()) {
    LogFailure(address, "xdg-open is not on the PATH");
    return;
  }
  if (SDL_OpenURL(address.c_str()) != 0) LogFailure(address, SDL_GetError());
}

}  // namespace app
