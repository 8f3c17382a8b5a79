/*
 * Keeps the painted field in a target texture and repaints as little as it can: single tiles when
 * only their sprites changed, everything when the look or the number of sprites differs.
 */
#include "cmd/zolp2021/field_picture.h"

#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace app {

fieldPicture::~fieldPicture() = default;

ulmix::ui::Texture* fieldPicture::Of(ulmix::ui::Renderer& renderer, fieldLook look,
                                     std::vector<spriteLook> sprites,
                                     const std::function<void()>& paint,
                                     const std::function<void(std::size_t tile)>& repaint) {
  if (texture_ && look == look_ && sprites.size() == sprites_.size()) {
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      if (sprites[i] != sprites_[i]) changed.push_back(i);
    }
    if (!changed.empty()) {
      into(renderer, [&] {
        for (std::size_t i : changed) repaint(i);
      });
    }
    sprites_ = std::move(sprites);
    return texture_.get();
  }
  const int width = static_cast<int>(look.Area.Dx());
  const int height = static_cast<int>(look.Area.Dy());
  if (width <= 0 || height <= 0) return nullptr;
  // A texture of the right size is kept and painted over; one of another size has to be made anew.
  if (texture_ && (texture_->Width() != width || texture_->Height() != height)) {
    texture_.reset();
  }
  if (!texture_) {
    auto made = renderer.CreateTextureTarget(look.Area.Dx(), look.Area.Dy());
    // The stored look stays as it was and there is no texture, so the next call tries again.
    if (!made) return nullptr;
    texture_ = std::move(*made);
  }
  into(renderer, paint);
  look_ = std::move(look);
  sprites_ = std::move(sprites);
  return texture_.get();
}

void fieldPicture::into(ulmix::ui::Renderer& renderer, const std::function<void()>& paint) {
  // Remembered so that drawing after the repaint goes where it went before.
  ulmix::ui::Texture& previous = renderer.Target();
  renderer.RenderTo(*texture_);
  paint();
  renderer.RenderTo(previous);
}

}  // namespace app
