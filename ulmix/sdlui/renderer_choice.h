#pragma once

#include <SDL.h>

#include "ulmix/sdlui/handles.h"

namespace ulmix::sdlui {

// Whether an OpenGL implementation, named by its GL_RENDERER string, rasterizes on the
// CPU. Null (no answer) and unknown names count as hardware.
bool IsSoftwareRasterizer(const char* glRenderer);

// The renderer to draw the window with, given the one SDL chose for it (`chosen`, made
// with `flags`). Where that is OpenGL running on a software rasterizer, as it is without a
// GPU driver or under Xvfb, SDL's own software renderer over the window's framebuffer
// draws the game's frames for a fraction of the CPU, and it replaces `chosen`. SDL's
// choice stands when SDL_RENDER_DRIVER names a renderer, and when the software renderer
// cannot be made (then an OpenGL renderer is made again). Null only when no renderer at
// all can be made, with SDL's error set.
RendererHandle PreferSoftwareOverSoftwareGl(SDL_Window* window, RendererHandle chosen,
                                            Uint32 flags);

}  // namespace ulmix::sdlui
