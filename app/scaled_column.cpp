#include "app/scaled_column.h"

#include <algorithm>
#include <utility>

#include "app/text_scale.h"
#include "geom/scalar.h"
#include "ulmix/ui/fonts.h"

namespace app {
namespace {

// Fonts come in whole points and wrapped lines in whole words, so a column made smaller by
// its overflow may still be a little too large: a few more tries, each aiming lower.
constexpr int kFitTries = 6;
constexpr float kAimBelow = 0.98f;

float Ratio(float desired, float available) {
  if (geom::IsNaN32(desired)) return 0;
  return available > 0 ? desired / available : desired > 0 ? 2.0f : 0.0f;
}

}  // namespace

void ScaledColumn::ScaleText(std::shared_ptr<ulmix::ui::Label> text) {
  std::string font = text->Font.Name;
  texts_.push_back({std::move(text), std::move(font)});
}

geom::PointF32 ScaledColumn::DesiredSize(ulmix::ui::Context& ctx, geom::PointF32 size) {
  if (size != scaledFor_) {
    scaledFor_ = size;
    float scale = WindowTextScale(size.X, size.Y);
    for (int tries = 0; tries < kFitTries; ++tries) {
      Apply(ctx, scale);
      const float over = Overflow(ctx, size, StackPanel::DesiredSize(ctx, size));
      if (!(over > 1)) break;
      scale *= kAimBelow / over;
    }
  }
  return StackPanel::DesiredSize(ctx, size);
}

void ScaledColumn::ScaleOthers(float) {}

float ScaledColumn::Overflow(ulmix::ui::Context&, geom::PointF32 size, geom::PointF32 desired) {
  return std::max(Ratio(desired.X, size.X), Ratio(desired.Y, size.Y));
}

void ScaledColumn::Apply(ulmix::ui::Context& ctx, float scale) {
  scale_ = scale;
  for (ScaledText& t : texts_) {
    // A text without a font of its own is in the style's default font.
    if (t.Font.empty()) t.Font = t.Text->FontName(ctx);
    t.Text->Font.Name = ctx.Fonts().ScaledName(t.Font, scale);
  }
  ScaleOthers(scale);
}

}  // namespace app
