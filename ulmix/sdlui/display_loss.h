#pragma once

namespace ulmix::sdlui {

// Xlib ends a program whose X server goes away (killed, its connection cut) by its own
// handler, which prints a line and exits at once: the settings are not stored and the
// temporary folder stays. With SDL's X11 driver this installs a handler that logs "the
// display :N went away" and ends the game as a fatal error does (Fatal: the clean-ups run
// first, exit status 1). Xlib is the one SDL loaded; nothing changes on other drivers,
// nor on Windows, which has no X server (display_loss.cpp is built for POSIX only).
#ifdef _WIN32
inline void EndCleanlyWhenTheDisplayGoes() {}
#else
void EndCleanlyWhenTheDisplayGoes();
#endif

}  // namespace ulmix::sdlui
