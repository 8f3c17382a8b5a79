#pragma once

#include <array>
#include <utility>

#include "ulmix/ui/events.h"

namespace ulmix::ui {

// Four keys laid out like the arrow keys, in the order up, left, down, right.
using DirectionKeys = std::array<Key, 4>;

inline constexpr DirectionKeys kArrowKeys{Key::Up, Key::Left, Key::Down, Key::Right};

// A direction pushed on a gamepad, once per push. It is a press of the arrow key of that
// direction, so whatever moves with the arrows moves with the pad as it is; a screen whose
// own keys lie like the arrows (W A S D) takes its key from KeyIn instead.
inline KeyDownEvent PadPress(double stamp, PadDirection direction, KeyModifier modifiers) {
  KeyDownEvent press(stamp, kArrowKeys[std::to_underlying(direction)], modifiers);
  press.Pad = direction;
  return press;
}

// The key a press stands for on a screen whose direction keys are `keys`: for a pad
// direction the key of that direction among them, for any other press its own key.
inline Key KeyIn(const KeyDownEvent& press, const DirectionKeys& keys) {
  if (press.Pad) return keys[std::to_underlying(*press.Pad)];
  return press.Key;
}

}  // namespace ulmix::ui
