/*
 * Limits colour channels to their range and converts them to 16 bits.
 */
#include "game/tile_color.h"

#include <algorithm>
#include <cmath>

namespace game {

ColorF Clamped(ColorF c) {
  return ColorF{std::clamp(c.R, 0.0, 1.0), std::clamp(c.G, 0.0, 1.0), std::clamp(c.B, 0.0, 1.0)};
}

std::uint16_t CanvasChannel(double v) {
  // Adding a half before the floor rounds to the nearest step.
  return static_cast<std::uint16_t>(std::floor(v * 65535 + 0.5));
}

}  // namespace game
