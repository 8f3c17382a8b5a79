#pragma once

#include <string>

#include "geom/point.h"
#include "ulmix/ui/events.h"

namespace ulmix::ui {

class Fonts;
class Overlays;
class Renderer;
class Resources;
struct Style;
class Textures;

// What every control receives during a run of the main loop. The loop owns the one
// implementation; it lives exactly as long as the run. Every operation is called on the
// loop thread.
class Context {
 public:
  virtual ~Context() = default;

  // Asks for another frame soon: the refresh ticker posts a refresh within 30 ms, and the
  // loop draws the frame that follows it. Frames in between would show the same picture
  // (nothing has been handled since), so the loop draws none.
  virtual void Animate() = 0;
  // The named fonts of this run.
  virtual ui::Fonts& Fonts() = 0;
  // Whether the quit signal has been raised; never blocks.
  virtual bool HasQuit() const = 0;
  // The modifier keys of the most recent key event (none at first).
  virtual KeyModifier KeyModifiers() const = 0;
  // The window position of the most recent mouse move ((0, 0) at first).
  virtual geom::PointF32 MousePosition() const = 0;
  // The overlay stack whose content is the root control.
  virtual ui::Overlays& Overlays() = 0;
  // Raises the quit signal; the loop ends at its next check. A second call does nothing.
  virtual void Quit() = 0;
  // The renderer of this run.
  virtual ui::Renderer& Renderer() = 0;
  // The renderer's resource provider at the time of the call.
  virtual ui::Resources& Resources() = 0;
  // Asks for `text` to be shown as tooltip; the loop decides after the event pass.
  virtual void ShowTooltip(const std::string& text) = 0;
  // The style of this run.
  virtual ui::Style& Style() = 0;
  // The named textures of this run.
  virtual ui::Textures& Textures() = 0;
};

}  // namespace ulmix::ui
