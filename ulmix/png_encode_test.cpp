/*
 * Round-trips a generated image through the stream overload and the decoder, then checks the exact
 * error messages for unusable images and a failed stream.
 */
#include "ulmix/png_encode.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ulmix/image_decode.h"

namespace ulmix {
namespace {

// Every alpha level matters: the strip cache stores sprites with soft transparent edges.
Image Gradient(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // At 16 x 15, x * y peaks at 15 * 14 = 210, so alpha runs from 255 down to 45 and no channel
      // wraps.
      image.Set(x, y,
                Color{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                      static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 - x * y)});
    }
  }
  return image;
}

TEST(EncodePNG, StreamHoldsAPNGThatDecodesToTheSamePixels) {
  const Image original = Gradient(16, 15);
  std::stringstream file;
  ASSERT_TRUE(EncodePNG(original, file));

  EXPECT_EQ(file.str().substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  auto decoded = ImageDecoder(file);
  ASSERT_TRUE(decoded) << decoded.error().Message;
  EXPECT_EQ(*decoded, original);
}

TEST(EncodePNG, RefusesAnImageWithoutPixels) {
  Image inconsistent(4, 4);
  // A 4 x 4 RGBA image needs 64 bytes; with 10, the buffer no longer matches the dimensions.
  inconsistent.Pix.resize(10);
  for (const Image& image : {Image(), Image(0, 5), inconsistent}) {
    auto bytes = EncodePNG(image);
    ASSERT_FALSE(bytes);
    EXPECT_EQ(bytes.error().Message, "png: cannot encode an image without pixels");
  }
}

TEST(EncodePNG, ReportsAStreamThatCannotBeWritten) {
  std::stringstream file;
  // The image itself is valid, so the error can only come from the stream check.
  file.setstate(std::ios::badbit);
  auto written = EncodePNG(Gradient(2, 2), file);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().Message, "png: writing the image failed");
}

}  // namespace
}  // namespace ulmix
