/*
 * Runs the example program on a test desktop and judges it by its pixels alone. FindParts locates
 * the button by its exact colour and takes the strip above it as the label; WaitForParts repeats
 * this on screenshots until a condition holds. The tests then click or press a key and compare
 * label images, so they notice that the text changed without reading it.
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
// The same white as the window, so white pixels count as button text only inside the button's box.
constexpr ulmix::Color kButtonText{0xFF, 0xFF, 0xFF, 255};

// Where the example's parts show in a screenshot of its window.
struct Parts {
  // The button's rows and columns, the bounding box of its colour; the label lies above.
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int LabelTextPixels = 0;
  int ButtonTextPixels = 0;
  ulmix::Image Label;  // the strip above the button
  ulmix::Color BottomLeft;
};

// Two passes, because the label strip and the button's text can only be told apart once the box is
// known. Coordinates in the result are relative to the window, while the screenshot is read at the
// window's offset.
std::optional<Parts> FindParts(const ulmix::Image& shot, const WindowGeometry& window) {
  Parts found;
  found.Left = window.Width;
  found.Top = window.Height;
  for (int y = 0; y < window.Height; ++y) {
    for (int x = 0; x < window.Width; ++x) {
      if (shot.ColorAt(window.X + x, window.Y + y) != kButtonColor) continue;
      // Right and Bottom are exclusive: a button whose last column is 319 has Right = 320.
      found.Left = std::min(found.Left, x), found.Right = std::max(found.Right, x + 1);
      found.Top = std::min(found.Top, y), found.Bottom = std::max(found.Bottom, y + 1);
    }
  }
  // Without a button pixel, Right stays 0 and Left stays at the width. Top == 0 leaves no room for
  // a label.
  if (found.Right <= found.Left || found.Top == 0) return std::nullopt;
  found.BottomLeft = shot.ColorAt(window.X + 4, window.Y + window.Height - 4);
  found.Label = ulmix::Image(window.Width, found.Top);
  for (int y = 0; y < window.Height; ++y) {
    for (int x = 0; x < window.Width; ++x) {
      const ulmix::Color seen = shot.ColorAt(window.X + x, window.Y + y);
      if (y < found.Top) {
        found.Label.Set(x, y, seen);
        if (seen == kLabelText) ++found.LabelTextPixels;
      } else if (y < found.Bottom && x >= found.Left && x < found.Right && seen == kButtonText) {
        ++found.ButtonTextPixels;
      }
    }
  }
  return found;
}

// Text that a player can read: more than a few stray pixels of the colour.
bool ShowsText(int pixels) {
  return pixels > 50;
}

class ClickCounter : public GameSession {
 protected:
  void SetUp() override {
    // A fatal assertion inside a helper returns only from that helper; the wrapper makes SetUp
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(StartDesktop(640, 480));
    Command example;
    example.Argv = {CLICK_COUNTER_PATH};
    example.Env = scratch_.Env(DisplayEnv());
    example.WorkingDir = scratch_.Work().string();
    ASSERT_NO_FATAL_FAILURE(StartGame(example, kTitle));
    auto geometry = desktop_->Geometry(window_);
    ASSERT_TRUE(geometry.has_value()) << geometry.error().Message;
    // Read once, so the tests rely on the window keeping its place and size.
    geometry_ = *geometry;
  }

  // The window's parts once a screenshot shows them and they satisfy `ready`.
  std::optional<Parts> WaitForParts(const std::function<bool(const Parts&)>& ready,
                                    const char* what) {
    std::optional<Parts> seen;
    auto shot = ScreenshotWhen(
        [&](const ulmix::Image& screen) {
          // Overwritten for each screenshot, even one that ready then refuses, so it is returned
          // only if the wait succeeded.
          seen = FindParts(screen, geometry_);
          return seen && ready(*seen);
        },
        20s);
    // This failure does not end the test; callers must assert on the result before using it.
    if (!shot) ADD_FAILURE() << "never saw " << what << "\n" << game_->Stderr();
    return shot ? seen : std::nullopt;
  }

  WindowGeometry geometry_;
};

TEST_F(ClickCounter, ShowsTheLabelAndTheButtonAndCountsClicks) {
  EXPECT_EQ(geometry_.Width, 320);
  EXPECT_EQ(geometry_.Height, 160);
  // Waits for both texts, so that a half-drawn frame does not become the baseline for later
  // comparisons.
  auto before = WaitForParts(
      [](const Parts& p) { return ShowsText(p.LabelTextPixels) && ShowsText(p.ButtonTextPixels); },
      "the label above the button");
  ASSERT_TRUE(before);
  EXPECT_EQ(before->Left, 0);
  EXPECT_EQ(before->Right, geometry_.Width);
  EXPECT_EQ(before->BottomLeft, kWindowColor);

  // Top and Bottom are relative to the window, so their midpoint needs the window's Y: 60 and 160
  // give 110 below its top edge.
  MouseTo(geometry_.X + geometry_.Width / 2, geometry_.Y + (before->Top + before->Bottom) / 2);
  Click();
  auto once = WaitForParts([&](const Parts& p) { return p.Label != before->Label; },
                           "the label change after a click");
  ASSERT_TRUE(once);
  EXPECT_TRUE(ShowsText(once->LabelTextPixels));
  // The click must change the label but leave the button's caption as it was.
  EXPECT_EQ(once->ButtonTextPixels, before->ButtonTextPixels);

  // The pointer still rests on the button, so no second move is needed.
  Click();
  auto twice = WaitForParts([&](const Parts& p) { return p.Label != once->Label; },
                            "the label change after a second click");
  ASSERT_TRUE(twice);
  // Differing from the first label too rules out one that merely switches between two texts.
  EXPECT_NE(twice->Label, before->Label);

  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

TEST_F(ClickCounter, EscapeEndsIt) {
  // Waiting for the label ensures the program has drawn its window before the key is sent.
  ASSERT_TRUE(
      WaitForParts([](const Parts& p) { return ShowsText(p.LabelTextPixels); }, "the label"));
  Keys("Escape");
  EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
}

}  // namespace
}  // namespace e2e
