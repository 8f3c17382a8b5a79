#include "ulmix/sdlui/window_class.h"

#include <cstdlib>

namespace ulmix::sdlui {
namespace {

constexpr const char* kX11Class = "SDL_VIDEO_X11_WMCLASS";
constexpr const char* kWaylandClass = "SDL_VIDEO_WAYLAND_WMCLASS";

#if defined(__unix__)
// True when this call set the variable, which was unset before.
bool setWhereUnset(const char* variable, const std::string& value) {
  if (value.empty() || std::getenv(variable) != nullptr) return false;
  return ::setenv(variable, value.c_str(), 0) == 0;
}

void unset(const char* variable) {
  ::unsetenv(variable);
}
#else
// Neither X11 nor Wayland: SDL has no window class to take.
bool setWhereUnset(const char*, const std::string&) {
  return false;
}

void unset(const char*) {}
#endif

}  // namespace

scopedWindowClass::scopedWindowClass(const std::string& name)
    : setX11_(setWhereUnset(kX11Class, name)), setWayland_(setWhereUnset(kWaylandClass, name)) {}

scopedWindowClass::~scopedWindowClass() {
  if (setX11_) unset(kX11Class);
  if (setWayland_) unset(kWaylandClass);
}

}  // namespace ulmix::sdlui
