/*
 * Checks how strips are cut into frames and how a frame is drawn. The textures are blank images of
 * a chosen size, since only width and height decide the rectangles, and the recording renderer
 * keeps the draw calls for inspection.
 */
#include "game/animated_texture.h"

#include <gtest/gtest.h>

#include "ulmix/ui/testing/recording_renderer.h"

namespace game {
namespace {

using ulmix::ui::testing::DrawTexturePointCall;

class AnimatedTextureTest : public testing::Test {
 protected:
  std::unique_ptr<ulmix::ui::Texture> Texture(int width, int height) {
    return std::move(
        *renderer_.CreateTextureFromImage(ulmix::Image(width, height), ulmix::ui::KeepSource::No));
  }

  ulmix::ui::testing::RecordingRenderer renderer_;
};

TEST_F(AnimatedTextureTest, EqualFramesDivideTheWidth) {
  // 1024 / 20 is 51.2, so the frame edges fall between whole pixels and must not be rounded.
  auto strip = Texture(1024, 51);
  AnimatedTexture animated = AnimatedTexture::EqualFrames(*strip, 20);
  ASSERT_EQ(animated.Frames.size(), 20u);
  EXPECT_EQ(animated.Frames[0], geom::RectF32(0, 0, 51.2f, 51));
  EXPECT_EQ(animated.Frames[1], geom::RectF32(51.2f, 0, 102.4f, 51));
  // The last edge is 20 * 1024 / 20, which meets the texture's right side exactly.
  EXPECT_EQ(animated.Frames[19].Max.X, 1024);
}

TEST_F(AnimatedTextureTest, SquareFramesAsLongAsTheyStartInside) {
  struct Case {
    int Width, Height;
    std::size_t Frames;
    geom::RectangleF32 Last;
  };
  // 2560 / 128 is exactly 20, so no extra frame may start at the right edge itself. At a width of
  // 300 the third frame starts at 256 and still counts.
  const Case cases[] = {
      {2560, 128, 20, geom::RectF32(2432, 0, 2560, 128)},
      {300, 128, 3, geom::RectF32(256, 0, 384, 128)},  // reaching beyond the texture
      {128, 128, 1, geom::RectF32(0, 0, 128, 128)},
  };
  for (const Case& c : cases) {
    auto strip = Texture(c.Width, c.Height);
    AnimatedTexture animated = AnimatedTexture::SquareFrames(*strip);
    ASSERT_EQ(animated.Frames.size(), c.Frames) << c.Width;
    EXPECT_EQ(animated.Frames.back(), c.Last) << c.Width;
  }
}

TEST_F(AnimatedTextureTest, ATextureWithoutHeightHasNoSquareFrames) {
  auto strip = Texture(300, 0);
  EXPECT_TRUE(AnimatedTexture::SquareFrames(*strip).Frames.empty());
}

TEST_F(AnimatedTextureTest, DrawsOneFrameAtItsOwnSizeUntinted) {
  auto strip = Texture(2560, 128);
  AnimatedTexture animated = AnimatedTexture::SquareFrames(*strip);
  // Frame 3 of the 128 pixel squares starts at 3 * 128 = 384 and ends at 512.
  animated.Draw(renderer_, 3, geom::PointF32{10, 20});
  auto calls = renderer_.CallsOf<DrawTexturePointCall>();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Texture, strip.get());
  EXPECT_EQ(calls[0].TopLeft, (geom::PointF32{10, 20}));
  EXPECT_EQ(calls[0].Options.Source, geom::RectF32(384, 0, 512, 128));
  EXPECT_FALSE(calls[0].Options.Tint.has_value());
}

}  // namespace
}  // namespace game
