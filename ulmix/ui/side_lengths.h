#pragma once

#include <optional>

#include "geom/rectangle.h"

namespace ulmix::ui {

// One length in pixels.
struct Length {
  float Value = 0;

  // The value of a present length, `fallback` for an absent one.
  static float Zero(const std::optional<Length>& length, float fallback) {
    return length ? length->Value : fallback;
  }

  friend bool operator==(const Length&, const Length&) = default;
};

// A resolved padding: four lengths in the order left, top, right, bottom.
struct Sides {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  // The rectangle shrunk by the four sides; an axis whose two sides do not fit collapses to
  // the single coordinate that divides it in the ratio of the two sides.
  geom::RectangleF32 InsetRect(geom::RectangleF32 rectangle) const;

  friend bool operator==(const Sides&, const Sides&) = default;
};

// A padding whose sides may each be absent; absent sides take a default when resolved.
struct SideLengths {
  std::optional<Length> Left;
  std::optional<Length> Top;
  std::optional<Length> Right;
  std::optional<Length> Bottom;

  Sides Zero(float fallback) const {
    return Sides{Length::Zero(Left, fallback), Length::Zero(Top, fallback),
                 Length::Zero(Right, fallback), Length::Zero(Bottom, fallback)};
  }

  friend bool operator==(const SideLengths&, const SideLengths&) = default;
};

}  // namespace ulmix::ui
