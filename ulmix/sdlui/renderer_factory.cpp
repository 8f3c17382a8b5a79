#include "ulmix/sdlui/renderer_factory.h"

#include <optional>

#include "ulmix/sdlui/renderer.h"
#include "ulmix/sdlui/window_class.h"
#include "ulmix/sdlui/window_place.h"

namespace ulmix::sdlui {

Result<std::unique_ptr<ui::Renderer>> RendererFactory::Create(const std::string& title, int width,
                                                              int height,
                                                              ui::WindowOptions options) {
  int x = SDL_WINDOWPOS_UNDEFINED;
  int y = SDL_WINDOWPOS_UNDEFINED;
  if (options.Location) {
    std::optional<int> storedX = WindowCoordinate(options.Location->X);
    std::optional<int> storedY = WindowCoordinate(options.Location->Y);
    if (storedX && storedY) {
      x = *storedX;
      y = *storedY;
    }
  }
  ScopedWindowClass windowClass(options.ClassName);
  ULMIX_TRY_ASSIGN(auto renderer,
                   Renderer::Create(title, width, height, x, y, options.Resizable, options.VSync));
  return std::unique_ptr<ui::Renderer>(std::move(renderer));
}

}  // namespace ulmix::sdlui
