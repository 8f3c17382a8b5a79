#include "ulmix/sdlui/keys.h"

namespace ulmix::sdlui {
namespace {

// The UI keys are numbered by name, so the letters are not consecutive there.
constexpr ui::Key letters[] = {
    ui::KeyA, ui::KeyB, ui::KeyC, ui::KeyD, ui::KeyE, ui::KeyF, ui::KeyG, ui::KeyH, ui::KeyI,
    ui::KeyJ, ui::KeyK, ui::KeyL, ui::KeyM, ui::KeyN, ui::KeyO, ui::KeyP, ui::KeyQ, ui::KeyR,
    ui::KeyS, ui::KeyT, ui::KeyU, ui::KeyV, ui::KeyW, ui::KeyX, ui::KeyY, ui::KeyZ,
};

// Digits, function keys and keypad digits are consecutive in both numberings.
ui::Key offsetKey(ui::Key first, SDL_Keycode offset) {
  return static_cast<ui::Key>(static_cast<int>(first) + static_cast<int>(offset));
}

ui::Key namedKey(SDL_Keycode keycode) {
  switch (keycode) {
    case SDLK_KP_0:
      return ui::KeyPad0;
    case SDLK_BACKSPACE:
    case SDLK_KP_BACKSPACE:
      return ui::KeyBackspace;
    case SDLK_TAB:
    case SDLK_KP_TAB:
      return ui::KeyTab;
    case SDLK_RETURN:
      return ui::KeyEnter;
    case SDLK_ESCAPE:
      return ui::KeyEscape;
    case SDLK_SPACE:
    case SDLK_KP_SPACE:
      return ui::KeySpace;
    case SDLK_QUOTE:
      return ui::KeyQuote;
    // The main keyboard's * and + are reported as the keypad's.
    case SDLK_ASTERISK:
    case SDLK_KP_MULTIPLY:
      return ui::KeyPadAsterisk;
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
      return ui::KeyPadPlus;
    case SDLK_COMMA:
      return ui::KeyComma;
    case SDLK_MINUS:
      return ui::KeyMinus;
    case SDLK_PERIOD:
      return ui::KeyFullStop;
    case SDLK_SLASH:
      return ui::KeySlash;
    case SDLK_SEMICOLON:
      return ui::KeySemicolon;
    case SDLK_EQUALS:
      return ui::KeyEquals;
    case SDLK_LEFTBRACKET:
    case SDLK_KP_LEFTBRACE:
      return ui::KeyOpenBrace;
    case SDLK_BACKSLASH:
      return ui::KeyBackslash;
    case SDLK_RIGHTBRACKET:
    case SDLK_KP_RIGHTBRACE:
      return ui::KeyCloseBrace;
    case SDLK_BACKQUOTE:
      return ui::KeyBacktick;
    case SDLK_DELETE:
      return ui::KeyDelete;
    case SDLK_CAPSLOCK:
      return ui::KeyCapsLock;
    case SDLK_PRINTSCREEN:
      return ui::KeyPrintScreen;
    case SDLK_SCROLLLOCK:
      return ui::KeyScrollLock;
    case SDLK_PAUSE:
      return ui::KeyPause;
    case SDLK_INSERT:
      return ui::KeyInsert;
    case SDLK_HOME:
      return ui::KeyHome;
    case SDLK_PAGEUP:
      return ui::KeyPageUp;
    case SDLK_END:
      return ui::KeyEnd;
    case SDLK_PAGEDOWN:
      return ui::KeyPageDown;
    case SDLK_RIGHT:
      return ui::KeyRight;
    case SDLK_LEFT:
      return ui::KeyLeft;
    case SDLK_DOWN:
      return ui::KeyDown;
    case SDLK_UP:
      return ui::KeyUp;
    case SDLK_KP_DIVIDE:
      return ui::KeyPadSlash;
    case SDLK_KP_MINUS:
      return ui::KeyPadMinus;
    case SDLK_KP_ENTER:
      return ui::KeyPadEnter;
    case SDLK_KP_EQUALS:
      return ui::KeyPadEquals;
    case SDLK_VOLUMEUP:
      return ui::KeyVolumeUp;
    case SDLK_VOLUMEDOWN:
      return ui::KeyVolumeDown;
    case SDLK_LCTRL:
      return ui::KeyLeftControl;
    case SDLK_LSHIFT:
      return ui::KeyLeftShift;
    case SDLK_LALT:
      return ui::KeyAlt;
    case SDLK_LGUI:
      return ui::KeyLeftWin;
    case SDLK_RCTRL:
      return ui::KeyRightControl;
    case SDLK_RSHIFT:
      return ui::KeyRightShift;
    case SDLK_RALT:
      return ui::KeyAltGr;
    case SDLK_RGUI:
      return ui::KeyRightWin;
    default:
      return ui::KeyNone;
  }
}

}  // namespace

ui::Key key(SDL_Keycode keycode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) return letters[keycode - SDLK_a];
  // The keypad's hexadecimal digits A to F are the letters.
  if (keycode >= SDLK_KP_A && keycode <= SDLK_KP_F) return letters[keycode - SDLK_KP_A];
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return offsetKey(ui::Key0, keycode - SDLK_0);
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return offsetKey(ui::KeyF1, keycode - SDLK_F1);
  if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) {
    return offsetKey(ui::KeyPad1, keycode - SDLK_KP_1);
  }
  return namedKey(keycode);
}

ui::KeyModifier keyModifiers(Uint16 mod) {
  int flags = ui::KeyModifierNone;
  if (mod & KMOD_SHIFT) flags |= ui::KeyModifierShift;
  if (mod & KMOD_CTRL) flags |= ui::KeyModifierControl;
  if (mod & KMOD_ALT) flags |= ui::KeyModifierAlt;
  if (mod & KMOD_GUI) flags |= ui::KeyModifierOSCommand;
  return static_cast<ui::KeyModifier>(flags);
}

ui::MouseButton mouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_MIDDLE:
      return ui::MouseButtonMiddle;
    case SDL_BUTTON_RIGHT:
      return ui::MouseButtonRight;
    default:
      return ui::MouseButtonLeft;
  }
}

}  // namespace ulmix::sdlui
