/*
 * Checks the volume's gain curve and the picture of the speaker mark. The gain is tested on plain
 * numbers; the mark is drawn into a renderer that records its calls, at three window sizes, and
 * the recorded fills are checked by place and told apart by colour. The fixture keeps one renderer
 * and the box returned last, so the box belongs to the latest draw only.
 */
#include "app/speaker_mark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/palette.h"
#include "ulmix/ui/testing/draw_calls.h"
#include "ulmix/ui/testing/recording_renderer.h"

namespace app {
namespace {

using ulmix::ui::testing::FillRectangleCall;

TEST(VolumeGainTest, StepsOfThreeDecibelsFromSilenceToTheSoundsAsMade) {
  EXPECT_EQ(VolumeGain(0), 0);
  EXPECT_EQ(VolumeGain(10), 1);
  // Starts at 1, since a ratio to the zero gain of step 0 has no finite decibel value. Nine steps
  // of 3 dB below the top put volume 1 at -27 dB, a gain of about 0.045.
  for (int volume = 1; volume < 10; ++volume) {
    EXPECT_NEAR(20 * std::log10(VolumeGain(volume + 1) / VolumeGain(volume)), 3, 1e-4) << volume;
  }
  EXPECT_EQ(VolumeGain(-1), 0);
  EXPECT_EQ(VolumeGain(11), 1);
}

struct MarkCase {
  const char* Name;
  float Width, Height;
  // Pixels that one unit of the mark should take: with 2 in a 1024 x 768 window the box runs from
  // (4, 732) to (80, 764).
  float Unit;
};

class SpeakerMarkTest : public ::testing::TestWithParam<MarkCase> {
 protected:
  std::vector<FillRectangleCall> Draw(std::int64_t volume, bool muted) {
    const MarkCase& c = GetParam();
    // One renderer serves all six draws of a test, so without this the counts would add up from
    // draw to draw.
    renderer_.ClearCalls();
    box_ =
        DrawSpeakerMark(renderer_, geom::RectF32(0, 0, c.Width, c.Height), volume, muted, palette_);
    return renderer_.CallsOf<FillRectangleCall>();
  }
  int Count(const std::vector<FillRectangleCall>& fills, ulmix::Color colour) {
    return static_cast<int>(std::ranges::count_if(
        fills, [colour](const FillRectangleCall& f) { return f.Color == colour; }));
  }

  ulmix::ui::testing::RecordingRenderer renderer_;
  ulmix::ui::Palette palette_ = GamePalette();
  geom::RectangleF32 box_;
};

// Opaque whole-pixel rectangles inside its box in the lower left corner: drawn again over
// itself it gives the same pixels. As many bars lit as the volume has steps, the rest dim,
// and a cross only while muted.
TEST_P(SpeakerMarkTest, LightsABarPerStepInOpaqueWholePixelsInTheLowerLeftCorner) {
  const MarkCase& c = GetParam();
  for (std::int64_t volume : {0, 3, 10}) {
    for (bool muted : {false, true}) {
      SCOPED_TRACE(std::to_string(volume) + (muted ? " muted" : ""));
      const std::vector<FillRectangleCall> fills = Draw(volume, muted);
      EXPECT_EQ(box_, geom::RectF32(2 * c.Unit, c.Height - 18 * c.Unit, 40 * c.Unit,
                                    c.Height - 2 * c.Unit));
      ASSERT_FALSE(fills.empty());
      EXPECT_EQ(fills[0].Rectangle, box_) << "its box first, under the rest";
      for (const FillRectangleCall& f : fills) {
        EXPECT_EQ(f.Color.A, 255);
        for (float v :
             {f.Rectangle.Min.X, f.Rectangle.Min.Y, f.Rectangle.Max.X, f.Rectangle.Max.Y}) {
          EXPECT_EQ(v, std::floor(v)) << "whole pixels";
        }
        EXPECT_GE(f.Rectangle.Min.X, box_.Min.X);
        EXPECT_GE(f.Rectangle.Min.Y, box_.Min.Y);
        EXPECT_LE(f.Rectangle.Max.X, box_.Max.X);
        EXPECT_LE(f.Rectangle.Max.Y, box_.Max.Y);
      }
      // The speaker is the body and four columns of its cone.
      EXPECT_EQ(Count(fills, palette_.Text), 5 + volume);
      // At volume 3 there are 8 fills in the text colour and 7 dim ones, at volume 10 there are 15
      // and none.
      EXPECT_EQ(Count(fills, ulmix::Color{0x6A, 0x6A, 0x6A, 0xFF}), 10 - volume);
      EXPECT_EQ(Count(fills, palette_.TextNegative), muted ? 10 : 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, SpeakerMarkTest,
                         ::testing::Values(MarkCase{"Start", 1024, 768, 2},
                                           MarkCase{"Small", 400, 300, 1},
                                           MarkCase{"FullHd", 1920, 1080, 3}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

}  // namespace
}  // namespace app
