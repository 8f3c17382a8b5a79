#include "tests/e2e/screen_grab.h"

// After the project's headers: Xlib defines macros (Status, None, ...) that would rename
// their declarations.
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>

#include "tests/e2e/x_connection.h"

namespace e2e {
namespace {

struct ImageDestroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

// Where one channel sits in a pixel value, after the visual's mask (e.g. 0xFF0000 for red).
struct ChannelMask {
  unsigned long Mask = 0;
  int Shift = 0;
  unsigned long Max = 0;

  explicit ChannelMask(unsigned long m)
      : Mask(m), Shift(m == 0 ? 0 : std::countr_zero(m)), Max(m == 0 ? 0 : m >> Shift) {}

  // The channel scaled to 8 bits: unchanged for the 8-bit masks of depth 24.
  std::uint8_t Of(unsigned long pixel) const {
    const unsigned long value = (pixel & Mask) >> Shift;
    if (Max == 255) return static_cast<std::uint8_t>(value);
    return static_cast<std::uint8_t>(Max == 0 ? 0 : value * 255 / Max);
  }
};

struct ScreenPixels {
  Window Root = 0;
  int Width = 0;
  int Height = 0;
  ChannelMask Red{0}, Green{0}, Blue{0};
};

std::optional<ScreenPixels> TrueColorScreen(Display* x11) {
  const int screen = DefaultScreen(x11);
  const Visual* visual = DefaultVisual(x11, screen);
  if (visual->c_class != TrueColor) return std::nullopt;
  return ScreenPixels{RootWindow(x11, screen),         DisplayWidth(x11, screen),
                      DisplayHeight(x11, screen),      ChannelMask(visual->red_mask),
                      ChannelMask(visual->green_mask), ChannelMask(visual->blue_mask)};
}

ulmix::Image Converted(XImage& grabbed, const ScreenPixels& screen) {
  ulmix::Image image(grabbed.width, grabbed.height);
  for (int row = 0; row < image.Height; ++row) {
    std::uint8_t* rgba = image.At(0, row);
    for (int column = 0; column < image.Width; ++column, rgba += 4) {
      const unsigned long pixel = XGetPixel(&grabbed, column, row);
      rgba[0] = screen.Red.Of(pixel);
      rgba[1] = screen.Green.Of(pixel);
      rgba[2] = screen.Blue.Of(pixel);
      rgba[3] = 255;
    }
  }
  return image;
}

struct Area {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

// `wanted` is the whole screen when absent.
ulmix::Result<ulmix::Image> Grab(const std::string& display, std::optional<Area> wanted) {
  XConnection x11 = OpenXConnection(display);
  if (!x11) return ulmix::Fail("cannot open display " + display);
  const std::optional<ScreenPixels> screen = TrueColorScreen(x11.get());
  if (!screen) return ulmix::Fail("the screen of display " + display + " is not TrueColor");
  const Area shot = wanted.value_or(Area{0, 0, screen->Width, screen->Height});
  if (shot.Width <= 0 || shot.Height <= 0 || shot.X < 0 || shot.Y < 0 ||
      shot.X + shot.Width > screen->Width || shot.Y + shot.Height > screen->Height) {
    return ulmix::Fail("the area is not on the screen");
  }
  std::unique_ptr<XImage, ImageDestroyer> grabbed(
      XGetImage(x11.get(), screen->Root, shot.X, shot.Y, static_cast<unsigned>(shot.Width),
                static_cast<unsigned>(shot.Height), AllPlanes, ZPixmap));
  if (!grabbed) return ulmix::Fail("cannot read the screen's pixels");
  return Converted(*grabbed, *screen);
}

}  // namespace

ulmix::Result<ulmix::Image> GrabScreen(const std::string& display) {
  return Grab(display, std::nullopt);
}

ulmix::Result<ulmix::Image> GrabScreenArea(const std::string& display, int x, int y, int width,
                                           int height) {
  return Grab(display, Area{x, y, width, height});
}

}  // namespace e2e
