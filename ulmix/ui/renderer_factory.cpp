#include "ulmix/ui/renderer_factory.h"

#include <utility>

#include "ulmix/ui/renderer.h"
#include "ulmix/ui/resources.h"

namespace ulmix::ui {
namespace {

// A function-local static, so that a back end may fill the slot from its own static
// initialisation whatever the order in which the program's objects are initialised.
std::unique_ptr<RendererFactory>& FactorySlot() {
  static std::unique_ptr<RendererFactory> slot;
  return slot;
}

}  // namespace

void SetRendererFactory(std::unique_ptr<RendererFactory> factory) {
  FactorySlot() = std::move(factory);
}

Result<std::unique_ptr<Renderer>> CreateRenderer(const std::string& title, int width, int height,
                                                 WindowOptions options) {
  RendererFactory* factory = FactorySlot().get();
  if (factory == nullptr) {
    return Fail("no renderer factory registered");
  }
  auto renderer = factory->Create(title, width, height, std::move(options));
  if (renderer) {
    (*renderer)->SetResourceProvider(std::make_unique<OSResources>());
  }
  return renderer;
}

}  // namespace ulmix::ui
