#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ulmix/image.h"

namespace game {

// One of the game's animations: the texture name it is registered under, the path of its
// cached strip, and how the strip is rendered when no cached copy can be read.
struct StripAnimation {
  std::string_view TextureName;
  std::string_view Path;
  ulmix::Image (*Render)();
};

// The star, the heart and the straight-walking, random-walking and chasing monsters, in
// that order.
std::span<const StripAnimation> StripAnimations();

// Renders every strip of StripAnimations(), in that order. Strips are independent and
// draw nothing from the shared random source, so `threads` > 1 renders them side by side.
std::vector<ulmix::Image> RenderStrips(int threads);

}  // namespace game
