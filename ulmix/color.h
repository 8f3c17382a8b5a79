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

namespace color_text {

constexpr std::optional<std::uint8_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

// Reads a colour text from its front, one part at a time.
class Reader {
 public:
  constexpr explicit Reader(std::string_view text) : rest_(text) {}

  // Skips `c` when the text goes on with it.
  constexpr void Skip(char c) {
    if (!rest_.empty() && rest_.front() == c) rest_.remove_prefix(1);
  }

  // Two hexadecimal digits.
  constexpr std::optional<std::uint8_t> Channel() {
    if (rest_.size() < 2) return std::nullopt;
    std::optional<std::uint8_t> high = HexDigit(rest_[0]), low = HexDigit(rest_[1]);
    if (!high || !low) return std::nullopt;
    rest_.remove_prefix(2);
    return static_cast<std::uint8_t>(*high << 4 | *low);
  }

  constexpr bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// [#]RR[-]GG[-]BB[-][AA]: three or four channels, optionally led by '#', any channel after
// the first optionally by '-'; alpha is 255 without the fourth.
constexpr std::optional<Color> Read(std::string_view text) {
  Reader reader(text);
  reader.Skip('#');
  Color color{.A = 255};
  for (std::uint8_t* channel : {&color.R, &color.G, &color.B}) {
    if (channel != &color.R) reader.Skip('-');
    std::optional<std::uint8_t> value = reader.Channel();
    if (!value) return std::nullopt;
    *channel = *value;
  }
  reader.Skip('-');
  if (reader.AtEnd()) return color;
  std::optional<std::uint8_t> alpha = reader.Channel();
  if (!alpha || !reader.AtEnd()) return std::nullopt;
  color.A = *alpha;
  return color;
}

// Not constexpr: ColorConstant calls it for a text that is no colour, which stops the
// compilation there, naming it.
inline void NotAColorText() {}

}  // namespace color_text

// A colour from outside the program (a file, a setting): "#RRGGBB" or "#RRGGBBAA", the '#'
// optional, an optional '-' before the 2nd to 4th group; else "invalid color format".
Result<Color> HexColor(std::string_view text);

// A colour constant of the program, read as HexColor reads, when the program is compiled:
// a text HexColor would refuse does not compile.
consteval Color ColorConstant(std::string_view text) {
  std::optional<Color> color = color_text::Read(text);
  if (!color) color_text::NotAColorText();
  return color.value_or(Color{});
}

}  // namespace ulmix
