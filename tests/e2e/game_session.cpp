#include "tests/e2e/game_session.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/e2e/screen.h"
#include "tests/e2e/window_properties.h"
#include "tests/e2e/xvfb.h"

namespace e2e {

using namespace std::chrono_literals;

void GameSession::StartDesktop(int width, int height) {
  auto session = XvfbSession::Start(width, height);
  ASSERT_TRUE(session.has_value()) << session.error().Message;
  server_ = std::move(*session);
  desktop_.emplace(*server_);
}

void GameSession::StartWaylandDesktop(int width, int height) {
  auto session = WestonSession::Start(width, height);
  ASSERT_TRUE(session.has_value()) << session.error().Message;
  weston_ = session->get();
  server_ = std::move(*session);
  desktop_.emplace(*server_);
  ShootTheWindow();
}

void GameSession::StartWindowManager() {
  Command openbox;
  openbox.Argv = {"openbox"};
  openbox.Env = scratch_.Env(server_->Env());
  auto started = Process::Start(openbox);
  ASSERT_TRUE(started.has_value()) << started.error().Message;
  windowManager_.emplace(std::move(*started));
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  for (;;) {
    if (AnnouncesWindowManager(server_->Display())) return;
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no window manager came up\n"
                                                          << windowManager_->Stderr();
    std::this_thread::sleep_for(100ms);
  }
}

void GameSession::StoreWindowLocation(int x, int y) {
  WriteFile(scratch_.SettingsFile(), "{\"HelpShown\":true,\"Window\":{\"Location\":{\"X\":" +
                                         std::to_string(x) + ",\"Y\":" + std::to_string(y) + "}}}");
}

Environment GameSession::DisplayEnv() const {
  std::filesystem::create_directories(Temporary());
  Environment env = DisplayEnv(*server_);
  env.Set("TMPDIR", Temporary().string());
  // On a Wayland desktop the video driver is left to SDL too, which chooses XWayland.
  if (weston_ != nullptr) env.Unset("SDL_VIDEODRIVER");
  return env;
}

std::vector<std::string> GameSession::FontCopiesLeft() const {
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(Temporary())) {
    if (entry.path().filename().string().starts_with("sdlui")) left.push_back(entry.path());
  }
  return left;
}

Environment GameSession::DisplayEnv(const XServer& server) {
  Environment env = server.Env();
  // SDL's renderer is left to the game, as for a player.
  env.Set("SDL_VIDEODRIVER", "x11");
  // The game plays with its sound on, whatever sound card the machine has or lacks.
  env.Set("SDL_AUDIODRIVER", "dummy");
  // In the sanitizer build SDL unloads the X libraries it opened before the leak check
  // runs, so their allocations cannot be matched by a suppression; leaks of the game's
  // own code are checked by the unit and back-end tests, which run without X.
  env.Set("ASAN_OPTIONS", env.Get("ASAN_OPTIONS") + ":detect_leaks=0");
  return env;
}

void GameSession::StartGame(Environment env) {
  StartGame(scratch_.Game({}, std::move(env)));
}

void GameSession::StartGame(const Command& command, const std::string& title) {
  auto game = Process::Start(command);
  ASSERT_TRUE(game.has_value()) << game.error().Message;
  game_.emplace(std::move(*game));
  auto window = desktop_->FindWindow(title, game_->Pid(), 60s);
  ASSERT_TRUE(window.has_value()) << window.error().Message << "\n" << game_->Stderr();
  window_ = *window;
  title_ = title;
}

bool GameSession::FindTheWindowAgain() {
  if (!game_) return false;
  auto window = desktop_->FindWindow(title_, game_->Pid(), 10s);
  if (!window || *window == window_) return false;
  window_ = *window;
  return true;
}

void GameSession::Keys(const std::string& names) {
  auto type = [&] {
    return weston_ != nullptr ? desktop_->SendKeys(window_, names) : desktop_->Keys(window_, names);
  };
  auto typed = type();
  // The focus, asked for first, fails on a window that has gone: nothing was typed then.
  if (!typed && FindTheWindowAgain()) typed = type();
  ASSERT_TRUE(typed.has_value()) << typed.error().Message;
}

void GameSession::MouseTo(int x, int y) {
  auto moved = desktop_->Xdotool({"mousemove", std::to_string(x), std::to_string(y)});
  ASSERT_TRUE(moved.has_value()) << moved.error().Message;
}

void GameSession::Click() {
  auto clicked = desktop_->Xdotool({"click", "1"});
  ASSERT_TRUE(clicked.has_value()) << clicked.error().Message;
}

std::optional<ulmix::Image> GameSession::ScreenshotWhen(
    const std::function<bool(const ulmix::Image&)>& ready, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    auto shot = Screenshot();
    if (shot && ready(*shot)) return std::move(*shot);
    std::this_thread::sleep_for(100ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

ulmix::Result<ulmix::Image> GameSession::Screenshot() const {
  if (!shootTheWindow_) return desktop_->Screenshot();
  auto window = desktop_->WindowShot(window_);
  if (!window) return window;
  ulmix::Image shot(kWindowX + window->Width, kWindowY + window->Height);
  for (int y = 0; y < window->Height; ++y) {
    for (int x = 0; x < window->Width; ++x)
      shot.Set(kWindowX + x, kWindowY + y, window->ColorAt(x, y));
  }
  return shot;
}

std::optional<ulmix::Image> GameSession::WaitForScreen(
    const std::function<bool(const ulmix::Image&)>& is, const char* what,
    std::chrono::milliseconds timeout) {
  std::optional<ulmix::Image> shot = ScreenshotWhen(is, timeout);
  if (!shot) ADD_FAILURE() << "never saw " << what << "\n" << game_->Stderr();
  return shot;
}

bool GameSession::LitLinkNear(int y, std::chrono::milliseconds timeout) {
  // A line is lit while the pointer is anywhere on its height, so its glyphs may lie
  // above or below the pointer by up to a line.
  constexpr int kReach = 40;
  const int top = std::max(kWindowY, y - kReach);
  const int bottom = std::min(kWindowY + kWindowH, y + kReach);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    auto area = desktop_->ScreenArea(kWindowX, top, kWindowW, bottom - top);
    if (!area) return false;
    int lit = 0;
    for (int row = 0; row < area->Height; ++row) {
      for (int column = 0; column < area->Width; ++column) {
        if (area->ColorAt(column, row) == kSecondary) ++lit;
      }
    }
    if (lit > 50) return true;
    std::this_thread::sleep_for(5ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

void GameSession::ClickALinkInTheCredits() {
  Keys("Down Return");
  const int pointerY = kWindowY + kWindowH - 12;
  MouseTo(kWindowX + kWindowW / 2, pointerY);
  ASSERT_TRUE(LitLinkNear(pointerY, 60s)) << "never saw a lit link line\n" << game_->Stderr();
  Click();
  // Away from the menu's entries, which follow the pointer.
  MouseTo(0, 0);
  Keys("Escape");
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu again"));
}

Placement GameSession::PlacementWhen(const std::function<bool(const Placement&)>& is) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  const unsigned long id = std::strtoul(window_.c_str(), nullptr, 10);
  Placement seen;
  do {
    if (auto p = ReadPlacement(server_->Display(), id)) {
      seen = *p;
      if (is(seen)) break;
    }
    std::this_thread::sleep_for(50ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return seen;
}

int GameSession::WaitForExit() {
  auto status = game_->Wait(30s);
  EXPECT_TRUE(status.has_value()) << status.error().Message;
  return status.value_or(-1);
}

int GameSession::CloseAndWait() {
  // A close request to a window that has gone would reach nobody.
  if (!desktop_->WindowName(window_)) FindTheWindowAgain();
  EXPECT_TRUE(desktop_->Close(window_).has_value());
  return WaitForExit();
}

}  // namespace e2e
