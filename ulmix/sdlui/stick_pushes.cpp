/*
 * Remembers the last value of both axes and at most one held direction, which blocks further
 * pushes until the stick falls below kReleased along it.
 */
#include "ulmix/sdlui/stick_pushes.h"

#include <algorithm>
#include <cstdlib>

namespace ulmix::sdlui {

std::optional<ui::PadDirection> StickPushes::Move(Axis axis, std::int16_t value) {
  (axis == Axis::X ? x_ : y_) = value;
  // Released before looking for a push, so one move can end Up and start Down.
  if (held_ && Towards(*held_) < kReleased) held_.reset();
  if (held_ || std::max(std::abs(x_), std::abs(y_)) < kPushed) return std::nullopt;
  if (std::abs(x_) > std::abs(y_)) {
    held_ = x_ < 0 ? ui::PadDirection::Left : ui::PadDirection::Right;
  } else {
    held_ = y_ < 0 ? ui::PadDirection::Up : ui::PadDirection::Down;
  }
  return held_;
}

// Negative when the stick leans the other way.
int StickPushes::Towards(ui::PadDirection direction) const {
  switch (direction) {
    case ui::PadDirection::Up:
      return -y_;
    case ui::PadDirection::Down:
      return y_;
    case ui::PadDirection::Left:
      return -x_;
    case ui::PadDirection::Right:
      return x_;
  }
  return 0;
}

}  // namespace ulmix::sdlui
