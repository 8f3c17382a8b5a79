#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "ulmix/error.h"

namespace ulmix {

// An 8-bit RGBA colour with straight (not premultiplied) alpha.
struct Color {
  std::uint8_t R = 0, G = 0, B = 0, A = 0;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

using OptionalColor = std::optional<Color>;

// "#RRGGBB" or "#RRGGBBAA", an optional '-' before the 2nd to 4th group.
Result<Color> HexColor(std::string_view text);
// For colours that are constants of the program: an invalid text ends it.
Color MustHexColor(std::string_view text);

}  // namespace ulmix
