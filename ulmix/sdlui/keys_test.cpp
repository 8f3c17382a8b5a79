#include "ulmix/sdlui/keys.h"

#include <gtest/gtest.h>

#include <map>

namespace ulmix::sdlui {
namespace {

using namespace ulmix::ui;

// Every keycode that has a key of its own, written with SDL's numbers.
const std::map<SDL_Keycode, Key>& translatedKeys() {
  static const std::map<SDL_Keycode, Key> keys = [] {
    std::map<SDL_Keycode, Key> k;
    const Key letters[] = {KeyA, KeyB, KeyC, KeyD, KeyE, KeyF, KeyG, KeyH, KeyI,
                           KeyJ, KeyK, KeyL, KeyM, KeyN, KeyO, KeyP, KeyQ, KeyR,
                           KeyS, KeyT, KeyU, KeyV, KeyW, KeyX, KeyY, KeyZ};
    for (int i = 0; i < 26; ++i) k[0x61 + i] = letters[i];
    for (int i = 0; i < 6; ++i) k[0x400000BC + i] = letters[i];
    const Key digits[] = {Key0, Key1, Key2, Key3, Key4, Key5, Key6, Key7, Key8, Key9};
    for (int i = 0; i < 10; ++i) k[0x30 + i] = digits[i];
    const Key functionKeys[] = {KeyF1, KeyF2, KeyF3, KeyF4,  KeyF5,  KeyF6,
                                KeyF7, KeyF8, KeyF9, KeyF10, KeyF11, KeyF12};
    for (int i = 0; i < 12; ++i) k[0x4000003A + i] = functionKeys[i];
    const Key pad[] = {KeyPad1, KeyPad2, KeyPad3, KeyPad4, KeyPad5,
                       KeyPad6, KeyPad7, KeyPad8, KeyPad9, KeyPad0};
    for (int i = 0; i < 10; ++i) k[0x40000059 + i] = pad[i];
    const std::pair<SDL_Keycode, Key> named[] = {
        {0x08, KeyBackspace},
        {0x400000BB, KeyBackspace},
        {0x09, KeyTab},
        {0x400000BA, KeyTab},
        {0x0D, KeyEnter},
        {0x1B, KeyEscape},
        {0x20, KeySpace},
        {0x400000CD, KeySpace},
        {0x27, KeyQuote},
        {0x2A, KeyPadAsterisk},
        {0x40000055, KeyPadAsterisk},
        {0x2B, KeyPadPlus},
        {0x40000057, KeyPadPlus},
        {0x2C, KeyComma},
        {0x2D, KeyMinus},
        {0x2E, KeyFullStop},
        {0x2F, KeySlash},
        {0x3B, KeySemicolon},
        {0x3D, KeyEquals},
        {0x5B, KeyOpenBrace},
        {0x400000B8, KeyOpenBrace},
        {0x5C, KeyBackslash},
        {0x5D, KeyCloseBrace},
        {0x400000B9, KeyCloseBrace},
        {0x60, KeyBacktick},
        {0x7F, KeyDelete},
        {0x40000039, KeyCapsLock},
        {0x40000046, KeyPrintScreen},
        {0x40000047, KeyScrollLock},
        {0x40000048, KeyPause},
        {0x40000049, KeyInsert},
        {0x4000004A, KeyHome},
        {0x4000004B, KeyPageUp},
        {0x4000004D, KeyEnd},
        {0x4000004E, KeyPageDown},
        {0x4000004F, KeyRight},
        {0x40000050, KeyLeft},
        {0x40000051, KeyDown},
        {0x40000052, KeyUp},
        {0x40000054, KeyPadSlash},
        {0x40000056, KeyPadMinus},
        {0x40000058, KeyPadEnter},
        {0x40000067, KeyPadEquals},
        {0x40000080, KeyVolumeUp},
        {0x40000081, KeyVolumeDown},
        {0x400000E0, KeyLeftControl},
        {0x400000E1, KeyLeftShift},
        {0x400000E2, KeyAlt},
        {0x400000E3, KeyLeftWin},
        {0x400000E4, KeyRightControl},
        {0x400000E5, KeyRightShift},
        {0x400000E6, KeyAltGr},
        {0x400000E7, KeyRightWin},
    };
    for (auto [keycode, key] : named) k[keycode] = key;
    return k;
  }();
  return keys;
}

TEST(KeyTest, EveryKeycodeTranslatesByTheTable) {
  ASSERT_EQ(translatedKeys().size(), 117u);
  auto expect = [](SDL_Keycode keycode) {
    auto found = translatedKeys().find(keycode);
    Key want = found == translatedKeys().end() ? KeyNone : found->second;
    EXPECT_EQ(key(keycode), want) << std::hex << "keycode 0x" << keycode;
  };
  // Characters (Latin-1 included: layouts with é or ü give such keycodes) and every
  // keycode that SDL derives from a scancode.
  for (SDL_Keycode c = 0; c <= 0xFF; ++c) expect(c);
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) expect(SDL_SCANCODE_TO_KEYCODE(s));
}

TEST(KeyTest, KeysWithoutAValueOfTheirOwnGiveNone) {
  EXPECT_EQ(key(SDLK_NUMLOCKCLEAR), KeyNone);
  EXPECT_EQ(key(SDLK_KP_PERIOD), KeyNone);
  EXPECT_EQ(key(SDLK_UNKNOWN), KeyNone);
  EXPECT_EQ(key(-1), KeyNone);
}

TEST(KeyModifierTest, LeftAndRightGiveTheSameFlagAndLocksAreDropped) {
  struct Case {
    Uint16 mod;
    int want;
  };
  const Case cases[] = {
      {KMOD_NONE, KeyModifierNone},
      {KMOD_LSHIFT, KeyModifierShift},
      {KMOD_RSHIFT, KeyModifierShift},
      {KMOD_LCTRL, KeyModifierControl},
      {KMOD_RCTRL, KeyModifierControl},
      {KMOD_LALT, KeyModifierAlt},
      {KMOD_RALT, KeyModifierAlt},
      {KMOD_LGUI, KeyModifierOSCommand},
      {KMOD_RGUI, KeyModifierOSCommand},
      {KMOD_NUM | KMOD_CAPS | KMOD_MODE | KMOD_SCROLL, KeyModifierNone},
      {KMOD_LSHIFT | KMOD_RCTRL | KMOD_CAPS, KeyModifierShift | KeyModifierControl},
      {KMOD_SHIFT | KMOD_CTRL | KMOD_ALT | KMOD_GUI,
       KeyModifierShift | KeyModifierControl | KeyModifierAlt | KeyModifierOSCommand},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(keyModifiers(c.mod)), c.want) << std::hex << "mod 0x" << c.mod;
  }
}

TEST(MouseButtonTest, SideButtonsCountAsLeft) {
  EXPECT_EQ(mouseButton(SDL_BUTTON_LEFT), MouseButtonLeft);
  EXPECT_EQ(mouseButton(SDL_BUTTON_MIDDLE), MouseButtonMiddle);
  EXPECT_EQ(mouseButton(SDL_BUTTON_RIGHT), MouseButtonRight);
  EXPECT_EQ(mouseButton(SDL_BUTTON_X1), MouseButtonLeft);
  EXPECT_EQ(mouseButton(SDL_BUTTON_X2), MouseButtonLeft);
}

}  // namespace
}  // namespace ulmix::sdlui
