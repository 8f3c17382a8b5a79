#pragma once

namespace ulmix::sdlui {

// SDL turns SIGINT and SIGTERM into a quit event, so the game ends as if its window were
// closed: settings stored, temporary folder removed. These make SIGHUP (the terminal is
// closed) and SIGQUIT end it the same way while SDL runs: their handler raises SIGTERM.
// A signal the process was started to ignore (nohup) stays ignored, and nothing changes
// when SDL handles no signals.
void QuitOnHangUp();
// Gives SIGHUP and SIGQUIT back what they did before, before SDL ends.
void RestoreHangUp();

}  // namespace ulmix::sdlui
