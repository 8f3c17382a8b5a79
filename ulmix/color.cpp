#include "ulmix/color.h"

#include <optional>

#include "ulmix/log.h"

namespace ulmix {
namespace {

std::optional<std::uint8_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

// Reads the text from its front, one part at a time.
class ColorReader {
 public:
  explicit ColorReader(std::string_view text) : rest_(text) {}

  // Skips `c` when the text goes on with it.
  void Skip(char c) {
    if (!rest_.empty() && rest_.front() == c) rest_.remove_prefix(1);
  }

  // Two hexadecimal digits.
  std::optional<std::uint8_t> Channel() {
    if (rest_.size() < 2) return std::nullopt;
    std::optional<std::uint8_t> high = HexDigit(rest_[0]), low = HexDigit(rest_[1]);
    if (!high || !low) return std::nullopt;
    rest_.remove_prefix(2);
    return static_cast<std::uint8_t>(*high << 4 | *low);
  }

  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// [#]RR[-]GG[-]BB[-][AA]: three or four channels, optionally led by '#', any channel after
// the first optionally by '-'.
std::optional<Color> ReadColor(std::string_view text) {
  ColorReader reader(text);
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

}  // namespace

Result<Color> HexColor(std::string_view text) {
  std::optional<Color> color = ReadColor(text);
  if (!color) return Fail("invalid color format");
  return *color;
}

Color MustHexColor(std::string_view text) {
  Result<Color> color = HexColor(text);
  if (!color) Fatal("invalid color");
  return *color;
}

}  // namespace ulmix
