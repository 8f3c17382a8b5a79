#pragma once

#include "ulmix/error.h"

namespace ulmix::sdlui {

// Starts SDL: video, events and the timer are required, and their failure is the error.
// Audio, joysticks, game controllers, haptic feedback and sensors are each started on their
// own; one that cannot start is logged once and left out, and the game goes on without it.
Status StartSdl();

}  // namespace ulmix::sdlui
