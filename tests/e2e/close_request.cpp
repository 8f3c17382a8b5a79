/*
 * Asks a window to close by sending it a client message over an X connection opened for the call.
 */
#include "tests/e2e/close_request.h"

#include "tests/e2e/x_connection.h"

namespace e2e {

bool SendCloseRequest(const std::string& displayName, unsigned long window) {
  XConnection connection = OpenXConnection(displayName);
  if (!connection) return false;
  Display* display = connection.get();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  // XSendEvent may leave the request in Xlib's buffer; XSync flushes it and waits until the server
  // has processed it.
  XSync(display, False);
  return true;
}

}  // namespace e2e
