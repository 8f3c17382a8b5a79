/*
 * Keeps the painted field between frames and decides how little of it has to be painted again. Of
 * compares the wanted look and sprites with those stored at the last painting, then returns the
 * texture untouched, repaints single tiles or paints everything. Draw and Restore take both the
 * texture and its place from what Of stored, so Of comes first in a frame.
 */
#include "app/field_picture.h"

#include <algorithm>

#include "ulmix/ui/draw_options.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace app {
namespace {

// Drawn over what is there, the picture's own pixels stand for themselves.
ulmix::ui::DrawOptions Opaque() {
  ulmix::ui::DrawOptions options;
  options.Opaque = true;
  return options;
}

}  // namespace

FieldPicture::~FieldPicture() = default;

ulmix::ui::Texture* FieldPicture::Of(ulmix::ui::Renderer& renderer, FieldLook look,
                                     std::vector<SpriteLook> sprites,
                                     const std::function<void()>& paint,
                                     const std::function<void(std::size_t tile)>& repaint) {
  // The equal count makes the index into sprites_ below valid; a different count leads to a full
  // painting.
  if (texture_ && look == look_ && sprites.size() == sprites_.size()) {
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      if (sprites[i] != sprites_[i]) changed.push_back(i);
    }
    // With nothing changed the renderer's target is not switched at all.
    if (!changed.empty()) {
      renderer.DrawInto(*texture_, [&] {
        for (std::size_t i : changed) repaint(i);
      });
    }
    sprites_ = std::move(sprites);
    return texture_.get();
  }
  const int width = static_cast<int>(look.Area.Dx());
  const int height = static_cast<int>(look.Area.Dy());
  if (width <= 0 || height <= 0) return nullptr;
  // A texture of the right size is reused even for a new look. One of another size is freed before
  // its successor is made.
  if (texture_ && (texture_->Width() != width || texture_->Height() != height)) {
    texture_.reset();
  }
  if (!texture_) {
    auto made = renderer.CreateTextureTarget(look.Area.Dx(), look.Area.Dy());
    if (!made) return nullptr;
    texture_ = std::move(*made);
  }
  renderer.DrawInto(*texture_, paint);
  // Stored only after the painting, so that the next comparison is with what the texture really
  // holds.
  look_ = std::move(look);
  sprites_ = std::move(sprites);
  return texture_.get();
}

void FieldPicture::Draw(ulmix::ui::Renderer& renderer) const {
  if (texture_) renderer.DrawTexturePointOptions(*texture_, look_.Area.Min, Opaque());
}

void FieldPicture::Restore(ulmix::ui::Renderer& renderer, const geom::RectangleF32& region) const {
  const geom::RectangleF32 inside =
      texture_ ? region.Intersection(look_.Area) : geom::RectangleF32{region.Min, region.Min};
  // Skipped when the picture covers the whole region, as the opaque copy below replaces every
  // pixel there.
  if (inside != region) renderer.FillRectangle(region, look_.Background);
  // Also covers a missing texture, for which `inside` was made empty, so the dereference below is
  // not reached.
  if (inside.Dx() <= 0 || inside.Dy() <= 0) return;
  ulmix::ui::DrawOptions part = Opaque();
  const geom::PointF32 at = look_.Area.Min;
  // The source counts from the picture's own corner: with the area at (100, 100), a part starting
  // at (100, 120) is read from (0, 20).
  part.Source = inside - at;
  renderer.DrawTexturePointOptions(*texture_, inside.Min, part);
}

}  // namespace app
