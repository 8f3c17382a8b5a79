#include "tests/e2e/screen_grab.h"

// After the project's headers: Xlib defines macros (Status, None, ...) that would rename
// their declarations.
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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

// A window whose pixels are read (the root window for the screen), its size and its visual's
// channels.
struct WindowPixels {
  Window Source = 0;
  int Width = 0;
  int Height = 0;
  ChannelMask Red{0}, Green{0}, Blue{0};
};

// The pixels of `window`, `width` x `height` of them, through the visual's masks. SDL gives
// its windows a DirectColor visual where there is one, with colour maps that leave every
// channel as it is.
std::optional<WindowPixels> MaskedPixels(Window window, int width, int height,
                                         const Visual* visual) {
  if (visual->c_class != TrueColor && visual->c_class != DirectColor) return std::nullopt;
  return WindowPixels{window,
                      width,
                      height,
                      ChannelMask(visual->red_mask),
                      ChannelMask(visual->green_mask),
                      ChannelMask(visual->blue_mask)};
}

std::optional<WindowPixels> TrueColorScreen(Display* x11) {
  const int screen = DefaultScreen(x11);
  return MaskedPixels(RootWindow(x11, screen), DisplayWidth(x11, screen),
                      DisplayHeight(x11, screen), DefaultVisual(x11, screen));
}

ulmix::Image Converted(XImage& grabbed, const WindowPixels& from) {
  ulmix::Image image(grabbed.width, grabbed.height);
  for (int row = 0; row < image.Height; ++row) {
    std::uint8_t* rgba = image.At(0, row);
    for (int column = 0; column < image.Width; ++column, rgba += 4) {
      const unsigned long pixel = XGetPixel(&grabbed, column, row);
      rgba[0] = from.Red.Of(pixel);
      rgba[1] = from.Green.Of(pixel);
      rgba[2] = from.Blue.Of(pixel);
      rgba[3] = 255;
    }
  }
  return image;
}

struct Area {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

// The pixels of the area of `from`.
ulmix::Result<ulmix::Image> Read(Display* x11, const WindowPixels& from, const Area& area) {
  std::unique_ptr<XImage, ImageDestroyer> grabbed(
      XGetImage(x11, from.Source, area.X, area.Y, static_cast<unsigned>(area.Width),
                static_cast<unsigned>(area.Height), AllPlanes, ZPixmap));
  if (!grabbed)
    return ulmix::Fail("cannot read the pixels of window " + std::to_string(from.Source));
  return Converted(*grabbed, from);
}

// `wanted` is the whole screen when absent.
ulmix::Result<ulmix::Image> Grab(const std::string& display, std::optional<Area> wanted) {
  XConnection x11 = OpenXConnection(display);
  if (!x11) return ulmix::Fail("cannot open display " + display);
  const std::optional<WindowPixels> screen = TrueColorScreen(x11.get());
  if (!screen) return ulmix::Fail("the screen of display " + display + " is not TrueColor");
  const Area shot = wanted.value_or(Area{0, 0, screen->Width, screen->Height});
  if (shot.Width <= 0 || shot.Height <= 0 || shot.X < 0 || shot.Y < 0 ||
      shot.X + shot.Width > screen->Width || shot.Y + shot.Height > screen->Height) {
    return ulmix::Fail("the area is not on the screen");
  }
  return Read(x11.get(), *screen, shot);
}

}  // namespace

ulmix::Result<ulmix::Image> GrabScreen(const std::string& display) {
  return Grab(display, std::nullopt);
}

ulmix::Result<ulmix::Image> GrabScreenArea(const std::string& display, int x, int y, int width,
                                           int height) {
  return Grab(display, Area{x, y, width, height});
}

ulmix::Result<ulmix::Image> GrabWindow(const std::string& display, unsigned long window) {
  XConnection x11 = OpenXConnection(display);
  if (!x11) return ulmix::Fail("cannot open display " + display);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x11.get(), window, &attributes) == 0) {
    return ulmix::Fail("window " + std::to_string(window) + " is gone");
  }
  const std::optional<WindowPixels> pixels =
      MaskedPixels(window, attributes.width, attributes.height, attributes.visual);
  if (!pixels) return ulmix::Fail("window " + std::to_string(window) + " has no colour masks");
  return Read(x11.get(), *pixels, Area{0, 0, pixels->Width, pixels->Height});
}

}  // namespace e2e
