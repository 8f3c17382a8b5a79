#include "ulmix/color.h"

#include <regex>
#include <string>

#include "ulmix/hex.h"
#include "ulmix/log.h"

namespace ulmix {
namespace {

// Compiled on first use rather than at static initialisation, so that colour constants of
// other translation units may be parsed during their own static initialisation.
const std::regex& hexColorPattern() {
  static const std::regex pattern(
      "^#?([0-9A-Fa-f]{2})-?([0-9A-Fa-f]{2})-?([0-9A-Fa-f]{2})-?([0-9A-Fa-f]{2})?$");
  return pattern;
}

std::uint8_t channel(const std::ssub_match& group) {
  return static_cast<std::uint8_t>(HexToInt(group.str()).value_or(0));
}

}  // namespace

Result<Color> HexColor(std::string_view text) {
  const std::string input(text);
  std::smatch groups;
  if (!std::regex_match(input, groups, hexColorPattern())) return Fail("invalid color format");
  Color color{channel(groups[1]), channel(groups[2]), channel(groups[3]), 255};
  if (groups[4].matched) color.A = channel(groups[4]);
  return color;
}

Color MustHexColor(std::string_view text) {
  Result<Color> color = HexColor(text);
  if (!color) Fatal("invalid color");
  return *color;
}

}  // namespace ulmix
