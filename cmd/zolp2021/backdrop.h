#pragma once

#include "ulmix/ui/control.h"
#include "zolp2021/settings.h"

namespace app {

// The root control while the game has no screens yet: it clears the window with the
// palette's background and records every window move in the settings, which are stored
// when the game ends.
class Backdrop final : public ulmix::ui::ControlBase {
 public:
  explicit Backdrop(zolp2021::Settings& settings) : settings_(settings) {}

  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;
  void Render(ulmix::ui::Context& ctx) override;

 private:
  zolp2021::Settings& settings_;
};

}  // namespace app
