#pragma once

#include <SDL.h>

#include <memory>

#include "ulmix/color.h"
#include "ulmix/error.h"
#include "ulmix/sdlui/handles.h"
#include "ulmix/ui/image_source.h"
#include "ulmix/ui/texture.h"

namespace ulmix::sdlui {

// An SDL texture as the UI library sees it; the renderer draws only textures of this kind.
class Texture : public ui::Texture {
 public:
  // The SDL texture; null once it is released or gone with its renderer.
  virtual SDL_Texture* Native() const = 0;

  int Height() const override;
  int Width() const override;
  // Sets the colour modulation (red, green and blue; alpha is not used). It stays on the
  // texture for later draws.
  void SetColor(Color color);
  // Width and height; SDL's error when the texture cannot be queried.
  Result<SDL_Point> Size() const;
};

// A texture the renderer made, owned by whoever holds it. One made with its source kept is
// also an image source, so that the UI library can make the image again (for scaled
// copies). When its renderer is destroyed first, SDL has freed it: it then reports no
// size and draws nothing.
class OwnedTexture final : public Texture {
 public:
  explicit OwnedTexture(TexturePtr texture, std::shared_ptr<ui::ImageSource> source = nullptr);

  SDL_Texture* Native() const override;
  ui::ImageSource* AsImageSource() override { return source_.get(); }

 private:
  TexturePtr texture_;
  std::shared_ptr<ui::ImageSource> source_;
};

// A texture that belongs to somebody else seen as one (the current render target that
// Renderer::Target hands out); it releases nothing.
class TextureView final : public Texture {
 public:
  explicit TextureView(SDL_Texture* texture) : texture_(texture) {}

  SDL_Texture* Native() const override { return texture_; }

 private:
  SDL_Texture* texture_;
};

// SDL's error text as an error value.
std::unexpected<Error> SdlError();

}  // namespace ulmix::sdlui
