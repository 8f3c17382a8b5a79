/*
 * Checks FitIcon on patterned pictures. Those within the limit must come back with the same bytes;
 * larger ones must have the expected sides and a buffer of four bytes per pixel. What a shrunken
 * picture looks like is not compared.
 */
#include "ulmix/sdlui/icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace ulmix::sdlui {
namespace {

// Every pixel differs from its neighbours, and some are transparent with a colour of their
// own, which any resampling (even to the same size) would lose.
Image Pattern(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The casts wrap at 256, so wide pictures repeat their colours. The alpha runs through 0, 40
      // and so on to 240 along the diagonals: every seventh diagonal is fully transparent and no
      // pixel is fully opaque.
      image.Set(
          x, y,
          Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>((x + y) % 7 * 40)});
    }
  }
  return image;
}

TEST(FitIcon, APictureUpToTheLargestSideIsKeptAsItIs) {
  for (auto [width, height] :
       {std::pair{kMaxIconSide, kMaxIconSide}, {kMaxIconSide, 40}, {40, kMaxIconSide}, {1, 1}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const Image picture = Pattern(width, height);
    const Image icon = FitIcon(picture);
    EXPECT_EQ(icon.Width, width);
    EXPECT_EQ(icon.Height, height);
    EXPECT_TRUE(icon.Pix == picture.Pix) << "the pixels changed";
  }
}

TEST(FitIcon, ALargerPictureShrinksToTheLargestSideKeepingItsShape) {
  struct Case {
    int Width, Height;
    int FitWidth, FitHeight;
  };
  // One pixel over the limit is enough to shrink: 100 * 256 / 257 is cut to 99. For 10000 x 3 the
  // short side would be 768 / 10000 = 0, and is held at 1.
  for (const Case& c :
       {Case{kMaxIconSide + 1, kMaxIconSide + 1, 256, 256}, Case{kMaxIconSide + 1, 100, 256, 99},
        Case{100, kMaxIconSide + 1, 99, 256}, Case{2048, 2048, 256, 256}, Case{10000, 3, 256, 1}}) {
    SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
    const Image icon = FitIcon(Pattern(c.Width, c.Height));
    EXPECT_EQ(icon.Width, c.FitWidth);
    EXPECT_EQ(icon.Height, c.FitHeight);
    EXPECT_EQ(icon.Pix.size(), static_cast<std::size_t>(c.FitWidth) * c.FitHeight * 4);
  }
}

}  // namespace
}  // namespace ulmix::sdlui
