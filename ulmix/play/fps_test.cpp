/*
 * Tests the frame counter on a clock moved by hand, with a renderer that records its calls, so the
 * expected counts follow from frame times and 20 ms slots. The fixture's Run renders a frame and
 * then advances the clock, and the tests read the count back out of the drawn text. Each test
 * calls Shown before its first frame, which starts the slot clock and empties the ring.
 */
#include "ulmix/play/fps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ulmix/clock.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/testing/recording_renderer.h"

namespace ulmix::play {
namespace {

using namespace std::chrono_literals;
using ui::testing::RecordingRenderer;
using ui::testing::TextCall;

// One frame at 60 per second, rounded up to the nanosecond.
constexpr auto kSixtieth = std::chrono::nanoseconds(16'666'667);

class FPSTest : public ::testing::Test {
 protected:
  FPSTest() {
    // Without a font the counter returns before it draws. EXPECT is used because ASSERT cannot
    // return from a constructor.
    EXPECT_TRUE(ctx_->Fonts().CreateFontPath("default", "fonts/default.ttf", 12));
    fps_.Align = ui::HorizontalAlignment::Left;
  }

  // Renders one frame and gives the text it drew.
  std::string Render() {
    renderer_.ClearCalls();
    fps_.Render(*ctx_);
    auto texts = renderer_.CallsOf<TextCall>();
    // The shadow is drawn first, so the last call is the text itself; no call gives an empty
    // string.
    return texts.empty() ? "" : texts.back().Text;
  }

  // Renders `frames` frames, one every `period`, starting now; the texts, in order.
  std::vector<std::string> Run(int frames, Clock::Duration period) {
    std::vector<std::string> texts;
    for (int k = 0; k < frames; ++k) {
      texts.push_back(Render());
      // Advancing after the frame leaves the clock one period past the last one, so a following
      // Run or Render keeps the rhythm.
      clock_.Advance(period);
    }
    return texts;
  }

  RecordingRenderer renderer_;
  ui::Style style_ = ui::DefaultStyle();
  // Members are built in the order declared: the renderer and style must precede the context, and
  // the clock the counter.
  std::unique_ptr<ui::LoopContext> ctx_ =
      std::make_unique<ui::LoopContext>(renderer_, style_, std::make_shared<ui::ControlBase>());
  ManualClock clock_;
  FPS fps_{clock_};
};

// Takes the number after the first space, 59 from "FPS: 59"; an empty text makes stoi throw, which
// fails the test.
int CountIn(const std::string& text) {
  return std::stoi(text.substr(text.find(' ') + 1));
}

TEST_F(FPSTest, ClimbsToTheRateDuringTheFirstSecond) {
  fps_.Shown();
  std::vector<std::string> firstSecond = Run(60, kSixtieth);
  EXPECT_EQ(firstSecond.front(), "FPS: 0");
  for (std::size_t k = 1; k < firstSecond.size(); ++k) {
    EXPECT_LE(CountIn(firstSecond[k - 1]), CountIn(firstSecond[k]));
    // Frame 59 comes at 983 ms, when 49 slots are complete; they hold frames 0 to 58, so it shows
    // 59.
    EXPECT_LT(CountIn(firstSecond[k]), 60);
  }
  // Frame 60 comes at 1000.00002 ms, just after the 50th slot ends, so frames 0 to 59 all count. A
  // period rounded down would put it just before, still showing 59.
  for (const std::string& text : Run(61, kSixtieth)) EXPECT_EQ(text, "FPS: 60");
}

TEST_F(FPSTest, StallOfMoreThanASecondEmptiesEverySlot) {
  fps_.Shown();
  Run(61, kSixtieth);
  // Run has already advanced one period past its last frame; taking it off makes the gap exactly
  // 1500 ms, or 75 slots, more than the ring's 51.
  clock_.Advance(1500ms - kSixtieth);
  std::vector<std::string> after = Run(61, kSixtieth);
  EXPECT_EQ(after[0], "FPS: 0");
  EXPECT_GT(CountIn(after[30]), 0);
  EXPECT_LT(CountIn(after[30]), 60);
  EXPECT_EQ(after[60], "FPS: 60");
}

TEST_F(FPSTest, ShownAgainCountsFromZero) {
  fps_.Shown();
  Run(120, kSixtieth);
  fps_.Hidden();
  clock_.Advance(3s);
  fps_.Shown();
  EXPECT_EQ(Render(), "FPS: 0");
  clock_.Advance(500ms);
  EXPECT_EQ(Render(), "FPS: 1") << "only the first frame after showing lies in a full slot";
}

TEST_F(FPSTest, LeftTextAndItsShadowAreCalls) {
  fps_.Shown();
  fps_.Render(*ctx_);
  const ui::Palette& palette = style_.Palette;
  const ui::Font* font = ctx_->Fonts().Font("default");
  EXPECT_EQ(renderer_.CallsOf<TextCall>(),
            (std::vector<TextCall>{{font, {5, 5}, palette.Background, "FPS: 0"},
                                   {font, {4, 4}, palette.Text, "FPS: 0"}}));
  EXPECT_EQ(renderer_.Calls().size(), 2u);
}

struct AlignedCase {
  const char* Name;
  ui::HorizontalAlignment Align;
  geom::PointF32 Shadow, Text;
};

class FPSAligned : public FPSTest, public ::testing::WithParamInterface<AlignedCase> {};

// The window is 1024 pixels wide: the centred text sits one pixel right of the middle with
// its shadow on the middle, the right-aligned text 4 pixels from the edge.
TEST_P(FPSAligned, SitsFourPixelsFromItsEdgeAboveItsShadow) {
  const AlignedCase& c = GetParam();
  renderer_.SetSize({1024, 768});
  fps_.Align = c.Align;
  fps_.Shown();
  fps_.Render(*ctx_);
  const ui::Font* font = ctx_->Fonts().Font("default");
  EXPECT_EQ(renderer_.CallsOf<TextCall>(),
            (std::vector<TextCall>{{font, c.Shadow, style_.Palette.Background, "FPS: 0", c.Align},
                                   {font, c.Text, style_.Palette.Text, "FPS: 0", c.Align}}));
  EXPECT_EQ(renderer_.Calls().size(), 2u);
}

// Left is absent because it is drawn with Text rather than TextAlign.
INSTANTIATE_TEST_SUITE_P(
    Alignments, FPSAligned,
    ::testing::Values(AlignedCase{"Centre", ui::HorizontalAlignment::Center, {512, 5}, {513, 4}},
                      AlignedCase{"Right", ui::HorizontalAlignment::Right, {1019, 5}, {1020, 4}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

TEST_F(FPSTest, OtherAlignmentDrawsNothingButStillCounts) {
  fps_.Align = static_cast<ui::HorizontalAlignment>(3);
  fps_.Shown();
  Run(60, kSixtieth);
  EXPECT_TRUE(renderer_.Calls().empty());
  fps_.Align = ui::HorizontalAlignment::Left;
  EXPECT_EQ(Render(), "FPS: 60");
}

TEST_F(FPSTest, PrefersTheDebugFontAndDrawsNothingWithoutAFont) {
  ASSERT_TRUE(ctx_->Fonts().CreateFontPath("debug", "fonts/debug.ttf", 10));
  fps_.Shown();
  fps_.Render(*ctx_);
  for (const TextCall& call : renderer_.CallsOf<TextCall>()) {
    EXPECT_EQ(call.Font, ctx_->Fonts().Font("debug"));
  }

  ctx_->Fonts().Clear();
  // Drops the calls of the frame drawn with a font, which would otherwise still be recorded.
  renderer_.ClearCalls();
  fps_.Render(*ctx_);
  EXPECT_TRUE(renderer_.Calls().empty());
}

TEST_F(FPSTest, EveryFrameAsksForTheNextWhileShown) {
  fps_.Shown();
  for (int frame = 0; frame < 3; ++frame) {
    // The exchange also clears the flag, so each pass sees only its own frame's request.
    EXPECT_FALSE(ctx_->AnimateFlag().exchange(false));
    Render();
    EXPECT_TRUE(ctx_->AnimateFlag().exchange(false)) << "frame " << frame;
  }
}

}  // namespace
}  // namespace ulmix::play
