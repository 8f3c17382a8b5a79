/*
 * Compares the translations in keys.cpp with expectations written out by hand. For keys, one table
 * lists the keycodes that must translate, and a sweep over the character codes and the
 * scancode-derived keycodes requires None for whatever the table lacks. A key translated by
 * mistake therefore fails as surely as a wrong one. Modifiers and mouse buttons are checked case
 * by case.
 */
#include "ulmix/sdlui/keys.h"

#include <gtest/gtest.h>

#include <map>

namespace ulmix::sdlui {
namespace {

using namespace ulmix::ui;

// Every keycode that has a key of its own, by SDL's name.
const std::map<SDL_Keycode, Key>& TranslatedKeys() {
  // Built on the first call and then shared, because the sweep looks into the table for every
  // keycode it tries.
  static const std::map<SDL_Keycode, Key> kKeys = [] {
    std::map<SDL_Keycode, Key> k;
    const Key letters[] = {Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G, Key::H, Key::I,
                           Key::J, Key::K, Key::L, Key::M, Key::N, Key::O, Key::P, Key::Q, Key::R,
                           Key::S, Key::T, Key::U, Key::V, Key::W, Key::X, Key::Y, Key::Z};
    // SDL's letters are consecutive but the UI's are not, so only the keycode is computed and the
    // key is taken from the list.
    for (int i = 0; i < 26; ++i) k[SDLK_a + i] = letters[i];
    // The keypad's A to F expect the same keys as the first six letters.
    for (int i = 0; i < 6; ++i) k[SDLK_KP_A + i] = letters[i];
    const Key digits[] = {Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                          Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};
    // The digits are spelled out, as are the function and keypad keys below, so that the offset
    // arithmetic in KeyOf is tested against names and not against the same arithmetic.
    for (int i = 0; i < 10; ++i) k[SDLK_0 + i] = digits[i];
    const Key functionKeys[] = {Key::F1, Key::F2, Key::F3, Key::F4,  Key::F5,  Key::F6,
                                Key::F7, Key::F8, Key::F9, Key::F10, Key::F11, Key::F12};
    for (int i = 0; i < 12; ++i) k[SDLK_F1 + i] = functionKeys[i];
    // Pad0 stands last because SDL numbers keypad 0 directly after keypad 9.
    const Key pad[] = {Key::Pad1, Key::Pad2, Key::Pad3, Key::Pad4, Key::Pad5,
                       Key::Pad6, Key::Pad7, Key::Pad8, Key::Pad9, Key::Pad0};
    for (int i = 0; i < 10; ++i) k[SDLK_KP_1 + i] = pad[i];
    const std::pair<SDL_Keycode, Key> named[] = {
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_KP_BACKSPACE, Key::Backspace},
        {SDLK_TAB, Key::Tab},
        {SDLK_KP_TAB, Key::Tab},
        {SDLK_RETURN, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_KP_SPACE, Key::Space},
        {SDLK_QUOTE, Key::Quote},
        {SDLK_ASTERISK, Key::PadAsterisk},
        {SDLK_KP_MULTIPLY, Key::PadAsterisk},
        {SDLK_PLUS, Key::PadPlus},
        {SDLK_KP_PLUS, Key::PadPlus},
        {SDLK_COMMA, Key::Comma},
        {SDLK_MINUS, Key::Minus},
        {SDLK_PERIOD, Key::FullStop},
        {SDLK_SLASH, Key::Slash},
        {SDLK_SEMICOLON, Key::Semicolon},
        {SDLK_EQUALS, Key::Equals},
        {SDLK_LEFTBRACKET, Key::OpenBrace},
        {SDLK_KP_LEFTBRACE, Key::OpenBrace},
        {SDLK_BACKSLASH, Key::Backslash},
        {SDLK_RIGHTBRACKET, Key::CloseBrace},
        {SDLK_KP_RIGHTBRACE, Key::CloseBrace},
        {SDLK_BACKQUOTE, Key::Backtick},
        {SDLK_DELETE, Key::Delete},
        {SDLK_CAPSLOCK, Key::CapsLock},
        {SDLK_PRINTSCREEN, Key::PrintScreen},
        {SDLK_SCROLLLOCK, Key::ScrollLock},
        {SDLK_PAUSE, Key::Pause},
        {SDLK_INSERT, Key::Insert},
        {SDLK_HOME, Key::Home},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_END, Key::End},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_RIGHT, Key::Right},
        {SDLK_LEFT, Key::Left},
        {SDLK_DOWN, Key::Down},
        {SDLK_UP, Key::Up},
        {SDLK_KP_DIVIDE, Key::PadSlash},
        {SDLK_KP_MINUS, Key::PadMinus},
        {SDLK_KP_ENTER, Key::PadEnter},
        {SDLK_KP_EQUALS, Key::PadEquals},
        {SDLK_VOLUMEUP, Key::VolumeUp},
        {SDLK_VOLUMEDOWN, Key::VolumeDown},
        {SDLK_LCTRL, Key::LeftControl},
        {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_LALT, Key::Alt},
        {SDLK_LGUI, Key::LeftWin},
        {SDLK_RCTRL, Key::RightControl},
        {SDLK_RSHIFT, Key::RightShift},
        {SDLK_RALT, Key::AltGr},
        {SDLK_RGUI, Key::RightWin},
    };
    // A keycode listed twice would overwrite the earlier entry without a word; the size check in
    // the test below would then come out short.
    for (auto [keycode, key] : named) k[keycode] = key;
    return k;
  }();
  return kKeys;
}

TEST(KeyTest, EveryKeycodeTranslatesByTheTable) {
  // 26 letters, 6 keypad letters, 10 digits, 12 function keys, 10 keypad digits and 53 named keys
  // make 117. A new table entry must raise this number too.
  ASSERT_EQ(TranslatedKeys().size(), 117u);
  // A failure prints the keycode in hexadecimal, where the bit that marks a scancode-derived
  // keycode is easy to see.
  auto expect = [](SDL_Keycode keycode) {
    auto found = TranslatedKeys().find(keycode);
    Key want = found == TranslatedKeys().end() ? Key::None : found->second;
    EXPECT_EQ(KeyOf(keycode), want) << std::hex << "keycode 0x" << keycode;
  };
  // Characters (Latin-1 included: layouts with é or ü give such keycodes) and every
  // keycode that SDL derives from a scancode.
  for (SDL_Keycode c = 0; c <= 0xFF; ++c) expect(c);
  // SDL_SCANCODE_TO_KEYCODE sets a high bit, so these keycodes never coincide with the characters
  // above. The scancode of the A key turned into a keycode this way is not SDLK_a, and must give
  // None.
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) expect(SDL_SCANCODE_TO_KEYCODE(s));
}

// The first three keycodes also occur in the sweep and are named here for the reader. -1 does not:
// it lies below every range in KeyOf and must reach the default of NamedKey.
TEST(KeyTest, KeysWithoutAValueOfTheirOwnGiveNone) {
  EXPECT_EQ(KeyOf(SDLK_NUMLOCKCLEAR), Key::None);
  EXPECT_EQ(KeyOf(SDLK_KP_PERIOD), Key::None);
  EXPECT_EQ(KeyOf(SDLK_UNKNOWN), Key::None);
  EXPECT_EQ(KeyOf(-1), Key::None);
}

TEST(KeyModifierTest, LeftAndRightGiveTheSameFlagAndLocksAreDropped) {
  struct Case {
    Uint16 Mod;
    KeyModifier Want;
  };
  // The left and right bits are tried one by one, since a mask that covered only one side would
  // pass a test of the joined values. The lock and mode bits must add nothing, alone or beside
  // real modifiers.
  const Case cases[] = {
      {KMOD_NONE, KeyModifier::None},
      {KMOD_LSHIFT, KeyModifier::Shift},
      {KMOD_RSHIFT, KeyModifier::Shift},
      {KMOD_LCTRL, KeyModifier::Control},
      {KMOD_RCTRL, KeyModifier::Control},
      {KMOD_LALT, KeyModifier::Alt},
      {KMOD_RALT, KeyModifier::Alt},
      {KMOD_LGUI, KeyModifier::OSCommand},
      {KMOD_RGUI, KeyModifier::OSCommand},
      {KMOD_NUM | KMOD_CAPS | KMOD_MODE | KMOD_SCROLL, KeyModifier::None},
      {KMOD_LSHIFT | KMOD_RCTRL | KMOD_CAPS, KeyModifier::Shift | KeyModifier::Control},
      {KMOD_SHIFT | KMOD_CTRL | KMOD_ALT | KMOD_GUI,
       KeyModifier::Shift | KeyModifier::Control | KeyModifier::Alt | KeyModifier::OSCommand},
  };
  for (const Case& c : cases) {
    // Compared as plain numbers, so that a failure shows the flag values.
    EXPECT_EQ(std::to_underlying(KeyModifiersOf(c.Mod)), std::to_underlying(c.Want))
        << std::hex << "mod 0x" << c.Mod;
  }
}

// The left button and both side buttons reach the same default branch of MouseButtonOf.
TEST(MouseButtonTest, SideButtonsCountAsLeft) {
  EXPECT_EQ(MouseButtonOf(SDL_BUTTON_LEFT), MouseButton::Left);
  EXPECT_EQ(MouseButtonOf(SDL_BUTTON_MIDDLE), MouseButton::Middle);
  EXPECT_EQ(MouseButtonOf(SDL_BUTTON_RIGHT), MouseButton::Right);
  EXPECT_EQ(MouseButtonOf(SDL_BUTTON_X1), MouseButton::Left);
  EXPECT_EQ(MouseButtonOf(SDL_BUTTON_X2), MouseButton::Left);
}

}  // namespace
}  // namespace ulmix::sdlui
