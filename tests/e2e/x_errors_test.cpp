#include "ulmix/sdlui/x_errors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/e2e/late_events.h"
#include "tests/e2e/xvfb.h"
#include "tests/support/scoped_env.h"
#include "ulmix/sdlui/renderer.h"

namespace e2e {
namespace {

// The server handles SDL's wake-up of a waiting loop after the loop has closed its window
// (on a busy machine the game then ended with status 1, its settings not stored): the
// program goes on. Any other X error still ends it, as Xlib's own handler does.
TEST(XErrors, OnlyAnEventSentToAWindowClosedMeanwhileIsForgiven) {
  auto xvfb = XvfbSession::Start();
  ASSERT_TRUE(xvfb.has_value()) << xvfb.error().Message;
  const std::string display = (*xvfb)->Display();
  EXPECT_EXIT(
      {
        UseXlibsOwnErrorHandler();
        ulmix::sdlui::IgnoreEventsSentToClosedWindows();
        std::exit(SendAnEventToAClosedWindow(display) ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        UseXlibsOwnErrorHandler();
        ulmix::sdlui::IgnoreEventsSentToClosedWindows();
        std::exit(MapAClosedWindow(display) ? 0 : 2);
      },
      testing::ExitedWithCode(1), "BadWindow");
}

// The game's renderer sets the forgiving handler up itself: a wake-up that reaches the
// server after the window it was sent to has closed leaves a game with its renderer alive.
TEST(XErrors, TheRendererForgivesAnEventSentToAWindowClosedMeanwhile) {
  auto xvfb = XvfbSession::Start();
  ASSERT_TRUE(xvfb.has_value()) << xvfb.error().Message;
  const std::string display = (*xvfb)->Display();
  EXPECT_EXIT(
      {
        UseXlibsOwnErrorHandler();
        hexaloo_testing::SetVariable("DISPLAY", display);
        hexaloo_testing::UnsetVariable("WAYLAND_DISPLAY");
        hexaloo_testing::SetVariable("SDL_VIDEODRIVER", "x11");
        hexaloo_testing::SetVariable("SDL_AUDIODRIVER", "dummy");
        auto made = ulmix::sdlui::Renderer::Create("X errors", 64, 48);
        if (!made) {
          std::fprintf(stderr, "no renderer: %s\n", made.error().Message.c_str());
          std::_Exit(3);
        }
        const bool survived = SendAnEventToAClosedWindow(display);
        made->reset();
        // Past the sanitizer build's leak check at exit, which cannot match the allocations
        // of the X libraries SDL has unloaded by then (GameSession::DisplayEnv).
        std::_Exit(survived ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace e2e
