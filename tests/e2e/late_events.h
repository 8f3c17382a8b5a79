#pragma once

#include <string>

namespace e2e {

// What the X server makes of requests that name a window closed before they arrive, as
// SDL's wake-up of a waiting loop may (ulmix/sdlui/x_errors.h). Each makes a window on one
// connection and closes it, then sends the request through a second connection and waits
// for the server's answer, which runs the error handler. False when the display cannot be
// opened. Kept apart from the rest of the harness because of Xlib's macros.
bool SendAnEventToAClosedWindow(const std::string& display);
bool MapAClosedWindow(const std::string& display);

// Puts Xlib's own handler back, which ends the process at the first error, as in a program
// that never set one: the harness sets its own in the test program (x_connection.h), which
// a death test's child inherits once any earlier test has talked to an X server.
void UseXlibsOwnErrorHandler();

}  // namespace e2e
