#pragma once

#include <cairo.h>

#include <cstdint>

#include "ulmix/color.h"
#include "ulmix/image.h"

namespace game {

// A cairo canvas over a transparent square image, set up as the tile art expects:
// antialiased, even-odd fill, one-pixel lines with bevelled joins, source over.
class Canvas {
 public:
  explicit Canvas(int size);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  cairo_t* Context() { return cr_; }

  // What has been painted, as straight RGBA.
  ulmix::Image ToImage();

 private:
  // cairo keeps premultiplied native-endian ARGB words; images are straight RGBA bytes.
  static ulmix::Color Unpremultiply(std::uint32_t argb);

  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace game
