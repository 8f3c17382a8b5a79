#include "ulmix/sdlui/subsystems.h"

#include <SDL.h>

#include <array>
#include <string>

#include "ulmix/error.h"
#include "ulmix/log.h"
#include "ulmix/sdlui/audio_device.h"

namespace ulmix::sdlui {
namespace {

struct OptionalSubsystem {
  Uint32 Flag;
  const char* Name;
};

constexpr Uint32 kRequiredSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;

// A machine without a gamepad plays all the same. (Audio is the sound device's own: it
// starts and stops SDL's audio itself, AudioDevice.)
constexpr std::array<OptionalSubsystem, 4> kOptionalSubsystems{{
    {SDL_INIT_JOYSTICK, "joystick"},
    {SDL_INIT_GAMECONTROLLER, "game controller"},
    {SDL_INIT_HAPTIC, "haptic"},
    {SDL_INIT_SENSOR, "sensor"},
}};

}  // namespace

Status StartSdl() {
  if (SDL_Init(kRequiredSubsystems) != 0)
    return Fail(std::string("cannot start SDL: ") + SDL_GetError());
  for (const OptionalSubsystem& subsystem : kOptionalSubsystems) {
    if (SDL_InitSubSystem(subsystem.Flag) != 0) {
      Log(std::string("SDL ") + subsystem.Name +
          " unavailable, going on without it: " + SDL_GetError());
    }
  }
  return {};
}

void StopSdl() {
  if (!AudioLeftRunning()) {
    SDL_Quit();
    return;
  }
  Uint32 started = kRequiredSubsystems;
  for (const OptionalSubsystem& subsystem : kOptionalSubsystems) started |= subsystem.Flag;
  SDL_QuitSubSystem(started);
}

}  // namespace ulmix::sdlui
