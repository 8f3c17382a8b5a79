/*
 * Cuts a strip texture into source rectangles and draws one of them by its index. The rectangles
 * are computed once from the texture's size, and only a pointer to the texture is kept, so it must
 * outlive the AnimatedTexture.
 */
#include "game/animated_texture.h"

#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace game {

void AnimatedTexture::Draw(ulmix::ui::Renderer& renderer, int frame,
                           geom::PointF32 position) const {
  renderer.DrawTexturePointOptions(*Texture, position, ulmix::ui::DrawOptions{Frames[frame], {}});
}

AnimatedTexture AnimatedTexture::EqualFrames(ulmix::ui::Texture& texture, int n) {
  auto width = static_cast<float>(texture.Width());
  auto height = static_cast<float>(texture.Height());
  AnimatedTexture animated{&texture, {}};
  for (int i = 0; i < n; ++i) {
    animated.Frames.push_back(
        geom::RectF32(static_cast<float>(i) * width / static_cast<float>(n), 0,
                      static_cast<float>(i + 1) * width / static_cast<float>(n), height));
  }
  return animated;
}

AnimatedTexture AnimatedTexture::SquareFrames(ulmix::ui::Texture& texture) {
  auto width = static_cast<float>(texture.Width());
  auto side = static_cast<float>(texture.Height());
  AnimatedTexture animated{&texture, {}};
  // With a height of 0 every frame would start at 0, and the loop below would never end.
  if (side <= 0) return animated;
  // A 300 x 128 texture gives frames starting at 0, 128 and 256; the next would start at 384,
  // outside it.
  for (int k = 0; static_cast<float>(k) * side < width; ++k) {
    animated.Frames.push_back(
        geom::RectF32(static_cast<float>(k) * side, 0, static_cast<float>(k + 1) * side, side));
  }
  return animated;
}

}  // namespace game
