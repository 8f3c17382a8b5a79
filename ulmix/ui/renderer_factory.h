#pragma once

#include <memory>
#include <optional>
#include <string>

#include "geom/point.h"
#include "ulmix/error.h"

namespace ulmix::ui {

class Renderer;

// How the window of a new renderer is opened.
struct WindowOptions {
  // Top-left window position on the desktop; absent lets the back end choose.
  std::optional<geom::PointF32> Location;
  bool Resizable = false;
  // Presenting waits for the display's vertical retrace.
  bool VSync = false;
  // The name the desktop knows the program's windows by (X11's WM_CLASS, Wayland's app id),
  // which groups them with the program's menu entry; empty leaves the back end's default.
  std::string ClassName;
};

// A back end's way of opening a window with its renderer.
class RendererFactory {
 public:
  virtual ~RendererFactory() = default;
  virtual Result<std::unique_ptr<Renderer>> Create(const std::string& title, int width, int height,
                                                   WindowOptions options) = 0;
};

// Fills the process-wide factory slot; a back end calls this during its static
// initialisation. A later call replaces (and destroys) the earlier factory.
void SetRendererFactory(std::unique_ptr<RendererFactory> factory);

// Opens a window through the registered factory and gives the new renderer a file-system
// resource provider. Fails with "no renderer factory registered" while the slot is empty;
// a factory's error is returned unchanged.
Result<std::unique_ptr<Renderer>> CreateRenderer(const std::string& title, int width, int height,
                                                 WindowOptions options);

}  // namespace ulmix::ui
