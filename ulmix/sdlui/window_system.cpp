// Kept apart from the rest of the back end: the window-system headers define macros
// (Status among them) that clash with the library's names.
#include "ulmix/sdlui/window_system.h"

#include <SDL_syswm.h>

namespace ulmix::sdlui {

std::optional<SystemWindow> AskWindowSystem(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return std::nullopt;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) {
    ::Display* display = info.info.x11.display;
    const ::Window own = info.info.x11.window;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, own, &attributes) == 0) return std::nullopt;
    int x = 0, y = 0;
    ::Window child = 0;
    if (XTranslateCoordinates(display, own, attributes.root, 0, 0, &x, &y, &child) == 0) {
      return std::nullopt;
    }
    return SystemWindow{{x, y}, {attributes.width, attributes.height}};
  }
#endif
  return std::nullopt;
}

}  // namespace ulmix::sdlui
