#pragma once

#include <SDL.h>

#include <memory>

#include "ulmix/color.h"
#include "ulmix/error.h"
#include "ulmix/ui/image_source.h"
#include "ulmix/ui/texture.h"

namespace ulmix::sdlui {

// What every texture of this back end offers besides the UI contract; the renderer draws
// only textures that have it.
class SdlTexture {
 public:
  virtual ~SdlTexture() = default;
  virtual SDL_Texture* Native() const = 0;
  // Sets the colour modulation (red, green and blue; alpha is not used). It stays on the
  // texture for later draws.
  virtual void SetColor(Color color) = 0;
  // Width and height; zeros with SDL's error when the texture cannot be queried.
  virtual Result<SDL_Point> Size() const = 0;
};

// One SDL texture, owned unless it is a view (the current render target handed out by
// Renderer::Target, which belongs to somebody else).
class Texture : public ui::Texture, public SdlTexture {
 public:
  enum class Ownership { Owned, View };

  explicit Texture(SDL_Texture* texture, Ownership ownership = Ownership::Owned);
  ~Texture() override;

  Status Destroy() override;
  int Height() const override;
  int Width() const override;

  SDL_Texture* Native() const override { return texture_; }
  void SetColor(Color color) override;
  Result<SDL_Point> Size() const override;

 private:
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
