/*
 * Checks decodeUtf8 against a table of byte strings, both well-formed and broken. Broken sequences
 * are expected to give one U+FFFD per byte where none of their bytes can start a character.
 */
#include "ulmix/sdlui/utf8.h"

#include <gtest/gtest.h>

namespace ulmix::sdlui {
namespace {

TEST(DecodeUtf8Test, GivesOneCodePointPerCharacterAndReplacesBadBytes) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<char32_t> want;
  };
  // The lone continuation is written as two literals because a hex escape would otherwise take the
  // following a as another digit. The surrogate gives three replacements: its lead is refused,
  // then each continuation byte stands alone.
  const Case cases[] = {
      {"empty", "", {}},
      {"ascii", "Ab1", {'A', 'b', '1'}},
      {"two-byte then ascii", "\xC3\xA9!", {0xE9, 0x21}},
      {"three bytes", "\xE2\x82\xAC", {0x20AC}},
      {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
      {"lone continuation",
       "\x80"
       "a",
       {0xFFFD, 'a'}},
      {"truncated at end", "a\xC3", {'a', 0xFFFD}},
      {"lead without continuation", "\xE2(", {0xFFFD, '('}},
      {"overlong slash", "\xC0\xAF", {0xFFFD, 0xFFFD}},
      {"surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
      {"invalid lead", "\xFF", {0xFFFD}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeUtf8(c.text), c.want) << c.name;
  }
}

}  // namespace
}  // namespace ulmix::sdlui
