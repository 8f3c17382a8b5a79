#pragma once

#include <SDL.h>

#include <optional>

#include "geom/point.h"

namespace ulmix::sdlui {

// Where the window system itself has the window: its own top-left corner on the screen
// (inside any frame a window manager puts around it) and its size.
struct SystemWindow {
  geom::Point Corner;
  geom::Point Size;
};

// Asked of the X server, where the window is an X window (SDL's X11 driver, also under
// XWayland); none elsewhere (SDL's dummy and offscreen drivers, Wayland, Windows), where
// SDL's own reports stand. SDL 2.26's X11 driver reports what it asked for or was last
// told, which is not always what the window has:
// - Fullscreen asked for without a window manager leaves the X window as it was, while SDL
//   at once sends SIZE_CHANGED and RESIZED for the display's size and answers
//   SDL_GetWindowSize, SDL_GetRendererOutputSize and the window surface with it.
// - Under weston's XWayland the window manager tells every window it stands at (32, 32),
//   wherever the compositor puts it, and tells of no later move; SDL reports that place.
std::optional<SystemWindow> AskWindowSystem(SDL_Window* window);

}  // namespace ulmix::sdlui
