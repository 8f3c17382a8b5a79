/*
 * Cleans the XDG variables of the running process in place: a single folder is kept or unset
 * whole, a list is filtered entry by entry. On Windows it does nothing.
 */
#include "app/xdg_environment.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace app {

#ifdef _WIN32
// Windows has no XDG folders for SDL or a library to write below.
void DropRelativeXdgFolders() {}
#else
namespace {

constexpr const char* kFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                    "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
constexpr const char* kFolderLists[] = {"XDG_CONFIG_DIRS", "XDG_DATA_DIRS"};

bool IsAbsolute(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

// The list's absolute entries, in their order.
std::string AbsoluteEntries(const std::string& list) {
  std::istringstream entries(list);
  std::string kept;
  // An empty entry between two colons is dropped as not absolute: "rel:/a::/b" becomes "/a:/b".
  for (std::string entry; std::getline(entries, entry, ':');) {
    if (!IsAbsolute(entry)) continue;
    if (!kept.empty()) kept += ':';
    kept += entry;
  }
  return kept;
}

}  // namespace

void DropRelativeXdgFolders() {
  for (const char* name : kFolders) {
    const char* value = std::getenv(name);
    // An empty value counts as relative too, so it is unset.
    if (value != nullptr && !IsAbsolute(value)) ::unsetenv(name);
  }
  for (const char* name : kFolderLists) {
    const char* value = std::getenv(name);
    if (value == nullptr) continue;
    const std::string kept = AbsoluteEntries(value);
    // A list with nothing left is unset rather than set to an empty text, so that readers see no
    // variable at all.
    if (kept.empty()) {
      ::unsetenv(name);
    } else if (kept != value) {
      ::setenv(name, kept.c_str(), 1);
    }
  }
}
#endif

}  // namespace app
