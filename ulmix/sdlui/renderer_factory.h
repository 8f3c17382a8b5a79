#pragma once

#include <memory>
#include <string>

#include "ulmix/ui/renderer_factory.h"

namespace ulmix::sdlui {

// Opens SDL windows for the UI library's renderer request. The back end installs one as
// the library's factory before the program's own start-up code runs.
class RendererFactory final : public ui::RendererFactory {
 public:
  // The window opens at the truncated Location, or wherever the system puts it (also when
  // Location is beyond int or would put the window off every display), and is known to
  // the desktop by the options' ClassName.
  Result<std::unique_ptr<ui::Renderer>> Create(const std::string& title, int width, int height,
                                               ui::WindowOptions options) override;
};

}  // namespace ulmix::sdlui
