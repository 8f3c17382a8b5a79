#include "ulmix/resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ulmix {
namespace {

Image Filled(int width, int height, Color color) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.Set(x, y, color);
  }
  return image;
}

struct SizeCase {
  const char* Name;
  int SrcWidth, SrcHeight, Width, Height;
};

class ResampleUniform : public testing::TestWithParam<SizeCase> {};

// Half-transparent colours are where rounding in premultiplied arithmetic usually shows.
TEST_P(ResampleUniform, KeepsExactlyTheAreasColour) {
  const SizeCase& size = GetParam();
  for (Color color : {Color{200, 100, 50, 128}, Color{1, 254, 77, 3}, Color{255, 255, 255, 255},
                      Color{13, 17, 19, 255}}) {
    Image out = Resample(Filled(size.SrcWidth, size.SrcHeight, color), size.Width, size.Height);
    ASSERT_EQ(out.Width, size.Width);
    ASSERT_EQ(out.Height, size.Height);
    EXPECT_EQ(out, Filled(size.Width, size.Height, color))
        << "colour " << int(color.R) << "," << int(color.G) << "," << int(color.B) << ","
        << int(color.A);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResampleUniform,
                         testing::Values(SizeCase{"Same", 7, 5, 7, 5},
                                         SizeCase{"StripByTwoFifths", 2560, 128, 1024, 62},
                                         SizeCase{"TileByHalf", 128, 128, 62, 62},
                                         SizeCase{"FrameToQuarter", 512, 512, 128, 128},
                                         SizeCase{"Enlarge", 3, 2, 10, 7},
                                         SizeCase{"ToOnePixel", 300, 40, 1, 1},
                                         SizeCase{"HundredfoldNarrower", 1000, 2, 10, 2}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

// Opaque red beside fully transparent pixels whose hidden colour is black or white: filtered
// on straight colour, the edge would turn dark (or pale) red.
TEST(Resample, TransparentNeighboursLendNoColour) {
  for (Color hidden : {Color{0, 0, 0, 0}, Color{255, 255, 255, 0}}) {
    Image src = Filled(40, 40, hidden);
    for (int y = 10; y < 30; ++y) {
      for (int x = 10; x < 30; ++x) src.Set(x, y, Color{255, 0, 0, 255});
    }
    Image out = Resample(src, 13, 13);
    int partly = 0;
    for (int y = 0; y < out.Height; ++y) {
      for (int x = 0; x < out.Width; ++x) {
        Color c = out.ColorAt(x, y);
        if (c.A == 0) continue;
        if (c.A < 255) ++partly;
        ASSERT_EQ((Color{c.R, c.G, c.B, 255}), (Color{255, 0, 0, 255})) << "at " << x << "," << y;
      }
    }
    EXPECT_GT(partly, 0) << "the edge should be soft";
  }
}

struct RowCase {
  const char* Name;
  std::vector<std::uint8_t> Row;  // grey levels of an opaque one-row image
  int Width;
  std::vector<std::uint8_t> Want;
};

class ResampleRow : public testing::TestWithParam<RowCase> {};

// Known values pin the sample positions to pixel centres and the kernel's width.
TEST_P(ResampleRow, GivesTheFilteredLevels) {
  const RowCase& row = GetParam();
  Image src(static_cast<int>(row.Row.size()), 1);
  for (int x = 0; x < src.Width; ++x) src.Set(x, 0, Color{row.Row[x], row.Row[x], row.Row[x], 255});
  Image out = Resample(src, row.Width, 1);
  std::vector<std::uint8_t> levels;
  for (int x = 0; x < out.Width; ++x) levels.push_back(out.ColorAt(x, 0).R);
  EXPECT_EQ(levels, row.Want);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ResampleRow,
    testing::Values(
        // Centres at -0.25, 0.25, 0.75 and 1.25 source pixels.
        RowCase{"DoubleWidth", {0, 255}, 4, {0, 64, 191, 255}},
        // Halving: each output centre lies between two sources; the widened kernel also
        // reaches their neighbours at a quarter weight.
        RowCase{"HalfWidth", {0, 0, 255, 255, 0, 0, 0, 0}, 4, {36, 191, 32, 0}},
        // A one-pixel line anywhere in a fourfold reduction shows in the output; a plain
        // bilinear sample would skip lines away from the output centres.
        RowCase{"ThinLineNearTheEdge", {0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0}, 3, {46, 24, 0}},
        RowCase{"ThinLineBetweenCentres", {0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0}, 3, {0, 40, 27}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

TEST(Resample, GivesNothingForSizesWithoutPixels) {
  Image src = Filled(4, 4, Color{1, 2, 3, 4});
  Image broken(4, 4);
  broken.Pix.resize(3);
  for (auto [image, width, height] : {std::tuple{src, 0, 4}, std::tuple{src, 4, -1},
                                      std::tuple{Image(), 4, 4}, std::tuple{broken, 2, 2}}) {
    EXPECT_TRUE(Resample(image, width, height).Empty());
  }
}

}  // namespace
}  // namespace ulmix
