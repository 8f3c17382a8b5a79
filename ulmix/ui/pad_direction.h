#pragma once

#include <array>

#include "ulmix/ui/events.h"

namespace ulmix::ui {

// The four directions of a gamepad's d-pad and stick.
enum PadDirection : int {
  PadUp = 0,
  PadLeft = 1,
  PadDown = 2,
  PadRight = 3,
};

// Four keys laid out like the arrow keys, in the order up, left, down, right.
using DirectionKeys = std::array<Key, 4>;

inline constexpr DirectionKeys ArrowKeys{KeyUp, KeyLeft, KeyDown, KeyRight};

// A direction pushed on a gamepad, once per push. It is a press of the arrow key of that
// direction, so whatever moves with the arrows moves with the pad as it is; a screen whose
// own keys lie like the arrows (W A S D) takes its key from KeyIn instead.
struct PadDirectionEvent : KeyDownEvent {
  PadDirection Direction = PadUp;

  PadDirectionEvent(double stamp, PadDirection direction, KeyModifier modifiers)
      : KeyDownEvent(stamp, ArrowKeys[direction], modifiers), Direction(direction) {}
};

// The key a press stands for on a screen whose direction keys are `keys`: for a pad
// direction the key of that direction among them, for any other press its own key.
inline Key KeyIn(const KeyDownEvent& press, const DirectionKeys& keys) {
  if (const auto* pad = dynamic_cast<const PadDirectionEvent*>(&press)) return keys[pad->Direction];
  return press.Key;
}

}  // namespace ulmix::ui
