#pragma once

#include <SDL.h>

#include <optional>

#include "geom/point.h"

namespace ulmix::sdlui {

// The size the window system gives the window, asked of it directly: SDL reports the size
// it asked for, also where nobody granted it (fullscreen without a window manager leaves
// an X window as it was). None where the window system cannot be asked (SDL's dummy and
// offscreen drivers).
std::optional<geom::Point> ShownSize(SDL_Window* window);

}  // namespace ulmix::sdlui
