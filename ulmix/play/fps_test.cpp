/*
 * Drives the frame counter with a clock the tests advance by hand and a renderer that records
 * calls. A test calls Shown, then renders frames through render or run, which return the texts
 * drawn. Since a frame counts only once its 20 ms slot is complete, the expected numbers trail the
 * frames rendered so far. Other tests look at the recorded calls for position, font and alignment,
 * or at the context's request for a next frame.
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
    EXPECT_TRUE(ctx->Fonts().CreateFontPath("default", "fonts/default.ttf", 12));
    fps.Align = ui::HorizontalAlignment::Left;
  }

  // Renders one frame and gives the text it drew.
  std::string render() {
    renderer.ClearCalls();
    fps.Render(*ctx);
    auto texts = renderer.CallsOf<TextCall>();
    // The shadow and the text carry the same string, so the last call gives it; without a font, or
    // with an alignment that draws nothing, there is no call and the result is empty.
    return texts.empty() ? "" : texts.back().Text;
  }

  // Renders `frames` frames, one every `period`, starting now; the texts, in order.
  std::vector<std::string> run(int frames, Clock::Duration period) {
    std::vector<std::string> texts;
    for (int k = 0; k < frames; ++k) {
      texts.push_back(render());
      // The clock moves after the frame, so a run leaves it one period past its last frame, where
      // the next run can go on.
      clock.Advance(period);
    }
    return texts;
  }

  // Members are initialised in this order: ctx is built from renderer and style, and fps from
  // clock, so those must stay ahead of them.
  RecordingRenderer renderer;
  ui::Style style = ui::DefaultStyle();
  std::unique_ptr<ui::LoopContext> ctx =
      ui::newContext(renderer, style, std::make_shared<ui::ControlBase>());
  ManualClock clock;
  FPS fps{clock};
};

// Reads the digits after the first space: "FPS: 60" gives 60. An empty text makes std::stoi throw.
int countIn(const std::string& text) {
  return std::stoi(text.substr(text.find(' ') + 1));
}

TEST_F(FPSTest, ClimbsToTheRateDuringTheFirstSecond) {
  fps.Shown();
  std::vector<std::string> firstSecond = run(60, kSixtieth);
  EXPECT_EQ(firstSecond.front(), "FPS: 0");
  for (std::size_t k = 1; k < firstSecond.size(); ++k) {
    EXPECT_LE(countIn(firstSecond[k - 1]), countIn(firstSecond[k]));
    EXPECT_LT(countIn(firstSecond[k]), 60);
  }
  // 60 periods of 16,666,667 ns are 1,000,000,020 ns, just past 50 slots of 20 ms, so the next
  // frame finds the first 60 frames in completed slots.
  for (const std::string& text : run(61, kSixtieth)) EXPECT_EQ(text, "FPS: 60");
}

TEST_F(FPSTest, StallOfMoreThanASecondEmptiesEverySlot) {
  fps.Shown();
  run(61, kSixtieth);
  // run has already advanced one period after its last frame; taking it off makes the gap exactly
  // 1500 ms, or 75 slots, more than the 51 in the ring.
  clock.Advance(1500ms - kSixtieth);
  std::vector<std::string> after = run(61, kSixtieth);
  EXPECT_EQ(after[0], "FPS: 0");
  EXPECT_GT(countIn(after[30]), 0);
  EXPECT_LT(countIn(after[30]), 60);
  EXPECT_EQ(after[60], "FPS: 60");
}

TEST_F(FPSTest, ShownAgainCountsFromZero) {
  fps.Shown();
  run(120, kSixtieth);
  fps.Hidden();
  clock.Advance(3s);
  fps.Shown();
  EXPECT_EQ(render(), "FPS: 0");
  // 500 ms complete 25 slots. The first frame lies in one of them, while the frame rendered next
  // goes into the slot still open.
  clock.Advance(500ms);
  EXPECT_EQ(render(), "FPS: 1") << "only the first frame after showing lies in a full slot";
}

TEST_F(FPSTest, LeftTextAndItsShadowAreCalls) {
  fps.Shown();
  fps.Render(*ctx);
  const ui::Palette& palette = style.Palette;
  const ui::Font* font = ctx->Fonts().Font("default");
  EXPECT_EQ(renderer.CallsOf<TextCall>(),
            (std::vector<TextCall>{{font, {5, 5}, palette.Background, "FPS: 0"},
                                   {font, {4, 4}, palette.Text, "FPS: 0"}}));
  EXPECT_EQ(renderer.Calls().size(), 2u);
}

struct alignedCase {
  const char* Name;
  ui::HorizontalAlignment Align;
  geom::PointF32 Shadow, Text;
};

class FPSAligned : public FPSTest, public ::testing::WithParamInterface<alignedCase> {};

// The window is 1024 pixels wide: the centred text sits one pixel right of the middle with
// its shadow on the middle, the right-aligned text 4 pixels from the edge.
TEST_P(FPSAligned, SitsFourPixelsFromItsEdgeAboveItsShadow) {
  const alignedCase& c = GetParam();
  renderer.SetSize({1024, 768});
  fps.Align = c.Align;
  fps.Shown();
  fps.Render(*ctx);
  const ui::Font* font = ctx->Fonts().Font("default");
  EXPECT_EQ(renderer.CallsOf<TextCall>(),
            (std::vector<TextCall>{{font, c.Shadow, style.Palette.Background, "FPS: 0", c.Align},
                                   {font, c.Text, style.Palette.Text, "FPS: 0", c.Align}}));
  EXPECT_EQ(renderer.Calls().size(), 2u);
}

// GoogleTest builds the test names from Name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Alignments, FPSAligned,
    ::testing::Values(alignedCase{"Centre", ui::HorizontalAlignment::Center, {512, 5}, {513, 4}},
                      alignedCase{"Right", ui::HorizontalAlignment::Right, {1019, 5}, {1020, 4}}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

TEST_F(FPSTest, OtherAlignmentDrawsNothingButStillCounts) {
  fps.Align = static_cast<ui::HorizontalAlignment>(3);
  fps.Shown();
  // Render counts the frame before it looks at Align, so these 60 frames enter the slots although
  // each returned text is empty.
  run(60, kSixtieth);
  EXPECT_TRUE(renderer.Calls().empty());
  fps.Align = ui::HorizontalAlignment::Left;
  EXPECT_EQ(render(), "FPS: 60");
}

TEST_F(FPSTest, PrefersTheDebugFontAndDrawsNothingWithoutAFont) {
  ASSERT_TRUE(ctx->Fonts().CreateFontPath("debug", "fonts/debug.ttf", 10));
  fps.Shown();
  fps.Render(*ctx);
  for (const TextCall& call : renderer.CallsOf<TextCall>()) {
    EXPECT_EQ(call.Font, ctx->Fonts().Font("debug"));
  }

  // With the fonts destroyed neither "debug" nor "default" is found, so Render returns before its
  // first drawing call.
  ctx->Fonts().Destroy();
  renderer.ClearCalls();
  fps.Render(*ctx);
  EXPECT_TRUE(renderer.Calls().empty());
}

TEST_F(FPSTest, EveryFrameAsksForTheNextWhileShown) {
  fps.Shown();
  for (int frame = 0; frame < 3; ++frame) {
    // exchange reads the flag and clears it, so the true expected below has to come from the frame
    // rendered in between.
    EXPECT_FALSE(ctx->animateFlag().exchange(false));
    render();
    EXPECT_TRUE(ctx->animateFlag().exchange(false)) << "frame " << frame;
  }
}

}  // namespace
}  // namespace ulmix::play
