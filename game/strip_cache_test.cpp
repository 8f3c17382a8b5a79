/*
 * Tests loading, rendering and saving of strips on real files, with a recording renderer that
 * keeps the image each texture was made from. The typical test places bytes under resources/ with
 * Cache, calls Obtain, and then looks at how often the strip was rendered, which image reached the
 * texture and what was written. Reads go through resources/ while writes land in images/, so the
 * two can be told apart.
 */
#include "game/strip_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "tests/support/working_folder.h"
#include "ulmix/image_decode.h"
#include "ulmix/png_encode.h"
#include "ulmix/ui/resources.h"
#include "ulmix/ui/testing/recording_renderer.h"
#include "ulmix/ui/textures.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Frames are 16 pixels square and lie side by side, so three frames make a strip of 48 by 16.
ulmix::Image StripOf(int frames, ulmix::Color colour) {
  ulmix::Image strip(frames * 16, 16);
  for (int y = 0; y < strip.Height; ++y) {
    for (int x = 0; x < strip.Width; ++x) strip.Set(x, y, colour);
  }
  return strip;
}

// A GIF of one white pixel.
std::string OnePixelGif() {
  // The length is given because the bytes include zeros; without it the string would end at the
  // first one, after seven bytes.
  return std::string(
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00\x01\x00"
      "\x01\x00\x00\x02\x02\x44\x01\x00;",
      35);
}

// Runs in a scratch working directory laid out like the game's: a resources folder that
// overrides the built-in files, looked up through the same folder view.
class StripCacheTest : public testing::Test {
 protected:
  StripCacheTest()
      : resources_(std::make_unique<ulmix::ui::PathResources>(
            std::make_unique<ulmix::ui::OSResources>(), "resources")),
        textures_(renderer_) {}

  void Cache(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  AnimatedTexture Obtain(const ulmix::Image& rendered) {
    return ObtainStrip(*resources_, textures_, "star", "images/star.png", [&] {
      ++renders_;
      return rendered;
    });
  }

  // Gives null when no recording texture goes by that name or it was made without an image, so
  // tests assert on it before comparing pixels.
  const ulmix::Image* Registered() {
    auto* texture = dynamic_cast<ulmix::ui::testing::RecordingTexture*>(textures_.Texture("star"));
    if (!texture || !texture->Made().Image) return nullptr;
    return &*texture->Made().Image;
  }

  // Stands first so that the scratch folder is set up before the other members are built and
  // outlives them.
  hexaloo_testing::ScopedWorkingFolder work_{"strip-cache"};
  ulmix::ui::testing::RecordingRenderer renderer_;
  std::unique_ptr<ulmix::ui::Resources> resources_;
  // The constructor hands it renderer_, which therefore has to be declared above it.
  ulmix::ui::Textures textures_;
  int renders_ = 0;
};

TEST_F(StripCacheTest, ACachedStripIsLoadedAndNotRendered) {
  ulmix::Image cached = StripOf(3, {1, 2, 3, 255});
  auto png = ulmix::EncodePNG(cached);
  ASSERT_TRUE(png.has_value());
  Cache("resources/images/star.png", std::string(png->begin(), png->end()));
  // With the folder in place a write could succeed, so the missing file at the end shows that none
  // was made.
  fs::create_directories("images");

  AnimatedTexture strip = Obtain(StripOf(2, {9, 9, 9, 255}));

  EXPECT_EQ(renders_, 0);
  ASSERT_NE(Registered(), nullptr);
  EXPECT_EQ(*Registered(), cached);
  EXPECT_EQ(strip.Texture, textures_.Texture("star"));
  EXPECT_EQ(strip.Frames.size(), 3u);
  EXPECT_FALSE(fs::exists("images/star.png"));
}

TEST_F(StripCacheTest, AnUndecodableStripIsRenderedAndWrittenBelowTheWorkingDirectory) {
  Cache("resources/images/star.png", "not a picture");
  // Saving creates no folder, so without this one there would be no file to read back.
  fs::create_directories("images");
  ulmix::Image rendered = StripOf(2, {200, 100, 50, 255});

  AnimatedTexture strip = Obtain(rendered);

  EXPECT_EQ(renders_, 1);
  ASSERT_NE(Registered(), nullptr);
  EXPECT_EQ(*Registered(), rendered);
  EXPECT_EQ(strip.Frames.size(), 2u);
  std::ifstream written("images/star.png", std::ios::binary);
  ASSERT_TRUE(written.good());
  auto decoded = ulmix::ImageDecoder(written);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, rendered);
}

TEST_F(StripCacheTest, ACachedFileThatIsNoPNGIsRenderedToo) {
  // Strips are cached as PNG only: a file of another format is not taken for one, not even
  // a picture the decoder reads.
  const std::string gif = OnePixelGif();
  // Shows that the GIF decodes, so the rendering below is down to the signature check and not to
  // broken data.
  ASSERT_TRUE(
      ulmix::DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(gif.data()), gif.size())));
  Cache("resources/images/star.png", gif);
  Obtain(StripOf(1, {1, 1, 1, 255}));
  EXPECT_EQ(renders_, 1);
}

TEST_F(StripCacheTest, AMissingStripWithoutAFolderToWriteToIsRenderedOnly) {
  ulmix::Image rendered = StripOf(1, {5, 5, 5, 255});
  AnimatedTexture strip = Obtain(rendered);
  EXPECT_EQ(renders_, 1);
  ASSERT_NE(Registered(), nullptr);
  EXPECT_EQ(*Registered(), rendered);
  EXPECT_FALSE(fs::exists("images"));
}

TEST_F(StripCacheTest, SavingReplacesAnOlderFile) {
  fs::create_directories("images");
  // The old content is far longer than the new PNG, so a write that left its tail in place would
  // show in the file size.
  Cache("images/star.png", std::string(100000, 'x'));
  ulmix::Image image = StripOf(1, {7, 7, 7, 255});
  SaveTextureImage("images/star.png", image);
  std::ifstream written("images/star.png", std::ios::binary);
  auto decoded = ulmix::ImageDecoder(written);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, image);
  EXPECT_LT(fs::file_size("images/star.png"), 100000u);
}

TEST_F(StripCacheTest, LoadingGivesNothingForMissingOrBrokenFiles) {
  EXPECT_FALSE(LoadTextureImage(*resources_, "images/star.png").has_value());
  // The eight signature bytes are right, so this gets past IsPng and fails in the decoder; the
  // call above fails for want of a file.
  Cache("resources/images/star.png", "\x89PNG\r\n\x1A\n broken");
  EXPECT_FALSE(LoadTextureImage(*resources_, "images/star.png").has_value());
}

}  // namespace
}  // namespace game
