#pragma once

#include <SDL.h>

#include <optional>

namespace ulmix::sdlui {

// SDL's window coordinate for a stored position: truncated, or nothing when it is not a
// finite number within int (converting it would be undefined).
std::optional<int> WindowCoordinate(float stored);

// Where a window of the size is opened when asked for (x, y): there when any part of it
// lies on a display (SDL's display bounds; SDL must be started), else wherever the system
// puts a new window, so that a position stored for a screen that is gone, or garbage,
// cannot hide the window on every start.
SDL_Point WindowPlace(int x, int y, int width, int height);

}  // namespace ulmix::sdlui
