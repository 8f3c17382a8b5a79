/*
 * Turns a tile's side into a text scale, and a window's size into one through the level's layout.
 */
#include "app/text_scale.h"

#include <algorithm>

#include "app/level_layout.h"
#include "game/level.h"

namespace app {
namespace {

constexpr float kStartTileSize = 63;
constexpr float kSmallest = 0.25f;
constexpr float kLargest = 4;

}  // namespace

float TextScale(float tileSize) {
  // 126 pixels give 2; below 15.75 or above 252 the limits hold.
  return std::clamp(tileSize / kStartTileSize, kSmallest, kLargest);
}

float WindowTextScale(float width, float height) {
  static const geom::Rectangle kField = game::Level().Bounds;
  return TextScale(LevelLayout(width, height, kField).Size);
}

}  // namespace app
