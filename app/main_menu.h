#pragma once

#include <string>

#include "app/scaled_column.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"

namespace app {

class AppContext;

// The main menu's column: the title "HEXALOO", a blank line and the menu, "Info", "Play",
// "Credits" and "Quit" with "Play" active, scaled with the window, and under it the best
// score kept ("Best: 1234"; nothing while none is). Escape ends the game.
class MainMenu final : public ScaledColumn {
 public:
  MainMenu(AppContext& app, ulmix::ui::Context& ctx);

  // Drawn centred half a line below the column in the font "small", scaled with the
  // column, when not empty; it takes no room in the column, so the buttons stand where
  // they stand without it.
  std::string Footnote;

  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;
  void Render(ulmix::ui::Context& ctx) override;
};

}  // namespace app
