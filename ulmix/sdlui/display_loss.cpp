#include "ulmix/sdlui/display_loss.h"

#include <SDL.h>
#include <dlfcn.h>

#include <string>
#include <string_view>

#include "ulmix/log.h"

namespace ulmix::sdlui {
namespace {

// Xlib's own signatures, with its Display as an opaque pointer: SDL loads Xlib itself, and
// the game does not link it.
using IOErrorHandler = int (*)(void* display);
using SetIOErrorHandler = IOErrorHandler (*)(IOErrorHandler handler);
using DisplayString = char* (*)(void* display);

DisplayString displayString = nullptr;

// Xlib calls it once the connection is lost; it must not return.
int EndOnDisplayLoss(void* display) {
  const char* name = displayString != nullptr ? displayString(display) : nullptr;
  Fatal(std::string("the display ") + (name != nullptr ? name : "") + " went away");
}

}  // namespace

void EndCleanlyWhenTheDisplayGoes() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::string_view(driver) != "x11") return;
  void* xlib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (xlib == nullptr) return;
  // dlsym's result is an object pointer that holds a function, as POSIX allows.
  auto setHandler = reinterpret_cast<SetIOErrorHandler>(::dlsym(xlib, "XSetIOErrorHandler"));
  displayString = reinterpret_cast<DisplayString>(::dlsym(xlib, "XDisplayString"));
  if (setHandler != nullptr) setHandler(&EndOnDisplayLoss);
  // SDL keeps Xlib loaded for as long as its video runs.
  ::dlclose(xlib);
}

}  // namespace ulmix::sdlui
