// Kept apart from the rest of the back end: the window-system headers define macros
// (Status among them) that clash with the library's names.
#include "ulmix/sdlui/shown_size.h"

#include <SDL_syswm.h>

namespace ulmix::sdlui {

std::optional<geom::Point> ShownSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return std::nullopt;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) {
      return std::nullopt;
    }
    return geom::Point{attributes.width, attributes.height};
  }
#endif
  return std::nullopt;
}

}  // namespace ulmix::sdlui
