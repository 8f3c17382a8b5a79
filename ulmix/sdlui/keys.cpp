/*
 * Turns SDL's keycodes, modifier bits and mouse button numbers into the UI library's values. KeyOf
 * first tries the runs of consecutive keycodes, which it resolves through the letter table or by
 * an offset, and leaves the remaining keycodes to the switch in NamedKey. The functions keep no
 * state, and input they do not know gives a default value instead of an error.
 */
#include "ulmix/sdlui/keys.h"

#include <utility>

namespace ulmix::sdlui {
namespace {

// The UI keys are numbered by name, so the letters are not consecutive there.
constexpr ui::Key kLetters[] = {
    ui::Key::A, ui::Key::B, ui::Key::C, ui::Key::D, ui::Key::E, ui::Key::F, ui::Key::G,
    ui::Key::H, ui::Key::I, ui::Key::J, ui::Key::K, ui::Key::L, ui::Key::M, ui::Key::N,
    ui::Key::O, ui::Key::P, ui::Key::Q, ui::Key::R, ui::Key::S, ui::Key::T, ui::Key::U,
    ui::Key::V, ui::Key::W, ui::Key::X, ui::Key::Y, ui::Key::Z,
};

// Digits, function keys and keypad digits are consecutive in both numberings.
ui::Key OffsetKey(ui::Key first, SDL_Keycode offset) {
  // Nothing is checked here: the caller's range test must keep the offset inside the run. SDLK_5 -
  // SDLK_0 is 5, and five past Digit0 is Digit5.
  return static_cast<ui::Key>(std::to_underlying(first) + static_cast<int>(offset));
}

// Handles the keycodes outside KeyOf's runs. Where several keycodes share one UI key, the UI
// cannot tell them apart afterwards.
ui::Key NamedKey(SDL_Keycode keycode) {
  switch (keycode) {
    // SDL numbers keypad 0 after keypad 9, so it cannot be the start of KeyOf's keypad run and
    // needs its own case.
    case SDLK_KP_0:
      return ui::Key::Pad0;
    case SDLK_BACKSPACE:
    case SDLK_KP_BACKSPACE:
      return ui::Key::Backspace;
    case SDLK_TAB:
    case SDLK_KP_TAB:
      return ui::Key::Tab;
    case SDLK_RETURN:
      return ui::Key::Enter;
    case SDLK_ESCAPE:
      return ui::Key::Escape;
    case SDLK_SPACE:
    case SDLK_KP_SPACE:
      return ui::Key::Space;
    case SDLK_QUOTE:
      return ui::Key::Quote;
    // The main keyboard's * and + are reported as the keypad's.
    case SDLK_ASTERISK:
    case SDLK_KP_MULTIPLY:
      return ui::Key::PadAsterisk;
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
      return ui::Key::PadPlus;
    case SDLK_COMMA:
      return ui::Key::Comma;
    case SDLK_MINUS:
      return ui::Key::Minus;
    case SDLK_PERIOD:
      return ui::Key::FullStop;
    case SDLK_SLASH:
      return ui::Key::Slash;
    case SDLK_SEMICOLON:
      return ui::Key::Semicolon;
    case SDLK_EQUALS:
      return ui::Key::Equals;
    case SDLK_LEFTBRACKET:
    case SDLK_KP_LEFTBRACE:
      return ui::Key::OpenBrace;
    case SDLK_BACKSLASH:
      return ui::Key::Backslash;
    case SDLK_RIGHTBRACKET:
    case SDLK_KP_RIGHTBRACE:
      return ui::Key::CloseBrace;
    case SDLK_BACKQUOTE:
      return ui::Key::Backtick;
    case SDLK_DELETE:
      return ui::Key::Delete;
    case SDLK_CAPSLOCK:
      return ui::Key::CapsLock;
    case SDLK_PRINTSCREEN:
      return ui::Key::PrintScreen;
    case SDLK_SCROLLLOCK:
      return ui::Key::ScrollLock;
    case SDLK_PAUSE:
      return ui::Key::Pause;
    case SDLK_INSERT:
      return ui::Key::Insert;
    case SDLK_HOME:
      return ui::Key::Home;
    case SDLK_PAGEUP:
      return ui::Key::PageUp;
    case SDLK_END:
      return ui::Key::End;
    case SDLK_PAGEDOWN:
      return ui::Key::PageDown;
    case SDLK_RIGHT:
      return ui::Key::Right;
    case SDLK_LEFT:
      return ui::Key::Left;
    case SDLK_DOWN:
      return ui::Key::Down;
    case SDLK_UP:
      return ui::Key::Up;
    case SDLK_KP_DIVIDE:
      return ui::Key::PadSlash;
    case SDLK_KP_MINUS:
      return ui::Key::PadMinus;
    // Unlike the keypad's Tab, Backspace and Space, its Enter stays distinct from the main one.
    case SDLK_KP_ENTER:
      return ui::Key::PadEnter;
    case SDLK_KP_EQUALS:
      return ui::Key::PadEquals;
    case SDLK_VOLUMEUP:
      return ui::Key::VolumeUp;
    case SDLK_VOLUMEDOWN:
      return ui::Key::VolumeDown;
    case SDLK_LCTRL:
      return ui::Key::LeftControl;
    case SDLK_LSHIFT:
      return ui::Key::LeftShift;
    case SDLK_LALT:
      return ui::Key::Alt;
    case SDLK_LGUI:
      return ui::Key::LeftWin;
    case SDLK_RCTRL:
      return ui::Key::RightControl;
    case SDLK_RSHIFT:
      return ui::Key::RightShift;
    // The two Alt keys are different keys here, although KeyModifiersOf reports the same Alt flag
    // for both.
    case SDLK_RALT:
      return ui::Key::AltGr;
    case SDLK_RGUI:
      return ui::Key::RightWin;
    // Num Lock, the keypad's decimal point and letters outside a to z, such as é, end here.
    default:
      return ui::Key::None;
  }
}

}  // namespace

ui::Key KeyOf(SDL_Keycode keycode) {
  // SDL's letter keycodes are the lowercase characters whether or not Shift is held. The range
  // test keeps the index within 0 to 25: SDLK_c - SDLK_a is 2, which is C.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return kLetters[keycode - SDLK_a];
  // The keypad's hexadecimal digits A to F are the letters.
  if (keycode >= SDLK_KP_A && keycode <= SDLK_KP_F) return kLetters[keycode - SDLK_KP_A];
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return OffsetKey(ui::Key::Digit0, keycode - SDLK_0);
  // F13 and above are not part of this run; they go on to NamedKey and give None.
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return OffsetKey(ui::Key::F1, keycode - SDLK_F1);
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) {
    return OffsetKey(ui::Key::Pad1, keycode - SDLK_KP_1);
  }
  return NamedKey(keycode);
}

// Each KMOD mask used here joins the left and the right bit, so either side sets the flag, and
// both together set it once. Left Shift with right Control gives Shift | Control.
ui::KeyModifier KeyModifiersOf(Uint16 mod) {
  ui::KeyModifier flags = ui::KeyModifier::None;
  if (mod & KMOD_SHIFT) flags |= ui::KeyModifier::Shift;
  if (mod & KMOD_CTRL) flags |= ui::KeyModifier::Control;
  if (mod & KMOD_ALT) flags |= ui::KeyModifier::Alt;
  if (mod & KMOD_GUI) flags |= ui::KeyModifier::OSCommand;
  return flags;
}

ui::MouseButton MouseButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_MIDDLE:
      return ui::MouseButton::Middle;
    case SDL_BUTTON_RIGHT:
      return ui::MouseButton::Right;
    // Besides the left button and the side buttons, a number SDL has no name for also lands here.
    default:
      return ui::MouseButton::Left;
  }
}

}  // namespace ulmix::sdlui
