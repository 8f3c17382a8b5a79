#pragma once

#include <SDL.h>

#include "ulmix/ui/events.h"

namespace ulmix::sdlui {

// The UI key of an SDL keycode (the layout-dependent key, not the scancode); every keycode
// without a key of its own gives Key::None.
ui::Key KeyOf(SDL_Keycode keycode);

// Shift, Control, Alt and the system key of SDL's modifier state; the lock keys and the
// mode key are not reported.
ui::KeyModifier KeyModifiersOf(Uint16 mod);

// Left, middle and right; the side buttons count as left.
ui::MouseButton MouseButtonOf(Uint8 button);

}  // namespace ulmix::sdlui
