#include "app/text_cache.h"

#include <memory>
#include <utility>

#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace app {

textCache::~textCache() = default;

geom::PointF32 textCache::Text(ulmix::ui::Renderer& renderer, ulmix::ui::Font& font,
                               geom::PointF32 topLeft, ulmix::Color color,
                               const std::string& text) {
  const std::uint32_t channels = std::uint32_t{color.R} << 24 | std::uint32_t{color.G} << 16 |
                                 std::uint32_t{color.B} << 8 | color.A;
  auto [at, added] = entries_.try_emplace(key{&font, channels, text});
  entry& e = at->second;
  if (added) {
    auto rendered = renderer.TextTexture(font, color, text);
    if (rendered) e.texture = std::move(*rendered);
  }
  e.used = true;
  if (!e.texture) return {0, 0};
  renderer.DrawTexturePoint(*e.texture, topLeft);
  return {static_cast<float>(e.texture->Width()), static_cast<float>(e.texture->Height())};
}

void textCache::EndFrame() {
  for (auto at = entries_.begin(); at != entries_.end();) {
    entry& e = at->second;
    if (e.used) {
      e.used = false;
      ++at;
      continue;
    }
    at = entries_.erase(at);
  }
}

}  // namespace app
