#pragma once

#include <cstdint>
#include <string_view>

#include "ulmix/color.h"

namespace game {

// A colour of the generated art: sRGB channels from 0 to 1, fully opaque.
struct ColorF {
  double R = 0, G = 0, B = 0;

  friend constexpr bool operator==(const ColorF&, const ColorF&) = default;
};

// The art's colour of a colour constant (ulmix::ColorConstant): each channel over 255.
constexpr ColorF ArtColor(ulmix::Color c) {
  return ColorF{c.R / 255.0, c.G / 255.0, c.B / 255.0};
}

// A colour constant together with the text it is written as, which names what is made of
// it ("cube_#FF9849"); the text is read when the program compiles.
struct NamedColor {
  consteval NamedColor(const char* text) : Text(text), Value(ulmix::ColorConstant(Text)) {}

  std::string_view Text;
  ulmix::Color Value;
};

// Each channel clamped to 0..1.
ColorF Clamped(ColorF c);

// The 16-bit value under which a 0..1 channel is handed to the canvas.
std::uint16_t CanvasChannel(double v);

}  // namespace game
