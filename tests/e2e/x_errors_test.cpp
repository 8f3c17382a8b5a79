#include "ulmix/sdlui/x_errors.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/e2e/late_events.h"
#include "tests/e2e/xvfb.h"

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
        ulmix::sdlui::IgnoreEventsSentToClosedWindows();
        std::exit(SendAnEventToAClosedWindow(display) ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        ulmix::sdlui::IgnoreEventsSentToClosedWindows();
        std::exit(MapAClosedWindow(display) ? 0 : 2);
      },
      testing::ExitedWithCode(1), "BadWindow");
}

}  // namespace
}  // namespace e2e
