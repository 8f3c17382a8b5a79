#include "tests/e2e/screen_grab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <memory>

namespace e2e {
namespace {

struct displayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
struct imageDestroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

// One channel of a pixel by its mask (the visual's, e.g. 0xFF0000 for red).
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

}  // namespace

std::optional<ulmix::Image> GrabScreenArea(const std::string& display, int x, int y, int width,
                                           int height) {
  std::unique_ptr<Display, displayCloser> x11(XOpenDisplay(display.c_str()));
  if (!x11) return std::nullopt;
  std::unique_ptr<XImage, imageDestroyer> grabbed(
      XGetImage(x11.get(), DefaultRootWindow(x11.get()), x, y, static_cast<unsigned>(width),
                static_cast<unsigned>(height), AllPlanes, ZPixmap));
  if (!grabbed) return std::nullopt;
  ulmix::Image area(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const unsigned long pixel = XGetPixel(grabbed.get(), column, row);
      area.Set(column, row,
               ulmix::Color{channel(pixel, grabbed->red_mask), channel(pixel, grabbed->green_mask),
                            channel(pixel, grabbed->blue_mask), 255});
    }
  }
  return area;
}

}  // namespace e2e
