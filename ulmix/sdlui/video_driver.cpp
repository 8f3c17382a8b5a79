#include "ulmix/sdlui/video_driver.h"

#include <SDL.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace ulmix::sdlui {
namespace {

bool IsInvisible(const std::string& driver) {
  return driver == "offscreen" || driver == "dummy";
}

// SDL_VIDEODRIVER (the environment variable or the hint) may name several drivers,
// separated by commas.
bool IsAskedFor(const std::string& driver) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked == nullptr) return false;
  std::istringstream names(asked);
  for (std::string name; std::getline(names, name, ',');) {
    if (SDL_strcasecmp(name.c_str(), driver.c_str()) == 0) return true;
  }
  return false;
}

// Which display the player's session names, for the message.
std::string DisplayNamed() {
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      return std::string("the display ") + value + " (" + variable + ") does not answer";
    }
  }
  return "no display is set (DISPLAY and WAYLAND_DISPLAY are empty)";
}

}  // namespace

Status RequireVisibleVideoDriver() {
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current != nullptr ? current : "";
  if (!IsInvisible(driver) || IsAskedFor(driver)) return {};
  return Fail("cannot open a window: " + DisplayNamed());
}

}  // namespace ulmix::sdlui
