#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ulmix/color.h"

namespace ulmix {

// An in-memory raster of 8-bit RGBA pixels with straight alpha, rows from the top,
// tightly packed: the pixel (x, y) starts at byte 4 * (y * Width + x).
struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pix;

  Image() = default;
  Image(int width, int height)
      : Width(width), Height(height), Pix(static_cast<std::size_t>(width) * height * 4, 0) {}

  int Stride() const { return Width * 4; }
  bool Empty() const { return Width <= 0 || Height <= 0; }

  std::uint8_t* At(int x, int y) { return Pix.data() + Offset(x, y); }
  const std::uint8_t* At(int x, int y) const { return Pix.data() + Offset(x, y); }
  Color ColorAt(int x, int y) const {
    const std::uint8_t* p = At(x, y);
    return Color{p[0], p[1], p[2], p[3]};
  }
  void Set(int x, int y, Color c) {
    std::uint8_t* p = At(x, y);
    p[0] = c.R;
    p[1] = c.G;
    p[2] = c.B;
    p[3] = c.A;
  }

  friend bool operator==(const Image&, const Image&) = default;

 private:
  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * Width + x) * 4; }
};

}  // namespace ulmix
