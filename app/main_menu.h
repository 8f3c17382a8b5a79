#pragma once

#include "app/scaled_column.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"

namespace app {

class AppContext;

// The main menu's column: the title, a blank line and the menu, scaled with the window.
// Escape ends the game.
class MainMenu final : public ScaledColumn {
 public:
  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;
};

// A fresh main menu, centred in the window, with "Play" active: "Info", "Play", "Credits"
// and "Quit" under the title "HEXALOO".
ulmix::ui::ControlPtr NewMainMenu(AppContext& app, ulmix::ui::Context& ctx);

}  // namespace app
