// The Windows side of hang_up.h: what ends a Windows session ends the game as SIGTERM does
// on Linux, its settings stored and its temporary folder removed.
#include <windows.h>
// After windows.h, which they build on.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>

#include "ulmix/clean_up.h"
#include "ulmix/sdlui/hang_up.h"

namespace ulmix::sdlui {
namespace {

WNDPROC sdlWindowProc = nullptr;

void PushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

// Runs on a thread of its own, which Windows starts for the event.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  PushQuit();
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
  // The console closed, the user logging off, the system shutting down: Windows ends the
  // process as soon as a handler returns. This one waits instead, while the game ends as
  // after Escape; the end of the process stops this thread (or Windows' time for it runs
  // out first).
  ::Sleep(INFINITE);
  return TRUE;
}

// A program without a console window gets none from the command prompt that starts it:
// it joins that one, so that Ctrl+C and closing it reach the game and its messages show
// there, unless standard error already goes elsewhere (a file, a pipe).
void JoinTheConsoleOfTheStarter() {
  const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
  const bool hadError = error != nullptr && error != INVALID_HANDLE_VALUE;
  if (!::AttachConsole(ATTACH_PARENT_PROCESS) || hadError) return;
  if (std::freopen("CONOUT$", "w", stderr) != nullptr) std::setvbuf(stderr, nullptr, _IONBF, 0);
}

// The session ends once the program has returned from WM_ENDSESSION, before the game's
// loop could see a quit: what it stores and removes on its way out happens here, through
// the clean-ups that a fatal error runs, and the game ends with status 0.
LRESULT CALLBACK OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ENDSESSION && wParam != FALSE) {
    RunCleanUps();
    std::_Exit(0);
  }
  return ::CallWindowProcW(sdlWindowProc, window, message, wParam, lParam);
}

}  // namespace

void QuitOnHangUp() {
  JoinTheConsoleOfTheStarter();
  ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void RestoreHangUp() {
  ::SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
}

void EndWithTheSession(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return;
  HWND handle = info.info.win.window;
  // Windows hands a window's procedure over as an integer.
  const LONG_PTR previous =
      ::SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OnWindowMessage));
  sdlWindowProc = reinterpret_cast<WNDPROC>(previous);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace ulmix::sdlui
