#pragma once

#include <map>
#include <memory>
#include <string>

#include "geom/point.h"
#include "ulmix/color.h"
#include "ulmix/error.h"
#include "ulmix/ui/events.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/named.h"

namespace ulmix::ui {

class Renderer;
class Texture;

// The named fonts of one run, owned by the context. Registering a font under a name that
// is taken destroys the font registered there before; a failing creation leaves the
// registry as it was.
class Fonts {
 public:
  explicit Fonts(Renderer& renderer);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  // Releases every font still registered.
  ~Fonts();

  // Opens the font resource `path` at `size` points and registers it under `name`. The
  // renderer's error is returned unchanged, and nothing is registered then. The font stays
  // the registry's.
  Result<ui::Font*> CreateFontPath(const std::string& name, const std::string& path, int size);
  // Registers a font created elsewhere under `name`; it has no size to scale.
  void AddFont(const std::string& name, std::unique_ptr<ui::Font> font);
  // Releases every registered font and forgets them all.
  void Clear();

  // The font registered under `name`; null when there is none.
  ui::Font* Font(const std::string& name) const;

  // The name of the font `name` at `scale` times the size it was created with: `name`
  // itself where that rounds to the same points (or where it was added without a size, or
  // the scale is no positive number), else "<name>@<points>", a font opened from the same
  // resource at that size when first asked for and kept with the others, so that its
  // address stays its own for the run. `name` too when the scaled font cannot be opened.
  std::string ScaledName(const std::string& name, float scale);
  // The font of ScaledName; null when there is no font `name`.
  ui::Font* Scaled(const std::string& name, float scale);

  // Draw with the font `name`; nothing is drawn when no font has that name.
  void Text(const std::string& name, geom::PointF32 topLeft, ulmix::Color color,
            const std::string& text);
  void TextAlign(const std::string& name, geom::PointF32 point, ulmix::Color color,
                 const std::string& text, HorizontalAlignment alignment);
  // Renderer::TextTexture with the font `name`; "no font with name '<name>'" when there is
  // none.
  Result<std::unique_ptr<Texture>> TextTexture(const std::string& name, ulmix::Color color,
                                               const std::string& text);

 private:
  // What a font was created from, to open it again at another size.
  struct Source {
    std::string Path;
    int Size = 0;
    friend bool operator==(const Source&, const Source&) = default;
  };

  Renderer& render_;
  Named<ui::Font> fonts_;
  std::map<std::string, Source> sources_;
};

}  // namespace ulmix::ui
