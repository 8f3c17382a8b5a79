/*
 * Asks SDL about a texture through Native(), so each subclass decides which one is meant; when the
 * query fails, Size gives SDL's error and Width and Height give -1.
 */
#include "ulmix/sdlui/texture.h"

#include <utility>

namespace ulmix::sdlui {

std::unexpected<Error> SdlError() {
  return Fail(SDL_GetError());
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
  SDL_SetTextureColorMod(Native(), color.R, color.G, color.B);
}

Result<SDL_Point> Texture::Size() const {
  SDL_Point size{0, 0};
  if (SDL_QueryTexture(Native(), nullptr, nullptr, &size.x, &size.y) != 0) return SdlError();
  return size;
}

OwnedTexture::OwnedTexture(TexturePtr texture, std::shared_ptr<ui::ImageSource> source)
    : texture_(std::move(texture)), source_(std::move(source)) {}

SDL_Texture* OwnedTexture::Native() const {
  // The deleter watches the renderer: once that is gone, the stored pointer dangles and must not
  // be handed out.
  if (texture_.get_deleter().Renderer.expired()) return nullptr;
  return texture_.get();
}

}  // namespace ulmix::sdlui
