#pragma once

#include "app/scaled_column.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"

namespace app {

class AppContext;

// The main menu's column: the title "HEXALOO", a blank line and the menu, "Info", "Play",
// "Credits" and "Quit" with "Play" active, scaled with the window. Escape ends the game.
class MainMenu final : public ScaledColumn {
 public:
  MainMenu(AppContext& app, ulmix::ui::Context& ctx);

  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;
};

}  // namespace app
