/*
 * Drives a made-up joystick through SDL's virtual joystick calls. The constructor attaches and
 * opens it, the setters work on the open handle, and Unplug closes it and detaches it by its
 * instance id.
 */
#include "ulmix/sdlui/testing/virtual_pad.h"

namespace ulmix::sdlui::testing {

VirtualPad::VirtualPad() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // With as many axes and buttons as the controller enums have, their values serve directly as the
  // indices used by Button and Axis.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "virtual pad";
  int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index >= 0) joystick_ = SDL_JoystickOpen(index);
  // The instance id stays the same while the pad is attached, unlike the device index, so it is
  // what Unplug searches by.
  if (joystick_ != nullptr) id_ = SDL_JoystickInstanceID(joystick_);
}

VirtualPad::~VirtualPad() {
  Unplug();
}

bool VirtualPad::Button(SDL_GameControllerButton button, bool down) {
  return joystick_ != nullptr && SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0) == 0;
}

bool VirtualPad::Axis(SDL_GameControllerAxis axis, Sint16 value) {
  return joystick_ != nullptr && SDL_JoystickSetVirtualAxis(joystick_, axis, value) == 0;
}

bool VirtualPad::Unplug() {
  // SDL closes its joysticks when the subsystem ends, so the handle must not be used after that.
  if (joystick_ == nullptr || SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return false;
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  // Unplugging another pad renumbers the devices after it.
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_JoystickGetDeviceInstanceID(index) == id_) return SDL_JoystickDetachVirtual(index) == 0;
  }
  return false;
}

}  // namespace ulmix::sdlui::testing
