#pragma once

#include "ulmix/ui/context.h"

namespace app {

class levelController;

// Draws the level screen of `level` into its bounds: the field row by row from the top, the
// stars and hearts on it, the gnome, the monsters, the score panel and, once the level has
// ended, the veil with its headline. Changes nothing of the level; sprite clocks are made on
// first sight of a position. A texture or font that is not registered draws nothing.
//
// The field comes from the controller's cached picture of the cubes and holes, redrawn only
// when the window size, a tile, the cube textures or the background changed, with every
// star and heart repainted over it in its own region; `everyTile` draws every tile anew
// instead, pixel for pixel the same picture. The debug display, whose step counts change
// with every step, always draws every tile.
enum class fieldDrawing { cached, everyTile };
void renderLevelView(ulmix::ui::Context& ctx, levelController& level,
                     fieldDrawing drawing = fieldDrawing::cached);

}  // namespace app
