/*
 * Runs weston as a child process and learns about it through its log. Start launches it and polls
 * the log until XWayland's display is named, then moves the runtime folder, the process and the
 * display name into the session. Shows searches the same log later, and Env points programs at
 * both displays.
 */
#include "tests/e2e/weston.h"

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>

#include "tests/e2e/scratch.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Start passes this name to weston and Env hands it to programs, so the two must agree. It is
// resolved inside XDG_RUNTIME_DIR, so sessions with their own folders do not clash.
constexpr const char* kSocket = "wayland-hexaloo";
// The compositor and its shell take their time on a busy machine.
constexpr auto kStartTimeout = 60s;

std::filesystem::path LogOf(const ulmix::Dir& runtime) {
  return std::filesystem::path(runtime.Path()) / "weston.log";
}

// The X display weston's XWayland listens on, once its log tells it.
std::optional<std::string> ListenedDisplay(const std::filesystem::path& log) {
  static const std::regex kListening("xserver listening on display (:[0-9]+)");
  std::smatch found;
  // Early polls can come before weston has created its log; the empty text then simply does not
  // match.
  const std::string text = std::filesystem::exists(log) ? ReadFile(log) : "";
  if (!std::regex_search(text, found, kListening)) return std::nullopt;
  // The group includes the colon, so ":1" can be used as DISPLAY unchanged.
  return found[1].str();
}

}  // namespace

ulmix::Result<std::unique_ptr<WestonSession>> WestonSession::Start(int width, int height) {
  ULMIX_TRY_ASSIGN(auto runtime, ulmix::Dir::CreateTemporary("hexaloo-wayland-"));
  Command command;
  command.Argv = {"weston", "--backend=headless-backend.so", "--xwayland", "--no-config",
                  "--idle-time=0", std::string("--socket=") + kSocket,
                  "--width=" + std::to_string(width), "--height=" + std::to_string(height),
                  "--log=" + LogOf(runtime).string(),
                  // With the window manager's own account of the X windows, for Shows.
                  "--logger-scopes=log,xwm-wm-x11"};
  command.Env = Environment::Inherited()
                    .Set("XDG_RUNTIME_DIR", runtime.Path())
                    .Unset("WAYLAND_DISPLAY")
                    .Unset("DISPLAY");
  ULMIX_TRY_ASSIGN(auto compositor, Process::Start(command));
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  for (;;) {
    if (auto display = ListenedDisplay(LogOf(runtime))) {
      return std::unique_ptr<WestonSession>(
          new WestonSession(std::move(runtime), std::move(compositor), *display));
    }
    // A compositor that has ended will not write the line any more, so the wait stops before the
    // deadline.
    if (compositor.HasEnded() || std::chrono::steady_clock::now() > deadline) {
      const std::string log =
          std::filesystem::exists(LogOf(runtime)) ? ReadFile(LogOf(runtime)) : "";
      return ulmix::Fail("weston did not serve an X display\n" + log + compositor.Stderr());
    }
    std::this_thread::sleep_for(50ms);
  }
}

// Members are destroyed in reverse order, so the runtime folder outlasts the process that uses it.
WestonSession::~WestonSession() {
  compositor_.Signal(SIGTERM);
  // Only reaps the compositor; one that outlives the wait is killed by the handle.
  (void)compositor_.Wait(std::chrono::seconds(10));
}

bool WestonSession::Shows(unsigned long window) const {
  // The closing comma keeps window 12 from matching a line about window 123.
  const std::string told = "XWM: map shell surface, win " + std::to_string(window) + ",";
  return ReadFile(LogOf(runtime_)).find(told) != std::string::npos;
}

Environment WestonSession::Env() const {
  Environment env = Environment::Inherited();
  env.Set("XDG_RUNTIME_DIR", runtime_.Path())
      .Set("WAYLAND_DISPLAY", kSocket)
      .Set("DISPLAY", display_)
      .Unset("XAUTHORITY");
  return env;
}

}  // namespace e2e
