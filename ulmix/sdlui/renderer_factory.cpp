/*
 * Turns the UI library's window options into a WindowSetup and opens the window through
 * Renderer::Create, handing the renderer back as its interface type.
 */
#include "ulmix/sdlui/renderer_factory.h"

#include <optional>

#include "ulmix/sdlui/renderer.h"
#include "ulmix/sdlui/window_class.h"
#include "ulmix/sdlui/window_place.h"

namespace ulmix::sdlui {

Result<std::unique_ptr<ui::Renderer>> RendererFactory::Create(const std::string& title, int width,
                                                              int height,
                                                              ui::WindowOptions options) {
  WindowSetup setup{.Resizable = options.Resizable, .VSync = options.VSync};
  if (options.Location) {
    std::optional<int> storedX = WindowCoordinate(options.Location->X);
    std::optional<int> storedY = WindowCoordinate(options.Location->Y);
    // Both coordinates must convert; otherwise X and Y keep SDL_WINDOWPOS_UNDEFINED and the system
    // places the window, so one usable coordinate is not applied alone.
    if (storedX && storedY) {
      setup.X = *storedX;
      setup.Y = *storedY;
    }
  }
  ScopedWindowClass windowClass(options.ClassName);
  ULMIX_TRY_ASSIGN(auto renderer, Renderer::Create(title, width, height, setup));
  return std::unique_ptr<ui::Renderer>(std::move(renderer));
}

}  // namespace ulmix::sdlui
