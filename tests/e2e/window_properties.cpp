#include "tests/e2e/window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <memory>

#include "tests/e2e/x_connection.h"

namespace e2e {
namespace {

struct XDeleter {
  void operator()(void* data) const { XFree(data); }
};

// A property of 32-bit items, which Xlib hands over as longs.
struct Property {
  std::unique_ptr<unsigned char, XDeleter> Data;
  unsigned long Count = 0;

  const unsigned long* Items() const { return reinterpret_cast<const unsigned long*>(Data.get()); }
};

// The window's property `name` when it holds at least one 32-bit item of `type`; at most
// `maxItems` of them are read.
std::optional<Property> ReadProperty(Display* x, unsigned long window, const char* name, Atom type,
                                     long maxItems) {
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, maxItems, False, type,
                         &actualType, &format, &count, &remaining, &data) != Success) {
    return std::nullopt;
  }
  Property read{std::unique_ptr<unsigned char, XDeleter>(data), count};
  if (actualType != type || format != 32 || count == 0) return std::nullopt;
  return read;
}

// _NET_WM_ICON is a list of 32-bit cardinals: width, height, then width x height pixels
// as 0xAARRGGBB, rows from the top.
std::optional<ulmix::Image> FirstIcon(const unsigned long* items, unsigned long count) {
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
  XConnection x = OpenXConnection(display);
  if (!x) return std::nullopt;
  XClassHint hint{};
  if (XGetClassHint(x.get(), window, &hint) == 0) return std::nullopt;
  std::unique_ptr<char, XDeleter> name(hint.res_name), type(hint.res_class);
  if (!type) return std::nullopt;
  return std::string(type.get());
}

std::optional<ulmix::Image> ReadWindowIcon(const std::string& display, unsigned long window) {
  XConnection x = OpenXConnection(display);
  if (!x) return std::nullopt;
  // The longest list to read, in 32-bit items: far more than any icon a game sets.
  constexpr long kMaxItems = 1L << 24;
  const std::optional<Property> icon =
      ReadProperty(x.get(), window, "_NET_WM_ICON", XA_CARDINAL, kMaxItems);
  if (!icon) return std::nullopt;
  return FirstIcon(icon->Items(), icon->Count);
}

bool AnnouncesWindowManager(const std::string& display) {
  XConnection x = OpenXConnection(display);
  if (!x) return false;
  return ReadProperty(x.get(), DefaultRootWindow(x.get()), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1)
      .has_value();
}

}  // namespace e2e
