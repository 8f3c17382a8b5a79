#pragma once

#include <cstdint>
#include <optional>

#include "ulmix/ui/pad_direction.h"

namespace ulmix::sdlui {

// Turns the positions of a gamepad's stick into single pushes, as a key press is one step:
// one push when the stick leaves the dead zone towards a direction (the axis it leans on
// most), none while it is held there or drifts, and the next one only after it has come
// back towards the middle.
class StickPushes {
 public:
  enum class Axis { X, Y };

  // The push, if any, of the axis moving to `value` (-32768 .. 32767, negative is left
  // or up).
  std::optional<ui::PadDirection> Move(Axis axis, std::int16_t value);

  // Beyond this the stick pushes; a push held lasts until the stick is back below
  // kReleased in its direction, so a stick trembling at the edge does not push again.
  static constexpr int kPushed = 16000;
  static constexpr int kReleased = 8000;

 private:
  int Towards(ui::PadDirection direction) const;

  int x_ = 0;
  int y_ = 0;
  std::optional<ui::PadDirection> held_;
};

}  // namespace ulmix::sdlui
