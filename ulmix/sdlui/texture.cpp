#include "ulmix/sdlui/texture.h"

namespace ulmix::sdlui {

std::unexpected<Error> SdlError() {
  return Fail(SDL_GetError());
}

Texture::Texture(SDL_Texture* texture, Ownership ownership)
    : texture_(texture), ownership_(ownership) {}

Texture::~Texture() {
  release();
}

Status Texture::Destroy() {
  release();
  return {};
}

void Texture::release() {
  if (texture_ != nullptr && ownership_ == Ownership::Owned) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

int Texture::Height() const {
  auto size = Size();
  return size ? size->y : -1;
}

int Texture::Width() const {
  auto size = Size();
  return size ? size->x : -1;
}

void Texture::SetColor(Color color) {
  SDL_SetTextureColorMod(texture_, color.R, color.G, color.B);
}

Result<SDL_Point> Texture::Size() const {
  SDL_Point size{0, 0};
  if (SDL_QueryTexture(texture_, nullptr, nullptr, &size.x, &size.y) != 0) return SdlError();
  return size;
}

TextureImageSource::TextureImageSource(SDL_Texture* texture,
                                       std::shared_ptr<ui::ImageSource> source)
    : Texture(texture), source_(std::move(source)) {}

Result<Image> TextureImageSource::CreateImage() {
  return source_->CreateImage();
}

}  // namespace ulmix::sdlui
