#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/weston.h"
#include "tests/e2e/window_placement.h"
#include "tests/e2e/x11.h"
#include "tests/e2e/x_server.h"
#include "ulmix/error.h"

namespace e2e {

// The title of the game's window.
inline constexpr const char* kGameTitle = "Hexaloo - ZOLP 2021";

// The game on its own X server, run from a scratch folder: the base of the fixtures that
// drive its window. The steps that can fail assert, so a fixture calls them through
// ASSERT_NO_FATAL_FAILURE to stop at the first that does.
class GameSession : public testing::Test {
 protected:
  // Starts the X server (Xvfb) with one screen of the size, and the desktop on it.
  void StartDesktop(int width, int height);
  // Starts a Wayland desktop instead (weston with XWayland) with one output of the size.
  // The game chooses its video driver as on a player's Wayland desktop, screenshots read the
  // game's window alone (ShootTheWindow), and keys are sent to the window, for the
  // compositor has no keyboard to type them on.
  void StartWaylandDesktop(int width, int height);

  // From now on screenshots hold the game's window alone, wherever the window manager put
  // it, at (kWindowX, kWindowY) where the screen predicates look for it.
  void ShootTheWindow() { shootTheWindow_ = true; }

  // Starts a window manager on the desktop, which fullscreen needs, and waits until it
  // manages the screen.
  void StartWindowManager();

  // Stores settings that open the window with its top-left corner at (x, y), of a player
  // who has seen the help (the very first game shows it by itself).
  void StoreWindowLocation(int x, int y);

  // The environment in which the game shows its window on this X server, with a
  // temporary folder of its own (Temporary()), so that what the game leaves there can be
  // seen.
  Environment DisplayEnv() const;
  // The same for another X server of an X desktop.
  static Environment DisplayEnv(const XServer& server);

  // Starts the game without arguments and waits for its window.
  void StartGame(Environment env);
  // Starts the command (a game, or another program whose window has the title) and waits
  // for its window.
  void StartGame(const Command& command, const std::string& title = kGameTitle);

  // Gives the window the focus and types the keys (xdotool key names).
  void Keys(const std::string& names);

  // Moves the pointer to (x, y) on the screen.
  void MouseTo(int x, int y);
  // Clicks the left button where the pointer is.
  void Click();

  // Screenshots until one satisfies `ready` and returns it; none when the timeout passes
  // first.
  std::optional<ulmix::Image> ScreenshotWhen(const std::function<bool(const ulmix::Image&)>& ready,
                                             std::chrono::milliseconds timeout);

  // ScreenshotWhen that fails the test, naming `what` and showing the game's log, when the
  // screen does not come.
  std::optional<ulmix::Image> WaitForScreen(
      const std::function<bool(const ulmix::Image&)>& is, const char* what,
      std::chrono::milliseconds timeout = std::chrono::seconds(20));

  // From the main menu: opens the credits, points just above the window's bottom edge,
  // where the lines come in, clicks once as soon as a link line lights up under the pointer
  // and goes back to the menu. Once the menu shows, the game has handled the click; on a
  // busy machine the line may have scrolled on before it, so the click may have found
  // another link line or none.
  void ClickALinkInTheCredits();
  // Whether a credits line lit in Secondary shows within a line's height of the screen row
  // `y` before the timeout. It reads only that strip of the screen, a few milliseconds
  // apart, so that the click follows the lighting up at once.
  bool LitLinkNear(int y, std::chrono::milliseconds timeout);
  // How often a test tries ClickALinkInTheCredits before it gives up.
  static constexpr int kClickAttempts = 3;

  // The game's $TMPDIR, in the scratch folder.
  std::filesystem::path Temporary() const { return scratch_.Home() / "tmp"; }
  // The temporary folders of the SDL back end's font copies that are still there.
  std::vector<std::string> FontCopiesLeft() const;

  // Waits until the game's window stands where `is` wants it (read with Xlib), and returns
  // that placement; the last one seen when the timeout passes first.
  Placement PlacementWhen(const std::function<bool(const Placement&)>& is);
  // The placement once a window manager has framed the window.
  Placement FramedPlacement() {
    return PlacementWhen([](const Placement& p) { return p.Framed(); });
  }
  // SDL makes the window anew when it changes the renderer at the start (OpenGL on a
  // software rasterizer gives way to SDL's own), so the window found first may go: looks
  // for the game's window again; true when it found another.
  bool FindTheWindowAgain();

  // Waits for the game to end: its exit status, -1 when it did not end in time.
  int WaitForExit();

  // Closes the window as its close button would and waits for the game to end.
  int CloseAndWait();

  Scratch scratch_;
  std::unique_ptr<XServer> server_;
  // The Wayland desktop's compositor, when server_ is its XWayland.
  const WestonSession* weston_ = nullptr;
  std::optional<Desktop> desktop_;
  std::optional<Process> windowManager_;
  std::optional<Process> game_;
  std::string window_;
  std::string title_ = kGameTitle;

 private:
  // A screenshot as the fixture takes them (ShootTheWindow).
  ulmix::Result<ulmix::Image> Screenshot() const;

  bool shootTheWindow_ = false;
};

}  // namespace e2e
