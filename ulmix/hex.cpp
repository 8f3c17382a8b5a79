/*
 * Folds hexadecimal text into a 64-bit integer digit by digit from the left, and gives up on the
 * whole input at the first character that is no digit.
 */
#include "ulmix/hex.h"

namespace ulmix {
namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Result<std::int64_t> HexToInt(std::string_view text) {
  // Unsigned arithmetic wraps where signed overflow would be undefined.
  std::uint64_t value = 0;
  for (char c : text) {
    int digit = DigitValue(c);
    if (digit < 0) return Fail("hex digit not supported");
    // Each step moves the earlier digits up four bits: "0aB" gives 0, then 10, then 171.
    value = value * 16 + static_cast<std::uint64_t>(digit);
  }
  return static_cast<std::int64_t>(value);
}

Result<std::vector<std::int64_t>> HexToInts(const std::vector<std::string>& texts) {
  std::vector<std::int64_t> values;
  values.reserve(texts.size());
  for (const std::string& text : texts) {
    ULMIX_TRY_ASSIGN(std::int64_t value, HexToInt(text));
    values.push_back(value);
  }
  return values;
}

}  // namespace ulmix
