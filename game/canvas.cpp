/*
 * Paints through cairo and hands the result over as an ordinary image. Callers draw on the
 * context, the pixels gather in the surface, and ToImage converts them one by one with
 * Unpremultiply.
 */
#include "game/canvas.h"

#include <cstddef>
#include <cstring>

namespace game {

Canvas::Canvas(int size)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_width(cr_, 1.0);
  // A bevel adds the least at a corner; the stroke is meant to be the offset edges only.
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_BEVEL);
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

ulmix::Image Canvas::ToImage() {
  // Completes pending drawing before the pixel memory is read directly.
  cairo_surface_flush(surface_);
  int width = cairo_image_surface_get_width(surface_);
  int height = cairo_image_surface_get_height(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  ulmix::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // Rows lie `stride` bytes apart, which may be more than width * 4.
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t argb;
      std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof argb);
      image.Set(x, y, Unpremultiply(argb));
    }
  }
  return image;
}

// Adding a / 2 rounds to nearest: alpha 128 with a stored 64 gives (64 * 255 + 64) / 128 = 128.
// Alpha 0 has to return early, as it would divide by zero.
ulmix::Color Canvas::Unpremultiply(std::uint32_t argb) {
  unsigned a = argb >> 24;
  if (a == 0) return ulmix::Color{};
  auto channel = [a](unsigned premultiplied) {
    return static_cast<std::uint8_t>((premultiplied * 255 + a / 2) / a);
  };
  return ulmix::Color{channel((argb >> 16) & 0xFF), channel((argb >> 8) & 0xFF),
                      channel(argb & 0xFF), static_cast<std::uint8_t>(a)};
}

}  // namespace game
