#pragma once

#include <SDL.h>

#include <memory>

#include "ulmix/color.h"
#include "ulmix/error.h"
#include "ulmix/ui/image_source.h"
#include "ulmix/ui/texture.h"

namespace ulmix::sdlui {

// One SDL texture, owned unless it is a view (the current render target handed out by
// Renderer::Target, which belongs to somebody else). The renderer draws only textures of
// this kind.
class Texture : public ui::Texture {
 public:
  enum class Ownership { Owned, View };

  explicit Texture(SDL_Texture* texture, Ownership ownership = Ownership::Owned);
  ~Texture() override;

  Status Destroy() override;
  int Height() const override;
  int Width() const override;

  SDL_Texture* Native() const { return texture_; }
  // Sets the colour modulation (red, green and blue; alpha is not used). It stays on the
  // texture for later draws.
  void SetColor(Color color);
  // Width and height; SDL's error when the texture cannot be queried.
  Result<SDL_Point> Size() const;

 private:
  // Destroying an SDL texture cannot fail.
  void release();

  SDL_Texture* texture_;
  Ownership ownership_;
};

// A texture together with the image source it was made from, so that the UI library can
// make the image again (for scaled copies).
class TextureImageSource final : public Texture, public ui::ImageSource {
 public:
  TextureImageSource(SDL_Texture* texture, std::shared_ptr<ui::ImageSource> source);

  ui::ImageSource* AsImageSource() override { return this; }
  Result<Image> CreateImage() override;

 private:
  std::shared_ptr<ui::ImageSource> source_;
};

// SDL's error text as an error value.
std::unexpected<Error> SdlError();

}  // namespace ulmix::sdlui
