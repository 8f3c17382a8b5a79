/*
 * Checks stored window positions before they reach SDL. WindowCoordinate converts one number or
 * refuses it; WindowPlace compares the window's rectangle with each display and keeps the corner
 * at the first overlap.
 */
#include "ulmix/sdlui/window_place.h"

#include <cmath>
#include <limits>

namespace ulmix::sdlui {

std::optional<int> WindowCoordinate(float stored) {
  // Both bounds are exact floats: -2^31 and 2^31.
  constexpr auto kLowest = static_cast<float>(std::numeric_limits<int>::min());
  // The largest int, 2^31 - 1, has no exact float, so the upper limit is 2^31 and is itself
  // refused.
  constexpr float kBeyond = -kLowest;
  if (!std::isfinite(stored) || stored < kLowest || stored >= kBeyond) return std::nullopt;
  return static_cast<int>(stored);
}

SDL_Point WindowPlace(int x, int y, int width, int height) {
  if (SDL_WINDOWPOS_ISUNDEFINED(x) || SDL_WINDOWPOS_ISUNDEFINED(y)) return {x, y};
  // In 64 bits: a corner far out plus the size may overflow an int.
  const SDL_Rect window{x, y, width, height};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds{};
    // A display whose bounds cannot be read is skipped; the others can still keep the place.
    if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
    // Both comparisons are strict, so touching an edge is no overlap: a window 1024 wide at x =
    // -1024 ends at 0 and misses a display that begins there.
    const bool across =
        static_cast<long long>(
            window.x)<bounds.x + bounds.w&& static_cast<long long>(window.x) + window.w>
            bounds.x;
    const bool down =
        static_cast<long long>(
            window.y)<bounds.y + bounds.h&& static_cast<long long>(window.y) + window.h>
            bounds.y;
    if (across && down) return {x, y};
  }
  return {SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED};
}

}  // namespace ulmix::sdlui
