#include "ulmix/ui/textures.h"

#include <utility>

#include "ulmix/image_decode.h"
#include "ulmix/resample.h"
#include "ulmix/ui/image_source.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace ulmix::ui {
namespace {

// Refuses NaN and infinities along with sizes below one pixel or beyond the image limit.
bool IsSide(double length) {
  return length >= 1 && length <= kMaxImageSide;
}

}  // namespace

ui::Texture* ScaledTextures::Find(float scale) const {
  auto found = copies_.find(scale);
  return found == copies_.end() ? nullptr : found->second.get();
}

ui::Texture* ScaledTextures::Add(float scale, std::unique_ptr<ui::Texture> copy) {
  return copies_.try_emplace(scale, std::move(copy)).first->second.get();
}

Textures::Textures(Renderer& renderer) : render_(renderer) {}

Textures::~Textures() = default;

Result<ui::Texture*> Textures::CreateTextureFromImage(const std::string& name,
                                                      const ulmix::Image& image, bool keepSource) {
  return textures_.Create(name, [&] { return render_.CreateTextureFromImage(image, keepSource); });
}

Result<ui::Texture*> Textures::CreateTexturePath(const std::string& name, const std::string& path,
                                                 bool keepSource) {
  return textures_.Create(name, [&] { return render_.CreateTexturePath(path, keepSource); });
}

void Textures::AddTexture(const std::string& name, std::unique_ptr<ui::Texture> texture) {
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
  if (!(scale > 0)) return nullptr;
  if (scale == 1.0f) return &texture;
  if (auto cache = scaled_.find(texture.Id()); cache != scaled_.end()) {
    if (ui::Texture* copy = cache->second.Find(scale)) return copy;
  }
  std::unique_ptr<ui::Texture> copy = ScaleTexture(render_, texture, scale);
  if (!copy) return nullptr;
  return scaled_[texture.Id()].Add(scale, std::move(copy));
}

ui::Texture* Textures::ScaledByName(const std::string& name, float scale) {
  ui::Texture* texture = Texture(name);
  return texture != nullptr ? Scaled(*texture, scale) : nullptr;
}

std::unique_ptr<ui::Texture> ScaleTexture(Renderer& renderer, ui::Texture& texture, float scale) {
  const float width = static_cast<float>(texture.Width()) * scale;
  if (!IsSide(width)) return nullptr;
  const int w = static_cast<int>(width);
  ImageSource* source = texture.AsImageSource();
  if (source == nullptr) return nullptr;
  auto image = source->CreateImage();
  if (!image || image->Empty()) return nullptr;
  const double height = image->Height / (static_cast<double>(image->Width) / w) + 0.7;
  if (!IsSide(height) || !CheckImageSize("scaled copy", w, static_cast<long>(height))) {
    return nullptr;
  }
  ulmix::Image resampled = Resample(*image, w, static_cast<int>(height));
  if (resampled.Empty()) return nullptr;
  auto copy = renderer.CreateTextureFromImage(resampled, false);
  return copy ? std::move(*copy) : nullptr;
}

}  // namespace ulmix::ui
