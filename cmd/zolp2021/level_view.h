#pragma once

#include "ulmix/ui/context.h"

namespace app {

class levelController;

// Draws the level screen of `level` into its bounds: the field row by row from the top, the
// stars and hearts on it, the gnome, the monsters, the score panel and, once the level has
// ended, the veil with its headline. Changes nothing of the level; sprite clocks are made on
// first sight of a position. A texture or font that is not registered draws nothing.
void renderLevelView(ulmix::ui::Context& ctx, levelController& level);

}  // namespace app
