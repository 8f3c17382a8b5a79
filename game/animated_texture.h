#pragma once

#include <vector>

#include "geom/point.h"
#include "geom/rectangle.h"

namespace ulmix::ui {
class Renderer;
class Texture;
}  // namespace ulmix::ui

namespace game {

// A strip: one texture holding the frames of an animation side by side.
struct AnimatedTexture {
  ulmix::ui::Texture* Texture = nullptr;  // not owned
  // The source rectangle of each frame in texture pixels, frame 0 first.
  std::vector<geom::RectangleF32> Frames;

  // `n` frames dividing the texture's width equally, each the full height.
  static AnimatedTexture EqualFrames(ulmix::ui::Texture& texture, int n);
  // Square frames as high as the texture from the left edge, as many as start inside it.
  static AnimatedTexture SquareFrames(ulmix::ui::Texture& texture);

  // Draws frame `frame` (a valid index) at its own size with its top-left at `position`.
  void Draw(ulmix::ui::Renderer& renderer, int frame, geom::PointF32 position) const;
};

}  // namespace game
