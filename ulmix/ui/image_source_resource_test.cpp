/*
 * Checks that a resource-backed image source decodes a real file on every request and passes on
 * the errors of both of its steps. The fixture writes files into a temporary folder, and the
 * source then opens them by full path through the file-system provider. One test covers the good
 * path, one a failed open and one a failed decode.
 */
#include "ulmix/ui/image_source_resource.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "ulmix/files.h"
#include "ulmix/png_encode.h"
#include "ulmix/ui/resources.h"

namespace ulmix::ui {
namespace {

// Real files in a folder of their own, read through the file-system provider.
class ImageSourceResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dir = Dir::CreateTemporary("image-source-test");
    ASSERT_TRUE(dir) << dir.error().Message;
    folder_ = std::move(*dir);
  }
  void TearDown() override { EXPECT_TRUE(folder_.Close()); }

  std::string Write(const std::string& name, const std::string& content) {
    std::istringstream in(content);
    // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot stand
    // in a function that returns a string.
    EXPECT_TRUE(folder_.Write(name, in));
    return folder_.FilePath(name);
  }

  Dir folder_;
  OSResources files_;
};

TEST_F(ImageSourceResourceTest, DecodesTheResourceEveryTimeItIsAsked) {
  Image sprite(3, 2);
  sprite.Set(0, 0, Color{255, 0, 0, 255});
  sprite.Set(2, 1, Color{0, 0, 255, 128});
  std::ostringstream png;
  ASSERT_TRUE(EncodePNG(sprite, png));
  ImageSourceResource source(files_, Write("images/sprite.png", png.str()));

  // The second ask would fail if the source kept a stream that the first decode had already read.
  for (int ask = 0; ask < 2; ++ask) {
    auto image = source.CreateImage();
    ASSERT_TRUE(image) << image.error().Message;
    EXPECT_EQ(*image, sprite);
  }
}

TEST_F(ImageSourceResourceTest, PassesTheErrorOfOpeningOn) {
  const std::string missing = folder_.FilePath("images/missing.png");
  auto image = ImageSourceResource(files_, missing).CreateImage();
  ASSERT_FALSE(image);
  // The expected text is taken from the provider itself, so the test does not depend on the
  // system's wording.
  auto opened = files_.OpenResource(missing);
  ASSERT_FALSE(opened);
  EXPECT_EQ(image.error().Message, opened.error().Message);
}

TEST_F(ImageSourceResourceTest, PassesTheErrorOfDecodingOn) {
  // The file exists and opens, so the error can only come from the decoder.
  auto image = ImageSourceResource(files_, Write("notes.txt", "not a picture")).CreateImage();
  ASSERT_FALSE(image);
  EXPECT_EQ(image.error().Message, "unknown image format: not a PNG, JPEG or GIF file");
}

}  // namespace
}  // namespace ulmix::ui
