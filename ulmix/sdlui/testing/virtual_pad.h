#pragma once

#include <SDL.h>

namespace ulmix::sdlui::testing {

// A gamepad that SDL makes up: a virtual joystick with the standard controller layout,
// plugged in when made (SDL's joystick subsystem must be running) and unplugged by
// Unplug or when destroyed.
class VirtualPad {
 public:
  VirtualPad();
  ~VirtualPad();
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }
  SDL_JoystickID Id() const { return id_; }

  // SDL passes the change on at its next look at the joysticks.
  bool Button(SDL_GameControllerButton button, bool down);
  bool Axis(SDL_GameControllerAxis axis, Sint16 value);

  // Nothing is left to unplug once SDL has ended.
  bool Unplug();

 private:
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
};

}  // namespace ulmix::sdlui::testing
