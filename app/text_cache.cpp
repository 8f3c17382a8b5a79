/*
 * Draws texts through a map of rendered textures, swept once per frame. Drawing a text marks its
 * entry as used; the sweep erases unmarked entries and clears the marks of the others, so it
 * belongs after the frame's last text.
 */
#include "app/text_cache.h"

#include <memory>
#include <utility>

#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace app {

TextCache::~TextCache() = default;

geom::PointF32 TextCache::Text(ulmix::ui::Renderer& renderer, ulmix::ui::Font& font,
                               geom::PointF32 topLeft, ulmix::Color color,
                               const std::string& text) {
  const std::uint32_t channels = std::uint32_t{color.R} << 24 | std::uint32_t{color.G} << 16 |
                                 std::uint32_t{color.B} << 8 | color.A;
  auto [at, added] = entries_.try_emplace(Key{&font, channels, text});
  Entry& e = at->second;
  // A failed rendering leaves its entry without a texture, so it is not tried again as long as
  // every frame asks for the text.
  if (added) {
    auto rendered = renderer.TextTexture(font, color, text);
    if (rendered) e.Texture = std::move(*rendered);
  }
  e.Used = true;
  if (!e.Texture) return {0, 0};
  renderer.DrawTexturePoint(*e.Texture, topLeft);
  return {static_cast<float>(e.Texture->Width()), static_cast<float>(e.Texture->Height())};
}

void TextCache::EndFrame() {
  for (auto at = entries_.begin(); at != entries_.end();) {
    Entry& e = at->second;
    if (e.Used) {
      e.Used = false;
      ++at;
      continue;
    }
    at = entries_.erase(at);
  }
}

}  // namespace app
