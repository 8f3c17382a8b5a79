#pragma once

#include "ulmix/error.h"

namespace ulmix::sdlui {

// Fails with "cannot open a window: ..." when SDL's video subsystem runs on a driver that
// shows nothing (offscreen, dummy) without SDL_VIDEODRIVER asking for it. SDL falls back
// to such a driver when no display answers, and the game would then run unseen, for ever.
Status RequireVisibleVideoDriver();

}  // namespace ulmix::sdlui
