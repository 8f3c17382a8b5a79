#include "ulmix/sdlui/stick_pushes.h"

#include <algorithm>
#include <cstdlib>

namespace ulmix::sdlui {

std::optional<ui::PadDirection> StickPushes::Move(Axis axis, std::int16_t value) {
  (axis == Axis::X ? x_ : y_) = value;
  if (held_ && towards(*held_) < kReleased) held_.reset();
  if (held_ || std::max(std::abs(x_), std::abs(y_)) < kPushed) return std::nullopt;
  if (std::abs(x_) > std::abs(y_)) {
    held_ = x_ < 0 ? ui::PadLeft : ui::PadRight;
  } else {
    held_ = y_ < 0 ? ui::PadUp : ui::PadDown;
  }
  return held_;
}

int StickPushes::towards(ui::PadDirection direction) const {
  switch (direction) {
    case ui::PadUp:
      return -y_;
    case ui::PadDown:
      return y_;
    case ui::PadLeft:
      return -x_;
    case ui::PadRight:
      return x_;
  }
  return 0;
}

}  // namespace ulmix::sdlui
