// Installs the SDL back end as the UI library's renderer factory during static
// initialisation. The build links this object into every program that links the back
// end, although nothing refers to it.
#include <memory>

#include "ulmix/sdlui/renderer_factory.h"

namespace ulmix::sdlui {
namespace {

const bool kInstalled = [] {
  ui::SetRendererFactory(std::make_unique<RendererFactory>());
  return true;
}();

}  // namespace
}  // namespace ulmix::sdlui
