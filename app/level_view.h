#pragma once

#include <optional>
#include <vector>

#include "app/field_picture.h"
#include "app/text_cache.h"
#include "game/bitmap_font.h"
#include "game/cube_texture.h"
#include "geom/rectangle.h"
#include "ulmix/ui/context.h"

namespace app {

class LevelController;

// How a frame draws the field: from the cached picture of the cubes and holes, redrawn only
// when the window size, a tile, the cube textures or the background changed, with every
// star and heart repainted over it in its own region; or every tile anew, pixel for pixel
// the same picture. The debug display, whose step counts change with every step, always
// draws every tile.
enum class FieldDrawing { Cached, EveryTile };

// Draws the level screen of a level controller into its bounds: the field row by row from
// the top, the stars and hearts on it, the gnome, the monsters, the score panel and, once
// the level has ended or while it is paused, the veil with its headline. It changes nothing
// of the level: it keeps only what drawing needs from one frame to the next, the cube
// textures, the digits of the debug display, the field's picture, the panel's texts and
// what the last frame drew over the picture. A sprite shows the frame of its clock; one
// without a clock, or a texture or font that is not registered, draws nothing.
class LevelView {
 public:
  // Makes the cube and hole of the field's colour and the digits of the debug display (from
  // the font "small", registered at start-up: without it the program ends).
  explicit LevelView(ulmix::ui::Context& ctx);

  void Render(ulmix::ui::Context& ctx, const LevelController& level,
              FieldDrawing drawing = FieldDrawing::Cached);

  // Draws the level's next frame over the last one Render or this drew, which the window
  // still shows pixel for pixel: the field's picture or the background is put back where
  // that frame drew the gnome, the monsters and the panel and where the picture changed
  // since (sprites on another frame or gone, another level), then those are drawn again.
  // Every pixel comes out as the window cleared and Render give it. Draws nothing and
  // answers false where the last frame cannot be drawn over: it had no picture, the debug
  // display or the veil; or where this frame cannot: the picture was painted anew (another
  // window size, a turned tile, a new field), the debug display or the veil is shown.
  bool RenderOverLastFrame(ulmix::ui::Context& ctx, const LevelController& level);

 private:
  // One frame's drawing, with this view's textures and what it kept of the last frame.
  struct Frame;

  game::CubeTexture cubes_;
  game::BitmapFont smallFont_;
  // The field as last drawn, copied by every frame while it still looks the same.
  FieldPicture field_;
  // The panel's lines as last drawn.
  TextCache panelTexts_;
  // The points gained as they rise, as last drawn.
  TextCache effectTexts_;
  // What the last frame drew over the field's picture and the background (the gnome, the
  // monsters and the panel, in whole pixels, one more on every side), so that the next
  // frame can put them back and draw over that one. None when it cannot: that frame had
  // no picture, showed the debug display or the veil.
  std::optional<std::vector<geom::RectangleF32>> drawnOverField_;
};

}  // namespace app
