/*
 * Turns SDL's game controller events into key presses for a UI target. Translate sorts each event:
 * device events change `pads_`, while a button press or a stick movement goes through Button or
 * Axis to at most one Handle call. Axis keeps state per pad in its StickPushes, whereas Button
 * needs none and does not look the pad up.
 */
#include "ulmix/sdlui/gamepads.h"

#include <optional>

#include "ulmix/sdlui/keys.h"
#include "ulmix/ui/pad_direction.h"

namespace ulmix::sdlui {
namespace {

std::optional<ui::PadDirection> DpadDirection(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return ui::PadDirection::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return ui::PadDirection::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return ui::PadDirection::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return ui::PadDirection::Right;
    default:
      return std::nullopt;
  }
}

ui::Key ButtonKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return ui::Key::Enter;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      return ui::Key::Escape;
    case SDL_CONTROLLER_BUTTON_START:
      return ui::Key::P;
    default:
      return ui::Key::None;
  }
}

// A pad's press carries the keyboard's modifiers of the moment, so that the context's
// record of them stays true.
ui::KeyModifier HeldModifiers() {
  return KeyModifiersOf(static_cast<Uint16>(SDL_GetModState()));
}

}  // namespace

bool Gamepads::Translate(const SDL_Event& event, double stamp, ui::EventTarget& target) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index here but an instance id in the removal and axis events, so Open
      // has to look the id up for `pads_`.
      Open(event.cdevice.which);
      return false;
    case SDL_CONTROLLERDEVICEREMOVED:
      pads_.erase(event.cdevice.which);
      return false;
    case SDL_CONTROLLERBUTTONDOWN:
      return Button(event.cbutton, stamp, target);
    case SDL_CONTROLLERAXISMOTION:
      return Axis(event.caxis, stamp, target);
    // Button releases end here too, so letting go of a button delivers nothing.
    default:
      return false;
  }
}

void Gamepads::Close() {
  pads_.clear();
}

void Gamepads::Open(int deviceIndex) {
  std::unique_ptr<SDL_GameController, Closer> controller(SDL_GameControllerOpen(deviceIndex));
  // A controller that cannot be opened is skipped silently; its stick events then find no entry in
  // `pads_`.
  if (!controller) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
  // Opening an open controller again only counts it twice; the one reference kept is enough.
  if (pads_.contains(id)) return;
  pads_.emplace(id, Pad{std::move(controller), StickPushes{}});
}

bool Gamepads::Button(const SDL_ControllerButtonEvent& event, double stamp,
                      ui::EventTarget& target) {
  if (auto direction = DpadDirection(event.button)) {
    target.Handle(ui::PadPress(stamp, *direction, HeldModifiers()));
    return true;
  }
  ui::Key key = ButtonKey(event.button);
  if (key == ui::Key::None) return false;
  target.Handle(ui::KeyDownEvent(stamp, key, HeldModifiers()));
  return true;
}

bool Gamepads::Axis(const SDL_ControllerAxisEvent& event, double stamp, ui::EventTarget& target) {
  auto pad = pads_.find(event.which);
  if (pad == pads_.end()) return false;
  std::optional<ui::PadDirection> push;
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    push = pad->second.Stick.Move(StickPushes::Axis::X, event.value);
  } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    push = pad->second.Stick.Move(StickPushes::Axis::Y, event.value);
  }
  // Empty for the right stick and the triggers, and for a left stick movement that Move does not
  // count as a new push: after -30000 on X has pushed left, -32000 gives nothing.
  if (!push) return false;
  target.Handle(ui::PadPress(stamp, *push, HeldModifiers()));
  return true;
}

}  // namespace ulmix::sdlui
