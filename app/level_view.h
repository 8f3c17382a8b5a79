#pragma once

#include "ulmix/ui/context.h"

namespace app {

class LevelController;

// Draws the level screen of `level` into its bounds: the field row by row from the top, the
// stars and hearts on it, the gnome, the monsters, the score panel and, once the level has
// ended, the veil with its headline. Changes nothing of the level; sprite clocks are made on
// first sight of a position. A texture or font that is not registered draws nothing.
//
// The field comes from the controller's cached picture of the cubes and holes, redrawn only
// when the window size, a tile, the cube textures or the background changed, with every
// star and heart repainted over it in its own region; `EveryTile` draws every tile anew
// instead, pixel for pixel the same picture. The debug display, whose step counts change
// with every step, always draws every tile.
enum class FieldDrawing { Cached, EveryTile };
void RenderLevelView(ulmix::ui::Context& ctx, LevelController& level,
                     FieldDrawing drawing = FieldDrawing::Cached);

// Draws the level's next frame over the last one RenderLevelView or this drew, which the
// window still shows pixel for pixel: the field's picture or the background is put back
// where that frame drew the gnome, the monsters and the panel and where the picture changed
// since (sprites on another frame or gone), then those are drawn again. Every pixel comes
// out as the window cleared and RenderLevelView give it. Draws nothing and answers false
// where the last frame cannot be drawn over: it had no picture, the debug display or the
// veil; or where this frame cannot: the picture was painted anew (another window size, a
// turned tile, a new level), the debug display or the veil is shown.
bool RenderLevelViewOverLastFrame(ulmix::ui::Context& ctx, LevelController& level);

}  // namespace app
