/*
 * Maps names to fonts, so that callers draw text by font name without holding a font themselves.
 * Creation and drawing are passed on to the renderer, storage and lookup to fonts_.
 */
#include "ulmix/ui/fonts.h"

#include <utility>

#include "ulmix/ui/font.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace ulmix::ui {

// Only a reference is kept, so the renderer must outlive the registry.
Fonts::Fonts(Renderer& renderer) : render_(renderer) {}

Fonts::~Fonts() = default;

Result<ui::Font*> Fonts::CreateFontPath(const std::string& name, const std::string& path,
                                        int size) {
  // The lambda captures path and size by reference, so it is valid only during this call.
  return fonts_.Create(name, [&] { return render_.CreateFontPath(path, size); });
}

void Fonts::AddFont(const std::string& name, std::unique_ptr<ui::Font> font) {
  fonts_.Add(name, std::move(font));
}

void Fonts::Destroy() {
  fonts_.Destroy();
}

// The registry keeps ownership: the pointer dangles once the name is registered again or Destroy
// runs. The type is written ui::Font because this method hides the class name inside Fonts.
ui::Font* Fonts::Font(const std::string& name) const {
  return fonts_.Find(name);
}

void Fonts::Text(const std::string& name, geom::PointF32 topLeft, ulmix::Color color,
                 const std::string& text) {
  if (ui::Font* font = Font(name)) render_.Text(*font, topLeft, color, text);
}

void Fonts::TextAlign(const std::string& name, geom::PointF32 point, ulmix::Color color,
                      const std::string& text, HorizontalAlignment alignment) {
  if (ui::Font* font = Font(name)) render_.TextAlign(*font, point, color, text, alignment);
}

Result<std::unique_ptr<Texture>> Fonts::TextTexture(const std::string& name, ulmix::Color color,
                                                    const std::string& text) {
  ui::Font* font = Font(name);
  // A missing font is an error here, unlike in the drawing methods, since the caller expects a
  // texture to own.
  if (font == nullptr) return Fail("no font with name '" + name + "'");
  return render_.TextTexture(*font, color, text);
}

std::unique_ptr<Fonts> NewFonts(Renderer& renderer) {
  return std::make_unique<Fonts>(renderer);
}

}  // namespace ulmix::ui
