#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scaled_column.h"
#include "geom/rectangle.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"

namespace app {

class AppContext;

// The first frame of an animation strip scaled by kIconScale: the strips hold square
// frames of 128 pixels side by side.
inline constexpr float kIconScale = 0.36f;
inline constexpr geom::RectangleF32 kIconFrame{{0, 0}, {46.08f, 46.08f}};

// One row of the info screen's legend: a still picture, ending at 30 % of the row's
// width, and its explanation beside it in the "score" font; all of it Scale times as large
// as at the start. A monster's picture carries the mark of its kind while ShowMark is set.
class InfoLegend final : public ulmix::ui::ControlBase {
 public:
  InfoLegend(std::string icon, std::string description, std::string mark = {})
      : Icon(std::move(icon)), Description(std::move(description)), Mark(std::move(mark)) {}

  // The animation strip shown; a name without a texture draws no picture.
  std::string Icon;
  std::string Description;
  // The sign drawn over the picture; none for a row without one.
  std::string Mark;
  bool ShowMark = false;
  float Scale = 1;

  // Any width, 51.2 pixels high at scale 1.
  geom::PointF32 DesiredSize(ulmix::ui::Context& ctx, geom::PointF32 size) override;
  void Render(ulmix::ui::Context& ctx) override;
  // The narrowest row the description fits in beside its picture.
  float NeededWidth(ulmix::ui::Context& ctx) const;
};

// The info screen's column: title, explanation, legend and where the help is, scaled with
// the window and smaller where it would not fit it whole. Escape or Enter returns to the
// main menu; the children see no events. The legend's monsters carry their marks while the
// application's Markers is set.
class Info final : public ScaledColumn {
 public:
  explicit Info(AppContext& app);

  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;
  void Render(ulmix::ui::Context& ctx) override;
  void AddLegendRow(std::shared_ptr<InfoLegend> row);

 protected:
  void ScaleOthers(float scale) override;
  // Also too large where a description would reach past the window's edge.
  float Overflow(ulmix::ui::Context& ctx, geom::PointF32 size, geom::PointF32 desired) override;

 private:
  AppContext& app_;
  std::vector<std::shared_ptr<InfoLegend>> rows_;
};

// The game's explanation shown on the info screen.
extern const char* const kInfoText;
// The line under the legend.
inline constexpr const char* kInfoHelpLine = "Press [F1] for the keys and rules.";

}  // namespace app
