#pragma once

#include <SDL.h>

namespace ulmix::sdlui {

// SDL turns SIGINT and SIGTERM into a quit event, so the game ends as if its window were
// closed: settings stored, temporary folder removed. These make SIGHUP (the terminal is
// closed) and SIGQUIT end it the same way while SDL runs: their handler raises SIGTERM.
// A signal the process was started to ignore (nohup) stays ignored, and nothing changes
// when SDL handles no signals. On Windows (hang_up_windows.cpp) Ctrl+C and Ctrl+Break, the
// console closed, the user logging off and the system shutting down raise the quit event
// in the same way (a console control handler).
void QuitOnHangUp();
// Gives SIGHUP and SIGQUIT back what they did before (on Windows, takes the console
// control handler away), before SDL ends.
void RestoreHangUp();
// On Windows, the session ending (WM_ENDSESSION to the window) stores the settings and
// removes the temporary folder before Windows ends the process, through the clean-ups a
// fatal error runs, and ends the game with status 0. Nothing on POSIX, where the end of
// the session ends the display or sends SIGHUP.
void EndWithTheSession(SDL_Window* window);

}  // namespace ulmix::sdlui
