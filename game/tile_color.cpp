#include "game/tile_color.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ulmix/hex.h"
#include "ulmix/log.h"

namespace game {

namespace {

bool IsHexDigit(std::string_view text, std::size_t at) {
  return at < text.size() && ulmix::HexToInt(text.substr(at, 1)).has_value();
}

// Reads one or two digits from the front of `text`, consuming them.
std::optional<int> ReadChannel(std::string_view& text) {
  std::size_t digits = 0;
  while (digits < 2 && IsHexDigit(text, digits)) ++digits;
  if (digits == 0) return std::nullopt;
  auto value = static_cast<int>(*ulmix::HexToInt(text.substr(0, digits)));
  text.remove_prefix(digits);
  return value;
}

ulmix::Result<ColorF> ReadShortForm(std::string_view digits) {
  double channel[3];
  for (int i = 0; i < 3; ++i) {
    if (!IsHexDigit(digits, i)) return ulmix::Fail("invalid color");
    channel[i] = static_cast<double>(*ulmix::HexToInt(digits.substr(i, 1))) / 15.0;
  }
  return ColorF{channel[0], channel[1], channel[2]};
}

}  // namespace

ulmix::Result<ColorF> ReadHexColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return ulmix::Fail("invalid color");
  if (text.size() == 4) return ReadShortForm(text.substr(1));
  std::string_view rest = text.substr(1);
  double channel[3];
  for (double& c : channel) {
    auto value = ReadChannel(rest);
    if (!value) return ulmix::Fail("invalid color");
    c = *value / 255.0;
  }
  return ColorF{channel[0], channel[1], channel[2]};
}

ColorF MustHexColor(std::string_view text) {
  auto color = ReadHexColor(text);
  if (!color) ulmix::Fatal("invalid color");
  return *color;
}

ColorF Clamped(ColorF c) {
  return ColorF{std::clamp(c.R, 0.0, 1.0), std::clamp(c.G, 0.0, 1.0), std::clamp(c.B, 0.0, 1.0)};
}

std::uint16_t CanvasChannel(double v) {
  return static_cast<std::uint16_t>(std::floor(v * 65535 + 0.5));
}

}  // namespace game
