#include "ulmix/sdlui/window_class.h"

#include <cstdlib>

namespace ulmix::sdlui {
namespace {

constexpr const char* kX11Class = "SDL_VIDEO_X11_WMCLASS";
constexpr const char* kWaylandClass = "SDL_VIDEO_WAYLAND_WMCLASS";

#if defined(__unix__)
// True when this call set the variable, which was unset before.
bool SetWhereUnset(const char* variable, const std::string& value) {
  if (value.empty() || std::getenv(variable) != nullptr) return false;
  return ::setenv(variable, value.c_str(), 0) == 0;
}

void Unset(const char* variable) {
  ::unsetenv(variable);
}
#else
// Neither X11 nor Wayland: SDL has no window class to take.
bool SetWhereUnset(const char*, const std::string&) {
  return false;
}

void Unset(const char*) {}
#endif

}  // namespace

ScopedWindowClass::ScopedWindowClass(const std::string& name)
    : setX11_(SetWhereUnset(kX11Class, name)), setWayland_(SetWhereUnset(kWaylandClass, name)) {}

ScopedWindowClass::~ScopedWindowClass() {
  if (setX11_) Unset(kX11Class);
  if (setWayland_) Unset(kWaylandClass);
}

}  // namespace ulmix::sdlui
