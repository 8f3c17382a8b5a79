// Kept apart from the rest of the renderer: the window-system headers define macros
// (Status among them) that clash with the library's names.
#include "ulmix/sdlui/renderer.h"

#include <SDL_syswm.h>

namespace ulmix::sdlui {

std::uintptr_t Renderer::WindowHandle() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(Window(), &info) != SDL_TRUE) return 0;
  switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
    case SDL_SYSWM_X11:
      return static_cast<std::uintptr_t>(info.info.x11.window);
#endif
#if defined(SDL_VIDEO_DRIVER_WINDOWS)
    case SDL_SYSWM_WINDOWS:
      return reinterpret_cast<std::uintptr_t>(info.info.win.window);
#endif
#if defined(SDL_VIDEO_DRIVER_COCOA)
    case SDL_SYSWM_COCOA:
      return reinterpret_cast<std::uintptr_t>(info.info.cocoa.window);
#endif
    default:
      return 0;
  }
}

}  // namespace ulmix::sdlui
