#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"

namespace app {

// The name the help is registered under on the overlay stack.
inline constexpr std::string_view kHelpOverlayName = "help";

// One line of the help's table: a key or a happening, and what it does. `Icon` names the
// strip whose first frame stands before it, if any.
struct HelpLine {
  std::string Key;
  std::string Meaning;
  std::string Icon = {};
};

// The rules first (what a star, a heart, a step and the monsters do to the score and the
// lives), then a blank line, the keys, another blank line and the gamepad's buttons.
const std::vector<HelpLine>& HelpLines();

// The keys and rules over the whole window, on a dark veil: the four step keys as the
// diagonal steps they make around the gnome, the rule of the holes with a picture, then the
// table of HelpLines and, at the bottom, how to close it. Any key pressed (not one the
// keyboard repeats) or a click closes it; while it shows, no key and no click reaches the
// screen under it. The level under it holds still (LevelController::IsHeld).
//
// Laid out anew every frame for the window: the pictures scale with the window as the
// level's tiles do. What is not registered (a font, a texture) is left out.
class HelpOverlay final : public ulmix::ui::ControlBase {
 public:
  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;
  void Render(ulmix::ui::Context& ctx) override;
};

// The texts of the help besides its table, from the top down.
inline constexpr std::string_view kHelpTitle = "KEYS AND RULES";
inline constexpr std::string_view kHelpSteps[] = {"W up-left, D up-right,",
                                                  "A down-left, S down-right."};
inline constexpr std::string_view kHelpHoles[] = {"Into a hole only upwards,",
                                                  "out of a hole only downwards."};
inline constexpr std::string_view kHelpClose = "Press any key to close.";

}  // namespace app
