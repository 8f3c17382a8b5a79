#include "app/field_picture.h"

#include <algorithm>

#include "ulmix/ui/draw_options.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace app {
namespace {

// The pixels both share; Min is not before Max on either axis when none.
geom::RectangleF32 Intersection(const geom::RectangleF32& a, const geom::RectangleF32& b) {
  const float left = std::max(a.Min.X, b.Min.X), top = std::max(a.Min.Y, b.Min.Y);
  return geom::RectangleF32{
      {left, top},
      {std::max(left, std::min(a.Max.X, b.Max.X)), std::max(top, std::min(a.Max.Y, b.Max.Y))}};
}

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
  if (texture_ && look == look_ && sprites.size() == sprites_.size()) {
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      if (sprites[i] != sprites_[i]) changed.push_back(i);
    }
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
  if (texture_ && (texture_->Width() != width || texture_->Height() != height)) {
    texture_.reset();
  }
  if (!texture_) {
    auto made = renderer.CreateTextureTarget(look.Area.Dx(), look.Area.Dy());
    if (!made) return nullptr;
    texture_ = std::move(*made);
  }
  renderer.DrawInto(*texture_, paint);
  look_ = std::move(look);
  sprites_ = std::move(sprites);
  return texture_.get();
}

void FieldPicture::Draw(ulmix::ui::Renderer& renderer) const {
  if (texture_) renderer.DrawTexturePointOptions(*texture_, look_.Area.Min, Opaque());
}

void FieldPicture::Restore(ulmix::ui::Renderer& renderer, const geom::RectangleF32& region) const {
  const geom::RectangleF32 inside =
      texture_ ? Intersection(region, look_.Area) : geom::RectangleF32{region.Min, region.Min};
  if (inside != region) renderer.FillRectangle(region, look_.Background);
  if (inside.Dx() <= 0 || inside.Dy() <= 0) return;
  ulmix::ui::DrawOptions part = Opaque();
  const geom::PointF32 at = look_.Area.Min;
  part.Source = geom::RectF32(inside.Min.X - at.X, inside.Min.Y - at.Y, inside.Max.X - at.X,
                              inside.Max.Y - at.Y);
  renderer.DrawTexturePointOptions(*texture_, inside.Min, part);
}

}  // namespace app
