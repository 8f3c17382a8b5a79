#include "ulmix/sdlui/renderer_factory.h"

#include <atomic>

#include "ulmix/sdlui/renderer.h"

namespace ulmix::sdlui {
namespace {

std::atomic<bool>& registered() {
  static std::atomic<bool> flag{false};
  return flag;
}

int windowCoordinate(const std::optional<geom::PointF32>& location, float geom::PointF32::*axis) {
  if (!location) return SDL_WINDOWPOS_UNDEFINED;
  return static_cast<int>((*location).*axis);
}

}  // namespace

Result<std::unique_ptr<ui::Renderer>> rendererFactory::New(const std::string& title, int width,
                                                           int height,
                                                           ui::NewRendererOptions options) {
  auto renderer = NewRenderer(
      title, width, height, windowCoordinate(options.Location, &geom::PointF32::X),
      windowCoordinate(options.Location, &geom::PointF32::Y), options.Resizable, options.VSync);
  if (!renderer) return std::unexpected(renderer.error());
  return std::unique_ptr<ui::Renderer>(std::move(*renderer));
}

bool FactoryRegistered() {
  return registered().load();
}

void markFactoryRegistered() {
  registered().store(true);
}

}  // namespace ulmix::sdlui
