#include "app/speaker_mark.h"

#include <algorithm>
#include <cmath>

#include "app/text_scale.h"
#include "game/settings.h"

namespace app {
namespace {

// The mark's unit at the text scale 1, in pixels.
constexpr float kUnit = 2;
// In units: the box around the mark is as wide and high as this, the mark inside it
// kPadding from its edges.
constexpr float kBoxWidth = 38, kBoxHeight = 16, kPadding = 2;
constexpr float kBarsLeft = 15;
constexpr ulmix::Color kBox = ulmix::ColorConstant("#2A2A2A");
constexpr ulmix::Color kUnlit = ulmix::ColorConstant("#6A6A6A");

}  // namespace

float VolumeGain(std::int64_t volume) {
  const std::int64_t steps = std::clamp<std::int64_t>(volume, 0, game::kMaxVolume);
  if (steps == 0) return 0;
  return std::pow(10.0f, -3.0f * static_cast<float>(game::kMaxVolume - steps) / 20);
}

geom::RectangleF32 DrawSpeakerMark(ulmix::ui::Renderer& renderer, geom::RectangleF32 window,
                                   std::int64_t volume, bool muted,
                                   const ulmix::ui::Palette& palette) {
  const float u = std::max(1.0f, std::round(kUnit * WindowTextScale(window.Dx(), window.Dy())));
  const float left = window.Min.X + u * kPadding;
  const float top = window.Max.Y - u * (kPadding + kBoxHeight);
  // A rectangle in units from the box's top-left.
  auto fill = [&](float x0, float y0, float x1, float y1, ulmix::Color colour) {
    renderer.FillRectangle(geom::RectF32(left + u * x0, top + u * y0, left + u * x1, top + u * y1),
                           colour);
  };
  fill(0, 0, kBoxWidth, kBoxHeight, kBox);
  // The speaker's body, and its cone widening to the right.
  const float mark = kPadding;
  fill(mark, mark + 4, mark + 3, mark + 8, palette.Text);
  for (float column = 0; column < 4; ++column) {
    fill(mark + 3 + column, mark + 3 - column, mark + 4 + column, mark + 9 + column, palette.Text);
  }
  if (muted) {
    for (float i = 0; i < 5; ++i) {
      fill(mark + 8 + i, mark + 4 + i, mark + 9 + i, mark + 5 + i, palette.TextNegative);
      fill(mark + 12 - i, mark + 4 + i, mark + 13 - i, mark + 5 + i, palette.TextNegative);
    }
  }
  const std::int64_t lit = std::clamp<std::int64_t>(volume, 0, game::kMaxVolume);
  for (std::int64_t bar = 0; bar < game::kMaxVolume; ++bar) {
    const float x = mark + kBarsLeft + 2 * static_cast<float>(bar);
    const float height = 3 + static_cast<float>(bar);
    fill(x, mark + 12 - height, x + 1, mark + 12, bar < lit ? palette.Text : kUnlit);
  }
  return geom::RectF32(left, top, left + u * kBoxWidth, top + u * kBoxHeight);
}

}  // namespace app
