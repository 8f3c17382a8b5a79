#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "geom/point.h"
#include "ulmix/color.h"
#include "ulmix/ui/texture.h"

namespace ulmix::ui {
class Font;
class Renderer;
}  // namespace ulmix::ui

namespace app {

// Texts drawn from textures rendered once: a frame that shows the same text in the same
// font and colour as the frame before copies its texture instead of rendering its glyphs
// again. What a frame no longer shows is released at its end.
class TextCache {
 public:
  TextCache() = default;
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // Draws as Renderer::Text does, the top-left of the text at `topLeft`; a text that cannot
  // be rendered draws nothing. The size drawn, (0, 0) for nothing.
  geom::PointF32 Text(ulmix::ui::Renderer& renderer, ulmix::ui::Font& font, geom::PointF32 topLeft,
                      ulmix::Color color, const std::string& text);
  // Releases the texts not drawn since the last call.
  void EndFrame();

 private:
  struct Entry {
    std::unique_ptr<ulmix::ui::Texture> Texture;
    bool Used = false;
  };
  // The font, the colour's four channels in one number, the text.
  using Key = std::tuple<const ulmix::ui::Font*, std::uint32_t, std::string>;

  std::map<Key, Entry> entries_;
};

}  // namespace app
