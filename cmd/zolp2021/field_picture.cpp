#include "cmd/zolp2021/field_picture.h"

#include "ulmix/log.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace app {

fieldPicture::~fieldPicture() {
  release();
}

void fieldPicture::release() {
  if (texture_) ulmix::LogFailure("cannot release the field's picture", texture_->Destroy());
  texture_.reset();
}

ulmix::ui::Texture* fieldPicture::Of(ulmix::ui::Renderer& renderer, fieldLook look,
                                     const std::function<void()>& draw) {
  if (texture_ && look == look_) return texture_.get();
  const int width = static_cast<int>(look.Area.Dx());
  const int height = static_cast<int>(look.Area.Dy());
  if (width <= 0 || height <= 0) return nullptr;
  if (texture_ && (texture_->Width() != width || texture_->Height() != height)) release();
  if (!texture_) {
    auto made = renderer.CreateTextureTarget(look.Area.Dx(), look.Area.Dy());
    if (!made) return nullptr;
    texture_ = std::move(*made);
  }
  ulmix::ui::Texture& previous = renderer.Target();
  renderer.RenderTo(*texture_);
  draw();
  renderer.RenderTo(previous);
  look_ = std::move(look);
  return texture_.get();
}

}  // namespace app
