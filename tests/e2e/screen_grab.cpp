/*
 * Reads pixels from an X server and turns them into an opaque RGBA image. Both public functions go
 * through grab, which opens a connection, checks the visual, checks the area against the screen's
 * size and only then asks for the pixels. Each of these steps can end in an error result. The
 * channel masks found with the visual are what converted later uses to split each pixel into
 * colours.
 */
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

// XDestroyImage frees the pixel data along with the XImage structure, so nothing else may free
// either.
struct imageDestroyer {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

// Where one channel sits in a pixel value, after the visual's mask (e.g. 0xFF0000 for red).
struct channelMask {
  unsigned long mask = 0;
  int shift = 0;
  unsigned long max = 0;

  // A zero mask is handled apart because countr_zero would return the type's full width, and
  // shifting by that is undefined. The mask 0xF800 gives shift 11 and max 31. The fields
  // initialise in declaration order, so shift must stay ahead of max, which uses it.
  explicit channelMask(unsigned long m)
      : mask(m), shift(m == 0 ? 0 : std::countr_zero(m)), max(m == 0 ? 0 : m >> shift) {}

  // The channel scaled to 8 bits: unchanged for the 8-bit masks of depth 24.
  std::uint8_t Of(unsigned long pixel) const {
    const unsigned long value = (pixel & mask) >> shift;
    if (max == 255) return static_cast<std::uint8_t>(value);
    // With max 31, a value of 16 becomes 16 * 255 / 31 = 131, and 31 becomes 255. A channel
    // without a mask reads as 0, which also avoids dividing by zero.
    return static_cast<std::uint8_t>(max == 0 ? 0 : value * 255 / max);
  }
};

struct screenPixels {
  Window root = 0;
  int width = 0;
  int height = 0;
  channelMask red{0}, green{0}, blue{0};
};

std::optional<screenPixels> trueColorScreen(Display* x11) {
  const int screen = DefaultScreen(x11);
  const Visual* visual = DefaultVisual(x11, screen);
  // In palette visuals a pixel is a colormap index, which the masks could not split into channels.
  if (visual->c_class != TrueColor) return std::nullopt;
  return screenPixels{RootWindow(x11, screen),         DisplayWidth(x11, screen),
                      DisplayHeight(x11, screen),      channelMask(visual->red_mask),
                      channelMask(visual->green_mask), channelMask(visual->blue_mask)};
}

ulmix::Image converted(XImage& grabbed, const screenPixels& screen) {
  ulmix::Image image(grabbed.width, grabbed.height);
  for (int row = 0; row < image.Height; ++row) {
    std::uint8_t* rgba = image.At(0, row);
    for (int column = 0; column < image.Width; ++column, rgba += 4) {
      // XGetPixel allows for the image's byte order and bits per pixel, so the masks apply to a
      // plain number.
      const unsigned long pixel = XGetPixel(&grabbed, column, row);
      rgba[0] = screen.red.Of(pixel);
      rgba[1] = screen.green.Of(pixel);
      rgba[2] = screen.blue.Of(pixel);
      rgba[3] = 255;
    }
  }
  return image;
}

struct area {
  int x = 0, y = 0, width = 0, height = 0;
};

// `wanted` is the whole screen when absent.
ulmix::Result<ulmix::Image> grab(const std::string& display, std::optional<area> wanted) {
  XConnection x11 = OpenXConnection(display);
  if (!x11) return ulmix::Fail("cannot open display " + display);
  const std::optional<screenPixels> screen = trueColorScreen(x11.get());
  if (!screen) return ulmix::Fail("the screen of display " + display + " is not TrueColor");
  const area shot = wanted.value_or(area{0, 0, screen->width, screen->height});
  // XGetImage answers an area reaching off the screen with a BadMatch error, and Xlib's default
  // handler then exits the process. On a screen 1280 wide, x 1200 with width 100 ends at 1300 and
  // is refused here.
  if (shot.width <= 0 || shot.height <= 0 || shot.x < 0 || shot.y < 0 ||
      shot.x + shot.width > screen->width || shot.y + shot.height > screen->height) {
    return ulmix::Fail("the area is not on the screen");
  }
  std::unique_ptr<XImage, imageDestroyer> grabbed(
      XGetImage(x11.get(), screen->root, shot.x, shot.y, static_cast<unsigned>(shot.width),
                static_cast<unsigned>(shot.height), AllPlanes, ZPixmap));
  if (!grabbed) return ulmix::Fail("cannot read the screen's pixels");
  return converted(*grabbed, *screen);
}

}  // namespace

ulmix::Result<ulmix::Image> GrabScreen(const std::string& display) {
  return grab(display, std::nullopt);
}

ulmix::Result<ulmix::Image> GrabScreenArea(const std::string& display, int x, int y, int width,
                                           int height) {
  return grab(display, area{x, y, width, height});
}

}  // namespace e2e
