#pragma once

namespace ulmix::sdlui {

// SDL wakes a loop that waits for events, when another thread adds one, by sending an X
// event to the loop's window through a second connection to the X server. The server may
// handle that request only after the loop has woken for another reason and closed the
// window; Xlib's default handler would then end the program at once, with status 1 and
// before anything is stored. From the first call on, the error of an event sent to a window
// that is gone is ignored, since nothing was left to wake; every other X error goes to the
// handler that was set before. Does nothing where SDL is built without X11.
void IgnoreEventsSentToClosedWindows();

}  // namespace ulmix::sdlui
