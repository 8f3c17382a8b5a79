#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>
#include <memory>

#include "ulmix/sdlui/stick_pushes.h"
#include "ulmix/ui/events.h"

namespace ulmix::sdlui {

// The game controllers plugged in, opened when SDL reports them (also those present at
// start) and closed when they are unplugged, and what their buttons and left stick stand
// for: the d-pad and the stick push directions (PadPress, one per push), A is
// Enter, B and Back are Escape, Start is P.
class Gamepads {
 public:
  // Opens or closes a controller on SDL's device events and delivers the key press that a
  // button or a push of the stick stands for; false when the event gives no UI event.
  bool Translate(const SDL_Event& event, double stamp, ui::EventTarget& target);

  // Closes every controller; SDL must still be running.
  void Close();

  std::size_t Count() const { return pads_.size(); }

 private:
  struct Closer {
    void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
  };
  struct Pad {
    std::unique_ptr<SDL_GameController, Closer> Controller;
    StickPushes Stick;
  };

  void Open(int deviceIndex);
  bool Button(const SDL_ControllerButtonEvent& event, double stamp, ui::EventTarget& target);
  bool Axis(const SDL_ControllerAxisEvent& event, double stamp, ui::EventTarget& target);

  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace ulmix::sdlui
