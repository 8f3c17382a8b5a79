/*
 * Checks the conversion from hexadecimal text with small tables of inputs: values at the edges of
 * 64 bits, characters that are refused, and lists that fail as a whole.
 */
#include "ulmix/hex.h"

#include <gtest/gtest.h>

#include <string>

namespace ulmix {
namespace {

TEST(HexToInt, ReadsDigitsMostSignificantFirst) {
  struct Case {
    std::string Text;
    std::int64_t Value;
  } cases[] = {
      {"", 0},
      {"FF", 255},
      {"ff", 255},
      {"0aB", 0xAB},
      {"7fffffffffffffff", INT64_MAX},
      {"ffffffffffffffff", -1},
      // Longer texts wrap around: only the last sixteen digits remain.
      {"1234567890abcdef0", static_cast<std::int64_t>(0x234567890abcdef0)},
  };
  for (const Case& c : cases) {
    Result<std::int64_t> value = HexToInt(c.Text);
    ASSERT_TRUE(value) << c.Text;
    EXPECT_EQ(*value, c.Value) << c.Text;
  }
}

TEST(HexToInt, RejectsOtherCharacters) {
  // No sign, prefix or blank is skipped: "0x10" fails at the x and "1 " at its trailing space.
  for (std::string text : {"1g", "-1", "0x10", " 1", "1 "}) {
    Result<std::int64_t> value = HexToInt(text);
    ASSERT_FALSE(value) << text;
    EXPECT_EQ(value.error().Message, "hex digit not supported") << text;
  }
}

TEST(HexToInts, ConvertsInOrderOrGivesTheFirstError) {
  EXPECT_EQ(HexToInts({"10", "", "a"}), (std::vector<std::int64_t>{16, 0, 10}));
  EXPECT_EQ(HexToInts({}), std::vector<std::int64_t>{});
  // The 1 before the bad text is not handed back; the error replaces the whole list.
  Result<std::vector<std::int64_t>> failed = HexToInts({"1", "z", "2"});
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().Message, "hex digit not supported");
}

}  // namespace
}  // namespace ulmix
