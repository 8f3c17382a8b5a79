/*
 * Registers textures by name and makes scaled copies of them on demand. Creation goes through the
 * renderer, then Register and Replace, which drops the old texture's copies before the new one
 * takes the name. Scaled looks in the cache under the texture's Id first and calls ScaleTexture
 * only on a miss; a failed copy is not stored, so the next request tries again.
 */
#include "ulmix/ui/textures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ulmix/image_decode.h"
#include "ulmix/resample.h"
#include "ulmix/ui/image_source.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace ulmix::ui {
namespace {

// Whether the side a copy gets, the length truncated, is a pixel or more and within the
// image limit; refuses NaN and infinities.
bool IsSide(double length) {
  // A NaN fails both comparisons. A length of 0.99 becomes 0 and is refused, while one less than a
  // pixel over the limit is still accepted.
  const double side = std::floor(length);
  return side >= 1 && side <= kMaxImageSide;
}

}  // namespace

ui::Texture* ScaledTextures::Find(float scale) {
  auto found = std::ranges::find(copies_, scale, &Copy::Scale);
  if (found == copies_.end()) return nullptr;
  // Moves the hit to the end and keeps the others in order: with scales a, b, c, d, finding b
  // gives a, c, d, b.
  std::rotate(found, found + 1, copies_.end());
  return copies_.back().Texture.get();
}

ui::Texture* ScaledTextures::Add(float scale, std::unique_ptr<ui::Texture> copy) {
  copies_.push_back(Copy{scale, std::move(copy)});
  // The front is the copy asked for longest ago, because Find and Add both put the latest at the
  // end.
  if (copies_.size() > kKept) copies_.erase(copies_.begin());
  return copies_.back().Texture.get();
}

Textures::Textures(Renderer& renderer) : render_(renderer) {}

Textures::~Textures() = default;

Result<ui::Texture*> Textures::CreateTextureFromImage(const std::string& name,
                                                      const ulmix::Image& image,
                                                      KeepSource keepSource) {
  return Register(name, render_.CreateTextureFromImage(image, keepSource));
}

Result<ui::Texture*> Textures::CreateTexturePath(const std::string& name, const std::string& path,
                                                 KeepSource keepSource) {
  return Register(name, render_.CreateTexturePath(path, keepSource));
}

Result<ui::Texture*> Textures::Register(const std::string& name,
                                        Result<std::unique_ptr<ui::Texture>> created) {
  ULMIX_TRY_ASSIGN(std::unique_ptr<ui::Texture> made, std::move(created));
  ui::Texture* texture = made.get();
  Replace(name, std::move(made));
  return texture;
}

void Textures::AddTexture(const std::string& name, std::unique_ptr<ui::Texture> texture) {
  Replace(name, std::move(texture));
}

void Textures::Replace(const std::string& name, std::unique_ptr<ui::Texture> texture) {
  // Must run before Add, which destroys the old texture and with it the Id needed here. Adding the
  // same texture again keeps its copies.
  if (ui::Texture* old = textures_.Find(name); old != nullptr && old != texture.get()) {
    scaled_.erase(old->Id());
  }
  textures_.Add(name, std::move(texture));
}

void Textures::Clear() {
  textures_.Clear();
  scaled_.clear();
}

ui::Texture* Textures::Texture(const std::string& name) const {
  return textures_.Find(name);
}

ui::Texture* Textures::Scaled(ui::Texture& texture, float scale) {
  // Written as a negation so that NaN is refused too.
  if (!(scale > 0)) return nullptr;
  if (scale == 1.0f) return &texture;
  if (auto cache = scaled_.find(texture.Id()); cache != scaled_.end()) {
    if (ui::Texture* copy = cache->second.Find(scale)) return copy;
  }
  std::unique_ptr<ui::Texture> copy = ScaleTexture(render_, texture, scale);
  if (!copy) return nullptr;
  // The cache entry is created only here, once a copy exists, so failed scales leave no empty
  // entries behind.
  return scaled_[texture.Id()].Add(scale, std::move(copy));
}

ui::Texture* Textures::ScaledByName(const std::string& name, float scale) {
  ui::Texture* texture = Texture(name);
  return texture != nullptr ? Scaled(*texture, scale) : nullptr;
}

std::unique_ptr<ui::Texture> ScaleTexture(Renderer& renderer, ui::Texture& texture, float scale) {
  const float width = static_cast<float>(texture.Width()) * scale;
  // Checked before the cast, since converting a NaN or an out-of-range float to int is undefined.
  if (!IsSide(width)) return nullptr;
  const int w = static_cast<int>(width);
  ImageSource* source = texture.AsImageSource();
  if (source == nullptr) return nullptr;
  auto image = source->CreateImage();
  if (!image || image->Empty()) return nullptr;
  // Uses the image's own size, which the Empty check above keeps from being zero. A 200 x 30 image
  // at 0.25 gets w 50 and 30 / 4 + 0.7 = 8.2, so a height of 8.
  const double height = image->Height / (static_cast<double>(image->Width) / w) + 0.7;
  if (!IsSide(height) || !CheckImageSize("scaled copy", w, static_cast<long>(height))) {
    return nullptr;
  }
  ulmix::Image resampled = Resample(*image, w, static_cast<int>(height));
  if (resampled.Empty()) return nullptr;
  auto copy = renderer.CreateTextureFromImage(resampled, KeepSource::No);
  // The renderer's error is dropped here; callers only see null.
  return copy ? std::move(*copy) : nullptr;
}

}  // namespace ulmix::ui
