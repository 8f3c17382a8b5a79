#pragma once

#include <array>

#include "ulmix/animation.h"
#include "ulmix/clock.h"
#include "ulmix/ui/control.h"
#include "ulmix/ui/events.h"

namespace ulmix::ui {
class Context;
class Font;
}  // namespace ulmix::ui

namespace ulmix::play {

// An overlay that shows "FPS: <n>", the number of frames rendered during the last second,
// with a one-pixel shadow, in a top corner or at the top centre of the window. Frames are
// counted in a ring of 20 ms slots: the count is that of the 50 most recently completed
// slots, and a slot 51 slots old leaves the count as a new one begins.
class FPS final : public ui::ControlBase {
 public:
  explicit FPS(const Clock& clock = SystemClock());

  // Where the text goes: left, centre or right; any other value draws nothing.
  ui::HorizontalAlignment Align = ui::HorizontalAlignment::Left;

  // Starts counting from zero (the slot clock starts afresh unless it still runs).
  void Shown() override;
  // Stops the slot clock; nothing is counted while hidden.
  void Hidden() override;
  // Counts this frame and draws the count of the last second; asks for the next frame, so
  // that the count goes on while shown (it counts the frames the loop really draws).
  void Render(ui::Context& ctx) override;

 private:
  static constexpr int kSlots = 51;

  void AdvanceSlots(std::int64_t completed);
  // The font registered as "debug", else the one registered as "default".
  ui::Font* Font(ui::Context& ctx) const;

  Animation update_;
  int i_ = 0;
  std::array<int, kSlots> frames_{};
  int total_ = 0;
};

}  // namespace ulmix::play
