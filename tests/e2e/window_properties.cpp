#include "tests/e2e/window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <memory>

namespace e2e {
namespace {

struct displayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using openDisplay = std::unique_ptr<Display, displayCloser>;

struct xFree {
  void operator()(void* data) const { XFree(data); }
};

// _NET_WM_ICON is a list of 32-bit cardinals: width, height, then width x height pixels
// as 0xAARRGGBB, rows from the top. Xlib hands 32-bit items over as longs.
std::optional<ulmix::Image> firstIcon(const unsigned long* items, unsigned long count) {
  if (count < 2) return std::nullopt;
  const unsigned long width = items[0], height = items[1];
  if (width == 0 || height == 0 || width * height > count - 2) return std::nullopt;
  ulmix::Image icon(static_cast<int>(width), static_cast<int>(height));
  for (int y = 0; y < icon.Height; ++y) {
    for (int x = 0; x < icon.Width; ++x) {
      const unsigned long argb = items[2 + static_cast<unsigned long>(y) * width + x];
      icon.Set(
          x, y,
          ulmix::Color{static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                       static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)});
    }
  }
  return icon;
}

}  // namespace

std::optional<std::string> ReadWindowClass(const std::string& display, unsigned long window) {
  openDisplay x(XOpenDisplay(display.c_str()));
  if (!x) return std::nullopt;
  XClassHint hint{};
  if (XGetClassHint(x.get(), window, &hint) == 0) return std::nullopt;
  std::unique_ptr<char, xFree> name(hint.res_name), type(hint.res_class);
  if (!type) return std::nullopt;
  return std::string(type.get());
}

std::optional<ulmix::Image> ReadWindowIcon(const std::string& display, unsigned long window) {
  openDisplay x(XOpenDisplay(display.c_str()));
  if (!x) return std::nullopt;
  Atom property = XInternAtom(x.get(), "_NET_WM_ICON", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  // The longest list to read, in 32-bit items: far more than any icon a game sets.
  constexpr long kMaxItems = 1L << 24;
  if (XGetWindowProperty(x.get(), window, property, 0, kMaxItems, False, XA_CARDINAL, &type,
                         &format, &count, &remaining, &data) != Success) {
    return std::nullopt;
  }
  std::unique_ptr<unsigned char, xFree> items(data);
  if (type != XA_CARDINAL || format != 32) return std::nullopt;
  return firstIcon(reinterpret_cast<const unsigned long*>(items.get()), count);
}

}  // namespace e2e
