/*
 * Gets an animation strip from a PNG held in the resources, or draws it anew. ObtainStrip tries
 * LoadTextureImage first; only when that gives nothing does it call the renderer and pass the
 * result to SaveTextureImage. Both ways end in registering the image as a texture and cutting it
 * into square frames.
 */
#include "game/strip_cache.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

#include "game/cube_texture.h"
#include "ulmix/files.h"
#include "ulmix/image_decode.h"
#include "ulmix/log.h"
#include "ulmix/png_encode.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/resources.h"
#include "ulmix/ui/textures.h"

namespace game {

namespace {

bool IsPng(std::span<const std::uint8_t> data) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The size is tested first: std::equal takes its length from the signature and would read past
  // the end of anything shorter than eight bytes.
  return data.size() >= sizeof kSignature &&
         std::equal(std::begin(kSignature), std::end(kSignature), data.begin());
}

}  // namespace

std::optional<ulmix::Image> LoadTextureImage(ulmix::ui::Resources& resources,
                                             const std::string& path) {
  auto stream = resources.OpenResource(path);
  if (!stream) return std::nullopt;
  auto bytes = ulmix::ReadStream(**stream, ulmix::kMaxResourceBytes, path);
  if (!bytes) return std::nullopt;
  std::span data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
  // Strips are cached as PNG only; anything else there is rendered afresh.
  if (!IsPng(data)) return std::nullopt;
  auto image = ulmix::DecodeImage(data);
  if (!image) return std::nullopt;
  return std::move(*image);
}

void SaveTextureImage(const std::string& path, const ulmix::Image& image) {
  ulmix::LogFailure("cannot keep the rendered strip",
                    ulmix::EncodeFile(path, [&image](std::ostream& out) {
                      return ulmix::EncodePNG(image, out);
                    }));
}

AnimatedTexture ObtainStrip(ulmix::ui::Resources& resources, ulmix::ui::Textures& textures,
                            const std::string& name, const std::string& path,
                            const StripRenderer& render) {
  std::optional<ulmix::Image> image = LoadTextureImage(resources, path);
  if (!image) {
    image = render();
    // Saving returns nothing to check, so a strip that could not be written is still registered
    // below.
    SaveTextureImage(path, *image);
  }
  // The frame count follows from the picture's shape: 48 by 16 pixels make three frames.
  return AnimatedTexture::SquareFrames(*RegisterTexture(textures, name, *image).Texture);
}

AnimatedTexture ObtainStrip(ulmix::ui::Context& context, const std::string& name,
                            const std::string& path, const StripRenderer& render) {
  return ObtainStrip(context.Resources(), context.Textures(), name, path, render);
}

}  // namespace game
