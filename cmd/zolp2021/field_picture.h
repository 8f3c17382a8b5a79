#pragma once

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

// What the level's field of cubes and holes looks like: a frame draws it anew only when one
// of these differs from the last drawing.
struct fieldLook {
  // The window's size, which sets the scale and the layout.
  geom::PointF32 Window;
  // The part of the window the field covers, in whole pixels: what the picture holds.
  geom::RectangleF32 Area;
  geom::Rectangle Bounds;
  // The scaled cube and hole textures (Texture::Id, 0 for none).
  std::uint64_t Cube = 0;
  std::uint64_t Hole = 0;
  ulmix::Color Background;
  // Every tile in drawing order, and whether it is a hole.
  std::vector<std::pair<geom::Point, bool>> Tiles;

  friend bool operator==(const fieldLook&, const fieldLook&) = default;
};

// The field drawn once into a target texture as large as the part of the window it
// covers, so that a frame copies it in one draw instead of blending every tile again.
class fieldPicture {
 public:
  fieldPicture() = default;
  fieldPicture(const fieldPicture&) = delete;
  fieldPicture& operator=(const fieldPicture&) = delete;
  ~fieldPicture();

  // The picture of `look`, to be drawn at look.Area.Min. When it differs from the one
  // drawn last, `draw` paints it anew into the texture, which is the renderer's target
  // meanwhile, its top-left pixel standing for look.Area.Min. Null when the area is empty or
  // the renderer cannot make a target texture.
  ulmix::ui::Texture* Of(ulmix::ui::Renderer& renderer, fieldLook look,
                         const std::function<void()>& draw);

 private:
  void release();

  std::unique_ptr<ulmix::ui::Texture> texture_;
  fieldLook look_;
};

}  // namespace app
