#pragma once

#include <string>

#include "geom/rectangle.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"
#include "ulmix/ui/stack_panel.h"

namespace ulmix::ui {
class Texture;
}

namespace app {

class AppContext;

// The first frame of an animation strip scaled by kIconScale: the strips hold square
// frames of 128 pixels side by side.
inline constexpr float kIconScale = 0.36f;
inline constexpr geom::RectangleF32 kIconFrame{{0, 0}, {46.08f, 46.08f}};

// One row of the info screen's legend: a still picture, ending at 30 % of the row's
// width, and its explanation beside it in the "score" font.
class InfoLegend final : public ulmix::ui::ControlBase {
 public:
  InfoLegend(ulmix::ui::Texture* icon, std::string description)
      : Icon(icon), Description(std::move(description)) {}

  ulmix::ui::Texture* Icon;  // not owned; null draws no picture
  std::string Description;

  // Any width, 51.2 pixels high.
  geom::PointF32 DesiredSize(ulmix::ui::Context& ctx, geom::PointF32 size) override;
  void Render(ulmix::ui::Context& ctx) override;
};

// The info screen's column: title, explanation and legend. Escape or Enter returns to the
// main menu; the children see no events.
class Info final : public ulmix::ui::StackPanel {
 public:
  explicit Info(AppContext& app) : app_(app) {}

  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;

 private:
  AppContext& app_;
};

// The game's explanation shown on the info screen.
extern const char* const kInfoText;

// A fresh info screen, centred in the window.
ulmix::ui::ControlPtr NewInfo(AppContext& app, ulmix::ui::Context& ctx);

}  // namespace app
