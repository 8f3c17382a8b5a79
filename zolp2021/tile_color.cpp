/*
 * Turns "#" hex text into colours with channels from 0 to 1 and scales channels to 16 bits.
 * Four-character text takes the one-digit path; other lengths are consumed channel by channel from
 * a shrinking view. Malformed digits return a failure, which mustHexColor turns into Fatal.
 */
#include "zolp2021/tile_color.h"

#include <cmath>
#include <optional>

#include "ulmix/log.h"

namespace zolp2021 {

namespace {

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Reads one or two digits from the front of `text`, consuming them.
std::optional<int> readChannel(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  auto first = hexDigit(text.front());
  if (!first) return std::nullopt;
  text.remove_prefix(1);
  // A lone last digit is the value itself: "5" gives 5, not 0x55.
  if (text.empty()) return first;
  auto second = hexDigit(text.front());
  if (!second) return first;
  text.remove_prefix(1);
  return *first * 16 + *second;
}

ulmix::Result<ColorF> readShortForm(std::string_view digits) {
  double channel[3];
  for (int i = 0; i < 3; ++i) {
    auto d = hexDigit(digits[i]);
    if (!d) return ulmix::Fail("invalid color");
    // Same as doubling the digit: 8 / 15 equals 0x88 / 255.
    channel[i] = *d / 15.0;
  }
  return ColorF{channel[0], channel[1], channel[2]};
}

}  // namespace

ulmix::Result<ColorF> readHexColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return ulmix::Fail("invalid color");
  if (text.size() == 4) return readShortForm(text.substr(1));
  std::string_view rest = text.substr(1);
  double channel[3];
  for (double& c : channel) {
    auto value = readChannel(rest);
    if (!value) return ulmix::Fail("invalid color");
    c = *value / 255.0;
  }
  return ColorF{channel[0], channel[1], channel[2]};
}

ColorF mustHexColor(std::string_view text) {
  auto color = readHexColor(text);
  if (!color) ulmix::Fatal("invalid color");
  return *color;
}

double Clamp(double x, double min, double max) {
  // NaN fails both comparisons and comes back unchanged.
  if (x < min) return min;
  if (x > max) return max;
  return x;
}

ColorF Clamped(ColorF c) {
  return ColorF{Clamp(c.R, 0, 1), Clamp(c.G, 0, 1), Clamp(c.B, 0, 1)};
}

std::uint16_t canvasChannel(double v) {
  // Rounds to nearest: 0.5 gives 32767.5 + 0.5, so 32768. Needs v within 0 to 1 to fit 16 bits.
  return static_cast<std::uint16_t>(std::floor(v * 65535 + 0.5));
}

}  // namespace zolp2021
