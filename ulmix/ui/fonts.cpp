#include "ulmix/ui/fonts.h"

#include <utility>

#include "ulmix/ui/font.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace ulmix::ui {

Fonts::Fonts(Renderer& renderer) : render_(renderer) {}

Fonts::~Fonts() {
  Destroy();
}

Result<ui::Font*> Fonts::CreateFontPath(const std::string& name, const std::string& path,
                                        int size) {
  return createFont(name, [&] { return render_.CreateFontPath(path, size); });
}

Result<ui::Font*> Fonts::createFont(
    const std::string& name, const std::function<Result<std::unique_ptr<ui::Font>>()>& create) {
  Result<std::unique_ptr<ui::Font>> created = create();
  if (!created) return std::unexpected(created.error());
  ui::Font* font = created->get();
  AddFont(name, std::move(*created));
  return font;
}

void Fonts::AddFont(const std::string& name, std::unique_ptr<ui::Font> font) {
  std::unique_ptr<ui::Font>& slot = fonts_[name];
  if (slot) (void)slot->Destroy();
  slot = std::move(font);
}

void Fonts::Destroy() {
  for (auto& [name, font] : fonts_) (void)font->Destroy();
  fonts_.clear();
}

ui::Font* Fonts::Font(const std::string& name) const {
  auto found = fonts_.find(name);
  return found == fonts_.end() ? nullptr : found->second.get();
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
  if (font == nullptr) return Fail("no font with name '" + name + "'");
  return render_.TextTexture(*font, color, text);
}

std::unique_ptr<Fonts> NewFonts(Renderer& renderer) {
  return std::make_unique<Fonts>(renderer);
}

}  // namespace ulmix::ui
