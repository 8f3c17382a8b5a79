#pragma once

#include "ulmix/error.h"

namespace ulmix::sdlui {

// Starts SDL: video, events and the timer are required, and their failure is the error.
// Joysticks, game controllers, haptic feedback and sensors are each started on their own;
// one that cannot start is logged once and left out, and the game goes on without it.
// Audio is left to the sound device (AudioDevice).
Status StartSdl();

// Stops SDL, all of it (SDL_Quit), but where a sound device was left to the end of the
// process: SDL's audio then goes on, and only the rest is stopped.
void StopSdl();

}  // namespace ulmix::sdlui
