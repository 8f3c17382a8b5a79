#include "ulmix/play/fps.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "ulmix/ui/context.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"

namespace ulmix::play {
namespace {

constexpr auto kSlotLength = std::chrono::milliseconds(20);

std::string FpsText(int total) {
  char text[32];
  std::snprintf(text, sizeof text, "FPS: %d", total);
  return text;
}

}  // namespace

FPS::FPS(const Clock& clock) : update_(kSlotLength, clock) {}

void FPS::Shown() {
  update_.Start();
  i_ = 0;
  frames_.fill(0);
  total_ = 0;
}

void FPS::Hidden() {
  update_.Pause();
}

// The slot just completed joins the count; the one completed 51 slots ago leaves it and
// is reused as the new current slot. After a stall of 51 slots or more every slot is empty.
void FPS::AdvanceSlots(std::int64_t completed) {
  for (std::int64_t n = 0; n < completed; ++n) {
    total_ += frames_[i_];
    i_ = (i_ + 1) % kSlots;
    total_ -= frames_[i_];
    frames_[i_] = 0;
  }
}

void FPS::Render(ui::Context& ctx) {
  AdvanceSlots(update_.AnimateDelta().Steps);
  ++frames_[i_];
  // A rate is only worth showing while frames keep coming.
  ctx.Animate();

  ui::Font* font = this->Font(ctx);
  if (font == nullptr) return;
  ui::Renderer& renderer = ctx.Renderer();
  const ui::Palette& palette = ctx.Style().Palette;
  const std::string text = FpsText(total_);
  const float width = static_cast<float>(renderer.Size().X);
  switch (Align) {
    case ui::HorizontalAlignment::Left:
      renderer.Text(*font, {5, 5}, palette.Background, text);
      renderer.Text(*font, {4, 4}, palette.Text, text);
      break;
    case ui::HorizontalAlignment::Center:
      renderer.TextAlign(*font, {0.5f * width, 5}, palette.Background, text, Align);
      renderer.TextAlign(*font, {0.5f * width + 1, 4}, palette.Text, text, Align);
      break;
    case ui::HorizontalAlignment::Right:
      renderer.TextAlign(*font, {width - 5, 5}, palette.Background, text, Align);
      renderer.TextAlign(*font, {width - 4, 4}, palette.Text, text, Align);
      break;
    default:
      break;
  }
}

ui::Font* FPS::Font(ui::Context& ctx) const {
  ui::Fonts& fonts = ctx.Fonts();
  if (ui::Font* debug = fonts.Font("debug")) return debug;
  return fonts.Font("default");
}

}  // namespace ulmix::play
