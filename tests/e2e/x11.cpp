/*
 * Drives and reads windows by two routes: xdotool child processes for searching, naming, geometry,
 * moving and keys, and the in-process X helpers for close requests, class, icon and pixels. Window
 * ids travel as the decimal text xdotool prints and become numbers only for the helpers. The class
 * keeps just a reference to the server session, which must outlive it, so every query asks the
 * display afresh. Finding a window and waiting for a colour poll every 100 ms.
 */
#include "tests/e2e/x11.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "tests/e2e/close_request.h"
#include "tests/e2e/screen_grab.h"
#include "tests/e2e/window_properties.h"

namespace e2e {
namespace {

constexpr std::chrono::seconds kToolTimeout(20);

// Cuts newlines and spaces from the end only, so "123\n456\n" becomes "123\n456" and blank output
// becomes empty.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

// The arguments must not be empty, since the error text names the first one. A non-zero exit
// status is an error that carries what xdotool wrote to stderr.
ulmix::Result<std::string> Desktop::Xdotool(std::vector<std::string> args) const {
  Command command;
  command.Argv = {"xdotool"};
  command.Argv.insert(command.Argv.end(), args.begin(), args.end());
  command.Env = session_.Env();
  ULMIX_TRY_ASSIGN(auto result, RunProcess(command, kToolTimeout));
  if (result.ExitStatus != 0) {
    return ulmix::Fail("xdotool " + args.front() + " failed: " + result.Stderr);
  }
  return Trimmed(result.Stdout);
}

// xdotool reads the name as a regular expression; the anchors make it match the whole title, but
// special characters in the name keep their pattern meaning.
ulmix::Result<std::string> Desktop::FindWindow(const std::string& name, pid_t owner,
                                               std::chrono::milliseconds timeout) const {
  // A search may end without an id while the program starts (xdotool finds none, or fails
  // on a window that goes while it reads it), so it is asked again until the limit. Only a
  // window of the owner counts: that of a program that has just ended may still be there.
  const std::vector<std::string> search{
      "search", "--all",         "--onlyvisible", "--pid", std::to_string(owner),
      "--name", "^" + name + "$"};
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Stays as it is when searches succeed but print no id; otherwise the last failure is reported.
  std::string lastError = "none showed";
  // The limit is tested after a search, so even a zero timeout searches once.
  do {
    auto found = Xdotool(search);
    if (found && !found->empty()) {
      // Several matches come one id to a line; the first is taken.
      std::istringstream ids(*found);
      std::string first;
      ids >> first;
      return first;
    }
    if (!found) lastError = found.error().Message;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return ulmix::Fail("no window named \"" + name + "\" of process " + std::to_string(owner) + ": " +
                     lastError);
}

ulmix::Result<std::string> Desktop::WindowName(const std::string& window) const {
  return Xdotool({"getwindowname", window});
}

// Reads lines such as "X=120": the text before the sign is the key, the rest the value. Unknown
// keys are skipped, and a field whose key is not printed stays 0.
ulmix::Result<WindowGeometry> Desktop::Geometry(const std::string& window) const {
  ULMIX_TRY_ASSIGN(auto shell, Xdotool({"getwindowgeometry", "--shell", window}));
  WindowGeometry geometry;
  std::istringstream lines(shell);
  for (std::string line; std::getline(lines, line);) {
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = line.substr(0, equals);
    int value = std::atoi(line.c_str() + equals + 1);
    if (key == "X") geometry.X = value;
    if (key == "Y") geometry.Y = value;
    if (key == "WIDTH") geometry.Width = value;
    if (key == "HEIGHT") geometry.Height = value;
  }
  return geometry;
}

ulmix::Status Desktop::Move(const std::string& window, int x, int y) const {
  // With --sync xdotool waits for the move to take effect, so a geometry read afterwards sees the
  // new place.
  ULMIX_TRY(Xdotool({"windowmove", "--sync", window, std::to_string(x), std::to_string(y)}));
  return {};
}

ulmix::Status Desktop::Keys(const std::string& window, const std::string& keys) const {
  // Focus comes first because keys typed without a window option go to whichever window has it.
  ULMIX_TRY(Xdotool({"windowfocus", "--sync", window}));
  return Type({}, keys);
}

ulmix::Status Desktop::SendKeys(const std::string& window, const std::string& keys) const {
  return Type({"--window", window}, keys);
}

// The options must stand before the key names on xdotool's command line. Keys are split at white
// space, so "Down alt+Return" is two strokes, the second a combination.
ulmix::Status Desktop::Type(std::vector<std::string> options, const std::string& keys) const {
  std::vector<std::string> args{"key", "--delay", "50"};
  args.insert(args.end(), options.begin(), options.end());
  std::istringstream names(keys);
  for (std::string key; names >> key;) args.push_back(key);
  ULMIX_TRY(Xdotool(args));
  return {};
}

// An id that does not start with a number converts to 0.
ulmix::Status Desktop::Close(const std::string& window) const {
  if (!SendCloseRequest(session_.Display(), std::strtoul(window.c_str(), nullptr, 10))) {
    return ulmix::Fail("cannot open display " + session_.Display());
  }
  return {};
}

ulmix::Result<std::string> Desktop::WindowClass(const std::string& window) const {
  auto type = ReadWindowClass(session_.Display(), std::strtoul(window.c_str(), nullptr, 10));
  if (!type) return ulmix::Fail("window " + window + " has no class");
  return *type;
}

ulmix::Result<ulmix::Image> Desktop::WindowIcon(const std::string& window) const {
  auto icon = ReadWindowIcon(session_.Display(), std::strtoul(window.c_str(), nullptr, 10));
  if (!icon) return ulmix::Fail("window " + window + " has no icon");
  return *icon;
}

ulmix::Result<ulmix::Image> Desktop::Screenshot() const {
  return GrabScreen(session_.Display());
}

ulmix::Result<ulmix::Image> Desktop::WindowShot(const std::string& window) const {
  return GrabWindow(session_.Display(), std::strtoul(window.c_str(), nullptr, 10));
}

ulmix::Result<ulmix::Image> Desktop::ScreenArea(int x, int y, int width, int height) const {
  return GrabScreenArea(session_.Display(), x, y, width, height);
}

// A failed screenshot or a pixel outside the screen ends the wait at once. The colour is compared
// before the deadline is tested, so the last shot still counts and a zero timeout looks once.
ulmix::Result<ulmix::Image> Desktop::WaitForColor(int x, int y, ulmix::Color color,
                                                  std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    auto shot = Screenshot();
    if (!shot) return shot;
    if (x < 0 || y < 0 || x >= shot->Width || y >= shot->Height) {
      return ulmix::Fail("pixel outside the screen");
    }
    ulmix::Color seen = shot->ColorAt(x, y);
    if (seen == color) return shot;
    if (std::chrono::steady_clock::now() >= deadline) {
      // Gives the colour last seen as hex RGBA, for example "pixel (124, 844) is #494949FF".
      char text[96];
      std::snprintf(text, sizeof text, "pixel (%d, %d) is #%02X%02X%02X%02X", x, y, seen.R, seen.G,
                    seen.B, seen.A);
      return ulmix::Fail(text);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace e2e
