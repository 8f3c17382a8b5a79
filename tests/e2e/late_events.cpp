/*
 * Provokes an X error on purpose, so that a test can see what the error handler in place does with
 * it. Both senders share one helper and differ in the request they hand it.
 */
#include "tests/e2e/late_events.h"

#include <functional>

#include "tests/e2e/x_connection.h"

namespace e2e {
namespace {

// Opened without OpenXConnection, which sets the harness's own error handler: the handler
// in place is the one these requests try.
bool ToAClosedWindow(const std::string& displayName,
                     const std::function<void(Display*, Window)>& request) {
  XConnection owner(XOpenDisplay(displayName.c_str()));
  XConnection other(XOpenDisplay(displayName.c_str()));
  if (!owner || !other) return false;
  const Window window =
      XCreateSimpleWindow(owner.get(), DefaultRootWindow(owner.get()), 0, 0, 8, 8, 0, 0, 0);
  XDestroyWindow(owner.get(), window);
  // The server keeps no order between two connections; without this wait the request could arrive
  // while the window still exists.
  XSync(owner.get(), False);
  request(other.get(), window);
  // Xlib buffers requests, so this round trip sends the last one and collects its error before
  // returning.
  XSync(other.get(), False);
  return true;
}

}  // namespace

bool SendAnEventToAClosedWindow(const std::string& display) {
  return ToAClosedWindow(display, [](Display* connection, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    XSendEvent(connection, window, False, NoEventMask, &event);
  });
}

bool MapAClosedWindow(const std::string& display) {
  return ToAClosedWindow(
      display, [](Display* connection, Window window) { XMapWindow(connection, window); });
}

void UseXlibsOwnErrorHandler() {
  XSetErrorHandler(nullptr);
}

}  // namespace e2e
