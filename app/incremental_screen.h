#pragma once

#include "ulmix/ui/context.h"

namespace app {

// A screen that can draw its next frame over the last one it drew, changing only the
// pixels that change. Worth it where the window keeps its frames and a frame changes little
// of a large picture: the level, whose field stands still under what moves. The screens
// that rest between events draw whole frames.
class IncrementalScreen {
 public:
  virtual ~IncrementalScreen() = default;

  // Draws the next frame over the last frame this screen drew, which the window still
  // shows pixel for pixel, so that every pixel comes out as the window cleared and then
  // Render give it. Draws nothing and answers false where it cannot.
  virtual bool RenderOverLastFrame(ulmix::ui::Context& ctx) = 0;
};

}  // namespace app
