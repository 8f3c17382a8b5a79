/*
 * Keeps fonts by name and opens resized copies of them on demand. fonts_ owns the fonts, while
 * sources_ remembers the path and size of those opened from a resource; each change to one is
 * matched in the other, since ScaledName trusts sources_ to describe what fonts_ holds.
 */
#include "ulmix/ui/fonts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ulmix/ui/font.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/texture.h"

namespace ulmix::ui {

namespace {

// Whole points, at least one.
int ScaledPoints(int size, float scale) {
  // 24 points at 1.5 give 36; at 0.001 they round to 0, which is raised to 1.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

}  // namespace

Fonts::Fonts(Renderer& renderer) : render_(renderer) {}

Fonts::~Fonts() = default;

Result<ui::Font*> Fonts::CreateFontPath(const std::string& name, const std::string& path,
                                        int size) {
  Result<ui::Font*> created =
      fonts_.Create(name, [&] { return render_.CreateFontPath(path, size); });
  // Recorded on success alone, so a failed opening leaves the old font with its old source.
  if (created) sources_.insert_or_assign(name, Source{path, size});
  return created;
}

void Fonts::AddFont(const std::string& name, std::unique_ptr<ui::Font> font) {
  fonts_.Add(name, std::move(font));
  // A source left from an earlier font would make ScaledName open copies of that font's resource.
  sources_.erase(name);
}

void Fonts::Clear() {
  fonts_.Clear();
  sources_.clear();
}

ui::Font* Fonts::Font(const std::string& name) const {
  return fonts_.Find(name);
}

std::string Fonts::ScaledName(const std::string& name, float scale) {
  auto base = sources_.find(name);
  if (base == sources_.end() || !std::isfinite(scale) || !(scale > 0)) return name;
  const Source wanted{base->second.Path, ScaledPoints(base->second.Size, scale)};
  if (wanted.Size == base->second.Size) return name;
  std::string scaled = name + "@" + std::to_string(wanted.Size);
  // A copy made for a font registered before under `name` is made anew.
  if (auto made = sources_.find(scaled); made != sources_.end() && made->second == wanted) {
    // Path and size both match, so the copy is current.
    return scaled;
  }
  // This also records the copy's source, which the check above finds next time. An outdated copy
  // is destroyed here, ending pointers to it.
  if (!CreateFontPath(scaled, wanted.Path, wanted.Size)) return name;
  return scaled;
}

ui::Font* Fonts::Scaled(const std::string& name, float scale) {
  return Font(ScaledName(name, scale));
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

}  // namespace ulmix::ui
