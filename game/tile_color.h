#pragma once

#include <cstdint>
#include <string_view>

#include "ulmix/error.h"

namespace game {

// A colour of the generated art: sRGB channels from 0 to 1, fully opaque.
struct ColorF {
  double R = 0, G = 0, B = 0;

  friend constexpr bool operator==(const ColorF&, const ColorF&) = default;
};

// Reads "#RGB" (exactly four characters, one digit per channel, each over 15) or "#" with
// one or two hexadecimal digits per channel (each over 255). Characters after the third
// channel are not looked at.
ulmix::Result<ColorF> ReadHexColor(std::string_view text);

// The art's colours are constants of the program: a text that does not read ends it with
// "invalid color".
ColorF MustHexColor(std::string_view text);

// Each channel clamped to 0..1.
ColorF Clamped(ColorF c);

// The 16-bit value under which a 0..1 channel is handed to the canvas.
std::uint16_t CanvasChannel(double v);

}  // namespace game
