#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "geom/point.h"
#include "geom/rectangle.h"
#include "ulmix/color.h"
#include "ulmix/ui/texture.h"

namespace ulmix::ui {
class Renderer;
}  // namespace ulmix::ui

namespace app {

// What the level's field of cubes and holes looks like: a frame paints the picture anew
// only when one of these differs from the last painting.
struct FieldLook {
  // The window's size, which sets the scale and the layout.
  geom::PointF32 Window;
  // The part of the window the field covers, in whole pixels: what the picture holds.
  geom::RectangleF32 Area;
  geom::Rectangle Bounds;
  // The scaled cube and hole textures (Texture::Id, 0 for none).
  std::uint64_t Cube = 0;
  std::uint64_t Hole = 0;
  // The star's and the heart's strips (Texture::Id, 0 for none).
  std::uint64_t Star = 0;
  std::uint64_t Heart = 0;
  ulmix::Color Background;
  // Every tile in drawing order, and whether it is a hole.
  std::vector<std::pair<geom::Point, bool>> Tiles;

  friend bool operator==(const FieldLook&, const FieldLook&) = default;
};

// The frames of the star and the heart on one tile, as painted; -1 for none there.
struct SpriteLook {
  int Star = -1;
  int Heart = -1;

  friend bool operator==(const SpriteLook&, const SpriteLook&) = default;
};

// The field with its stars and hearts painted into a target texture as large as the part
// of the window it covers, so that a frame copies it in one draw instead of blending every
// tile again; only the tiles whose sprites show another frame are painted again.
class FieldPicture {
 public:
  FieldPicture() = default;
  FieldPicture(const FieldPicture&) = delete;
  FieldPicture& operator=(const FieldPicture&) = delete;
  ~FieldPicture();

  // The picture of `look` with the sprites `sprites` (one for each of look.Tiles, in their
  // order), to be drawn at look.Area.Min. When the look differs from the one painted last,
  // `paint` paints it all anew; otherwise `Repaint(i)` paints again around each tile i
  // whose sprites differ. Both paint into the texture, which is the renderer's target
  // meanwhile, its top-left pixel standing for look.Area.Min. Null when the area is empty or
  // the renderer cannot make a target texture.
  ulmix::ui::Texture* Of(ulmix::ui::Renderer& renderer, FieldLook look,
                         std::vector<SpriteLook> sprites, const std::function<void()>& paint,
                         const std::function<void(std::size_t tile)>& repaint);
  // Draws the picture Of gave last at its place, in one opaque copy.
  void Draw(ulmix::ui::Renderer& renderer) const;
  // Paints the whole pixels of `region` as the background with the picture drawn over it
  // gives them: the picture's own inside its area, the background's outside.
  void Restore(ulmix::ui::Renderer& renderer, const geom::RectangleF32& region) const;

 private:
  std::unique_ptr<ulmix::ui::Texture> texture_;
  FieldLook look_;
  std::vector<SpriteLook> sprites_;
};

}  // namespace app
