#pragma once

#include <optional>
#include <variant>

#include "geom/point.h"
#include "geom/rectangle.h"
#include "ulmix/color.h"

namespace ulmix::ui {

// How a texture is drawn, passed by value.
struct DrawOptions {
  // The part of the texture to draw, in texture pixels (normalised, truncated to whole
  // pixels); absent means the whole texture.
  std::optional<geom::RectangleF32> Source;
  // When present the drawn texels' red, green and blue are multiplied by the tint's (alpha
  // unchanged); when absent the texture keeps the colour modulation it last received (none
  // at first).
  OptionalColor Tint;
  // The texels replace what is under them instead of being blended by their alpha: the
  // same picture for a texture that covers (alpha 255 everywhere), only cheaper.
  bool Opaque = false;

  friend bool operator==(const DrawOptions&, const DrawOptions&) = default;
};

// Where a texture is drawn: stretched over a rectangle, or at its own size with its top-left
// corner at a point.
using TextureDestination = std::variant<geom::RectangleF32, geom::PointF32>;

}  // namespace ulmix::ui
