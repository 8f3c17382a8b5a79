/*
 * Checks the rendered strips from the small to the whole: single pixels with known lighting, then
 * transparent frame corners, then equality with the image file in the resources folder. Two
 * further tests pin the names, paths and order of the table, and compare strips rendered on
 * several threads with strips rendered one at a time.
 */
#include "game/animation_strips.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ulmix/image_decode.h"

namespace game {
namespace {

// X and Y count within one frame; the test adds Frame * 128 to find the column, so {10, 64, 64}
// reads column 1344 of the strip. Expected channels are cut, not rounded: 0xFF * 0.9437 = 240.6 is
// stored as 240, and 0x49 = 73 gives 68.9, stored as 68.
struct StripPixel {
  int Frame, X, Y;
  ulmix::Color Colour;
};

// Index is the place in StripAnimations(), so a change of the table's order must be repeated here.
struct StripCase {
  std::size_t Index;
  const char* Name;
  std::vector<StripPixel> Pixels;
};

// Well inside the shape at the centre of a frame: frame 0 shows the front cap lit at
// 0.498 + 0.8 * 0.557 = 0.9437 of the object colour. Half a turn later the back cap faces
// the camera in the same light; a quarter turn shows a side wall in the ambient light only.
// A monster at a quarter of its sway is turned -30 degrees, towards the light.
const StripCase kCases[] = {
    {0, "star", {{0, 64, 64, {240, 225, 68, 255}}, {10, 64, 64, {240, 225, 68, 255}}}},
    {1,
     "heart",
     {{0, 64, 64, {240, 68, 68, 255}},
      {5, 64, 64, {127, 36, 36, 255}},
      {10, 64, 64, {240, 68, 68, 255}}}},
    {2, "straight", {{0, 64, 64, {146, 240, 68, 255}}, {5, 64, 64, {160, 255, 75, 255}}}},
    {3, "random", {{0, 64, 64, {68, 146, 240, 255}}}},
    {4, "chaser", {{0, 64, 64, {149, 68, 240, 255}}}},
};

// GoogleTest finds this function by the type of its argument and prints the name in place of the
// raw bytes of the parameter.
void PrintTo(const StripCase& c, std::ostream* out) {
  *out << c.Name;
}

class AnimationStripsTest : public testing::TestWithParam<StripCase> {};

ulmix::Result<ulmix::Image> CommittedStrip(std::string_view path) {
  std::ifstream in(std::string(HEXALOO_RESOURCES_DIR) + "/" + std::string(path), std::ios::binary);
  if (!in) return ulmix::Fail("missing " + std::string(path));
  return ulmix::ImageDecoder(in);
}

TEST_P(AnimationStripsTest, RendersTheCommittedStrip) {
  const StripCase& c = GetParam();
  const StripAnimation& animation = StripAnimations()[c.Index];
  ulmix::Image strip = animation.Render();
  // Twenty frames of 128 pixels side by side. A wrong size ends the test here, since the reads
  // below count on these dimensions.
  ASSERT_EQ(strip.Width, 2560);
  ASSERT_EQ(strip.Height, 128);

  for (const StripPixel& p : c.Pixels) {
    EXPECT_EQ(strip.ColorAt(p.Frame * 128 + p.X, p.Y), p.Colour) << "frame " << p.Frame;
  }
  // A shape that reached a corner of its frame would be cut off at the edge or touch the
  // neighbouring frame, so all four corners must stay transparent in all frames.
  for (int frame = 0; frame < 20; ++frame) {
    for (auto [x, y] : {std::pair{0, 0}, {127, 0}, {0, 127}, {127, 127}}) {
      EXPECT_EQ(strip.ColorAt(frame * 128 + x, y).A, 0) << "frame " << frame;
    }
  }

  // Comes last because it only tells that something differs, while the checks above name the
  // frame. A change in the rendering fails here until the stored image matches it again.
  auto committed = CommittedStrip(animation.Path);
  ASSERT_TRUE(committed.has_value()) << committed.error().Message;
  EXPECT_TRUE(*committed == strip) << animation.Path << " differs from a fresh rendering";
}

INSTANTIATE_TEST_SUITE_P(Strips, AnimationStripsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StripCase>& paramInfo) {
                           // The name becomes part of the test's name, so it must be unique and
                           // free of spaces and dashes.
                           return std::string(paramInfo.param.Name);
                         });

TEST(StripAnimationsTest, NamesAndPathsInStartUpOrder) {
  const std::pair<std::string_view, std::string_view> expected[] = {
      {"star", "images/star.png"},
      {"heart", "images/heart.png"},
      {"straight-walking-monster", "images/monster-straight.png"},
      {"random-walking-monster", "images/monster-random.png"},
      {"chasing-monster", "images/monster-chaser.png"},
  };
  auto animations = StripAnimations();
  ASSERT_EQ(animations.size(), std::size(expected));
  for (std::size_t i = 0; i < animations.size(); ++i) {
    EXPECT_EQ(animations[i].TextureName, expected[i].first);
    EXPECT_EQ(animations[i].Path, expected[i].second);
  }
}

TEST(StripAnimationsTest, RenderingOnSeveralThreadsGivesTheSameStrips) {
  auto together = RenderStrips(5);
  auto animations = StripAnimations();
  ASSERT_EQ(together.size(), animations.size());
  // The two ends of the table differ in shape and colour, so a strip stored in the wrong slot
  // would show.
  EXPECT_TRUE(together[4] == animations[4].Render());
  EXPECT_TRUE(together[0] == animations[0].Render());
}

}  // namespace
}  // namespace game
