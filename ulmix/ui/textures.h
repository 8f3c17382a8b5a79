#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ulmix/error.h"
#include "ulmix/image.h"
#include "ulmix/ui/named.h"
#include "ulmix/ui/texture.h"

namespace ulmix::ui {

class Renderer;

// The resampled copies of one texture, by scale factor (compared exactly): those of the
// kKept scales asked for last. A window that is resized again and again asks for a new
// scale at every size; the copies of the sizes it had long ago are destroyed, so that the
// memory stays bounded, while a frame may still draw one texture at a few scales.
class ScaledTextures {
 public:
  static constexpr std::size_t kKept = 4;

  // The copy made at exactly `scale`, now the latest asked for; null when there is none.
  ui::Texture* Find(float scale);
  // Keeps `copy` as the copy at `scale` and returns it; the copy asked for longest ago is
  // destroyed when more than kKept are kept then.
  ui::Texture* Add(float scale, std::unique_ptr<ui::Texture> copy);

 private:
  struct Copy {
    float Scale;
    std::unique_ptr<ui::Texture> Texture;
  };
  // The latest asked for last.
  std::vector<Copy> copies_;
};

// The named textures of one run, owned by the context, and for each texture the copies
// resampled at the scales it was asked for. Registering a texture under a name that is
// taken destroys the texture registered there before; a failing creation leaves the
// registry as it was.
//
// The scale cache knows a texture by its Id, never by its address: a texture destroyed
// and replaced under its name may be given the same address, and must not be served the
// old texture's copies. A registered texture's copies go with it when it is replaced;
// those of a texture scaled here without being registered stay until the registry is
// cleared or goes.
class Textures {
 public:
  explicit Textures(Renderer& renderer);
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;
  // Releases every texture still held.
  ~Textures();

  // Creates a texture of the image and registers it under `name`. The renderer's error is
  // returned unchanged, and nothing is registered then. The texture stays the registry's.
  Result<ui::Texture*> CreateTextureFromImage(const std::string& name, const ulmix::Image& image,
                                              KeepSource keepSource);
  // Creates a texture of the image resource `path` and registers it under `name`.
  Result<ui::Texture*> CreateTexturePath(const std::string& name, const std::string& path,
                                         KeepSource keepSource);
  // Registers a texture created elsewhere under `name`.
  void AddTexture(const std::string& name, std::unique_ptr<ui::Texture> texture);
  // Releases every registered texture and every scaled copy and forgets them all.
  void Clear();

  // The texture registered under `name`; null when there is none.
  ui::Texture* Texture(const std::string& name) const;
  // `texture` resampled by `scale`, made once per texture and exact scale and then kept
  // while it is among the ScaledTextures::kKept scales of the texture asked for last (so
  // valid at least until the texture is asked for at that many other scales). 1.0 gives
  // `texture` itself; null for a scale <= 0 and whenever no copy can be made.
  ui::Texture* Scaled(ui::Texture& texture, float scale);
  // Scaled of the texture registered under `name`; null when there is none.
  ui::Texture* ScaledByName(const std::string& name, float scale);

 private:
  // Registers what was created under `name`; its error is returned unchanged.
  Result<ui::Texture*> Register(const std::string& name,
                                Result<std::unique_ptr<ui::Texture>> created);
  // Registers `texture` under `name`; the texture there before goes with its copies.
  void Replace(const std::string& name, std::unique_ptr<ui::Texture> texture);

  Renderer& render_;
  Named<ui::Texture> textures_;
  std::unordered_map<std::uint64_t, ScaledTextures> scaled_;
};

// One copy of `texture` resampled by `scale`, not cached: the width is trunc(Width() *
// scale) in 32-bit floats, the height keeps the aspect ratio of the texture's image
// (trunc(height / (width / w) + 0.7)). Null when the width comes to 0, when a side would
// exceed kMaxImageSide, when the texture does not keep its source, or when its image cannot
// be made, resampled or uploaded. The copy does not keep its source and so cannot be
// scaled again.
std::unique_ptr<ui::Texture> ScaleTexture(Renderer& renderer, ui::Texture& texture, float scale);

}  // namespace ulmix::ui
