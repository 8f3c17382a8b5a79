#include "ulmix/utf8.h"

#include <gtest/gtest.h>

namespace ulmix {
namespace {

TEST(Utf8Test, RoundTripsCharactersOfEveryLength) {
  // U+D7FF and U+E000 are the characters either side of the surrogates.
  const std::u32string runes = U"a\u00E9\u3000\uD7FF\uE000\U0001F600";
  std::string text = EncodeUtf8(runes);
  EXPECT_EQ(text, "a\xC3\xA9\xE3\x80\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x9F\x98\x80");
  EXPECT_EQ(DecodeUtf8(text), runes);
  EXPECT_EQ(DecodeLastRune(text).Rune, U'\U0001F600');
  EXPECT_EQ(DecodeLastRune(text).Length, 4u);
  EXPECT_EQ(DecodeFirstRune("\xE3\x80\x80x").Length, 3u);
}

TEST(Utf8Test, BrokenBytesDecodeAsReplacementOneByOne) {
  const std::pair<const char*, std::u32string> cases[] = {
      {"\xFF"
       "a",
       U"\uFFFDa"},
      {"\xC3", U"\uFFFD"},                      // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // the first surrogate, U+D800
      {"\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},  // the last, U+DFFF
      {"a\x80", U"a\uFFFD"},
      {"\xE2(", U"\uFFFD("},                              // a lead without its continuation
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"", U""},
  };
  for (const auto& [text, runes] : cases) EXPECT_EQ(DecodeUtf8(text), runes) << text;
  EXPECT_EQ(DecodeLastRune("a\x80").Length, 1u);
}

}  // namespace
}  // namespace ulmix
