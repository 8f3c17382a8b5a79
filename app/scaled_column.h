#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ulmix/ui/context.h"
#include "ulmix/ui/label.h"
#include "ulmix/ui/stack_panel.h"

namespace app {

// A column of text that grows and shrinks with the window: each text given to ScaleText is
// drawn in its font scaled by the window's text scale (WindowTextScale), or smaller still
// where the column would not fit the space it is offered at that scale. At 1024 x 768 the
// scale is 1 and the column is a plain vertical StackPanel.
class ScaledColumn : public ulmix::ui::StackPanel {
 public:
  // The text, a child or further down, is scaled with the column from the font it names now.
  void ScaleText(std::shared_ptr<ulmix::ui::Label> text);

  // Chooses the scale for `size` (kept while the size stays), then as a StackPanel.
  geom::PointF32 DesiredSize(ulmix::ui::Context& ctx, geom::PointF32 size) override;

  // The scale chosen last; 1 before the first DesiredSize.
  float Scale() const { return scale_; }

 protected:
  // Gives the column's other parts (pictures, rows) the scale; nothing by default.
  virtual void ScaleOthers(float scale);
  // How many times too large for `size` the column is at its scale, whose desired size is
  // `desired`: at most 1 where it fits. By default the larger of the two ratios, an axis
  // without a preference (NaN) fitting any size.
  virtual float Overflow(ulmix::ui::Context& ctx, geom::PointF32 size, geom::PointF32 desired);

 private:
  struct ScaledText {
    std::shared_ptr<ulmix::ui::Label> Text;
    std::string Font;
  };

  void Apply(ulmix::ui::Context& ctx, float scale);

  std::vector<ScaledText> texts_;
  float scale_ = 1;
  geom::PointF32 scaledFor_{-1, -1};
};

}  // namespace app
