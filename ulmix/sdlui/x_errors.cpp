// Kept apart from the rest of the back end: the X headers define macros (Status, None,
// Bool) that clash with the library's names.
#include "ulmix/sdlui/x_errors.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xproto.h>

#include <mutex>
#endif

namespace ulmix::sdlui {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

XErrorHandler before = nullptr;

int IgnoreSendToClosedWindow(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return before != nullptr ? before(display, error) : 0;
}

}  // namespace
#endif

void IgnoreEventsSentToClosedWindows() {
#if defined(SDL_VIDEO_DRIVER_X11)
  static std::once_flag once;
  std::call_once(once, [] { before = XSetErrorHandler(&IgnoreSendToClosedWindow); });
#endif
}

}  // namespace ulmix::sdlui
