/*
 * Runs the example program on its own X server and judges it by screenshots and exit status:
 * clicks must change the label, and closing the window or pressing Escape must end it with status
 * 0. SetUp starts the desktop, then the program, then stores the window's geometry, which turns
 * positions in the window into positions on the screen. waitForParts runs findParts on fresh
 * screenshots until a condition holds, and the tests send input only after it has returned parts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "tests/e2e/game_session.h"
#include "tests/e2e/screen.h"
#include "ulmix/color.h"
#include "ulmix/image.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The UI library's example program: a label above a button, in the library's default
// palette.
constexpr const char* kTitle = "Click counter";
constexpr ulmix::Color kWindowColor{0xFF, 0xFF, 0xFF, 255};
constexpr ulmix::Color kLabelText{0x00, 0x00, 0x00, 255};
constexpr ulmix::Color kButtonColor{0x3F, 0x51, 0xB5, 255};
constexpr ulmix::Color kButtonText{0xFF, 0xFF, 0xFF, 255};

// Where the example's parts show in a screenshot of its window.
struct parts {
  // The button's rows and columns, the bounding box of its colour; the label lies above.
  int left = 0, top = 0, right = 0, bottom = 0;
  int labelTextPixels = 0;
  int buttonTextPixels = 0;
  ulmix::Image label;  // the strip above the button
  ulmix::Color bottomLeft;
};

std::optional<parts> findParts(const ulmix::Image& shot, const WindowGeometry& window) {
  parts found;
  // The box starts inside out, so the first matching pixel sets all four sides; without a match,
  // right stays 0 and the check below returns nothing. Right and bottom are exclusive: a button
  // over columns 0 to 319 gives left 0 and right 320.
  found.left = window.Width;
  found.top = window.Height;
  for (int y = 0; y < window.Height; ++y) {
    for (int x = 0; x < window.Width; ++x) {
      if (shot.ColorAt(window.X + x, window.Y + y) != kButtonColor) continue;
      found.left = std::min(found.left, x), found.right = std::max(found.right, x + 1);
      found.top = std::min(found.top, y), found.bottom = std::max(found.bottom, y + 1);
    }
  }
  if (found.right <= found.left || found.top == 0) return std::nullopt;
  found.bottomLeft = shot.ColorAt(window.X + 4, window.Y + window.Height - 4);
  found.label = ulmix::Image(window.Width, found.top);
  // This needs a second pass, because white is both the window's colour and the button text's: it
  // counts as text only inside the finished box.
  for (int y = 0; y < window.Height; ++y) {
    for (int x = 0; x < window.Width; ++x) {
      const ulmix::Color seen = shot.ColorAt(window.X + x, window.Y + y);
      if (y < found.top) {
        found.label.Set(x, y, seen);
        if (seen == kLabelText) ++found.labelTextPixels;
      } else if (y < found.bottom && x >= found.left && x < found.right && seen == kButtonText) {
        ++found.buttonTextPixels;
      }
    }
  }
  return found;
}

// Text that a player can read: more than a few stray pixels of the colour.
bool showsText(int pixels) {
  return pixels > 50;
}

class ClickCounter : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startDesktop(640, 480));
    Command example;
    example.Argv = {CLICK_COUNTER_PATH};
    example.Env = scratch_.Env(displayEnv());
    example.WorkingDir = scratch_.Work().string();
    ASSERT_NO_FATAL_FAILURE(startGame(example, kTitle));
    auto geometry = desktop_->Geometry(window_);
    ASSERT_TRUE(geometry.has_value()) << geometry.error().message;
    geometry_ = *geometry;
  }

  // The window's parts once a screenshot shows them and they satisfy `ready`.
  std::optional<parts> waitForParts(const std::function<bool(const parts&)>& ready,
                                    const char* what) {
    // Each screenshot overwrites this, so after a timeout it may hold parts that `ready` refused;
    // only `shot` tells whether the wait succeeded.
    std::optional<parts> seen;
    auto shot = screenshotWhen(
        [&](const ulmix::Image& screen) {
          seen = findParts(screen, geometry_);
          return seen && ready(*seen);
        },
        20s);
    if (!shot) ADD_FAILURE() << "never saw " << what << "\n" << game_->Stderr();
    return shot ? seen : std::nullopt;
  }

  WindowGeometry geometry_;
};

TEST_F(ClickCounter, ShowsTheLabelAndTheButtonAndCountsClicks) {
  EXPECT_EQ(geometry_.Width, 320);
  EXPECT_EQ(geometry_.Height, 160);
  auto before = waitForParts(
      [](const parts& p) { return showsText(p.labelTextPixels) && showsText(p.buttonTextPixels); },
      "the label above the button");
  ASSERT_TRUE(before);
  EXPECT_EQ(before->left, 0);
  EXPECT_EQ(before->right, geometry_.Width);
  // With the button as wide as the window, this shows that it ends above the window's bottom edge.
  EXPECT_EQ(before->bottomLeft, kWindowColor);

  // The parts are relative to the window, so its origin is added to reach the button's middle on
  // the screen. The pointer stays there for the second click.
  mouseTo(geometry_.X + geometry_.Width / 2, geometry_.Y + (before->top + before->bottom) / 2);
  click();
  auto once = waitForParts([&](const parts& p) { return p.label != before->label; },
                           "the label change after a click");
  ASSERT_TRUE(once);
  EXPECT_TRUE(showsText(once->labelTextPixels));
  EXPECT_EQ(once->buttonTextPixels, before->buttonTextPixels);

  click();
  auto twice = waitForParts([&](const parts& p) { return p.label != once->label; },
                            "the label change after a second click");
  ASSERT_TRUE(twice);
  // A label that merely switched between two texts would pass both waits but fail here.
  EXPECT_NE(twice->label, before->label);

  EXPECT_EQ(closeAndWait(), 0) << game_->Stderr();
}

TEST_F(ClickCounter, EscapeEndsIt) {
  ASSERT_TRUE(
      waitForParts([](const parts& p) { return showsText(p.labelTextPixels); }, "the label"));
  keys("Escape");
  EXPECT_EQ(waitForExit(), 0) << game_->Stderr();
}

}  // namespace
}  // namespace e2e
