/*
 * Checks how the renderer takes over a resource provider and serves fonts and textures from it. A
 * provider that only opens streams gets wrapped in one that can give file paths, with the fonts
 * copied to a temporary folder; a provider that has paths already is used directly. Each test
 * hands its provider to the fixture's renderer and then asks for resources by name. The clean-up
 * tests destroy the renderer themselves, so that they can look at the disk afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "tests/support/scoped_env.h"
#include "ulmix/native.h"
#include "ulmix/sdlui/sdl_fixture.h"
#include "ulmix/ui/resources.h"

namespace ulmix::sdlui {
namespace {

namespace fs = std::filesystem;
using hexaloo_testing::ScopedEnv;

// Binary mode keeps the font's bytes unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A provider that opens files from memory and has no paths for them, like the game's
// built-in store. It counts the opens, and its releases in `destroys` when given.
class MemoryResources final : public ui::Resources {
 public:
  explicit MemoryResources(std::map<std::string, std::string> files, int* destroys = nullptr)
      : files_(std::move(files)), destroys_(destroys) {}
  ~MemoryResources() override {
    if (destroys_ != nullptr) ++*destroys_;
  }
  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override {
    auto found = files_.find(name);
    if (found == files_.end()) return Fail(name + ": not found");
    // Counted only once the name is found, so a failed lookup does not show up as an open.
    ++Opens;
    // The stream holds its own copy of the bytes and does not depend on the map afterwards.
    return std::make_unique<std::istringstream>(found->second);
  }
  int Opens = 0;

 private:
  std::map<std::string, std::string> files_;
  int* destroys_;
};

using ResourcesTest = SdlFixture;

TEST_F(ResourcesTest, AProviderWithoutPathsIsCopiedOnceIntoAFolderTheRendererRemoves) {
  auto memory = std::make_unique<MemoryResources>(
      std::map<std::string, std::string>{{"fonts/game.ttf", ReadFile(HEXALOO_TEST_FONT)}});
  // Kept because ownership moves to the renderer on the next line; the pointer may be read only
  // while the renderer still holds the provider, so the count is checked before the reset below.
  MemoryResources* source = memory.get();
  renderer_->SetResourceProvider(std::move(memory));

  // MemoryResources is not a PhysicalResources, so the cast succeeds only if the renderer put a
  // wrapper around it.
  auto* physical = dynamic_cast<ui::PhysicalResources*>(&renderer_->Resources());
  ASSERT_NE(physical, nullptr);
  auto font = renderer_->CreateFontPath("fonts/game.ttf", 12);
  ASSERT_TRUE(font) << font.error().Message;
  EXPECT_GT((*font)->Height(), 0);
  // Another size needs the font file a second time; a count of one open after both calls shows
  // that the copy on disk served again.
  auto again = renderer_->CreateFontPath("fonts/game.ttf", 20);
  ASSERT_TRUE(again) << again.error().Message;
  EXPECT_EQ(source->Opens, 1);

  auto path = physical->FetchResource("fonts/game.ttf");
  ASSERT_TRUE(path);
  // The copy keeps its resource name below the folder, as in <folder>/fonts/game.ttf, so two steps
  // up from the file reach the folder itself.
  fs::path folder = fs::path(*path).parent_path().parent_path();
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(folder.filename().string().rfind("sdlui", 0), 0u) << folder;
  EXPECT_TRUE(fs::exists(*path));

  // The fonts are released before the renderer that made them.
  font->reset();
  again->reset();
  // TearDown resets the pointer again, which does nothing once it is null.
  renderer_.reset();
  EXPECT_FALSE(fs::exists(folder));
}

// The renderer owns the provider it is given: dropped, it removes the font copies and
// releases the wrapped provider, once.
TEST_F(ResourcesTest, ADroppedRendererRemovesTheCopiesAndReleasesItsProvider) {
  int destroys = 0;
  renderer_->SetResourceProvider(std::make_unique<MemoryResources>(
      std::map<std::string, std::string>{{"fonts/game.ttf", ReadFile(HEXALOO_TEST_FONT)}},
      &destroys));
  auto* physical = dynamic_cast<ui::PhysicalResources*>(&renderer_->Resources());
  ASSERT_NE(physical, nullptr);
  auto path = physical->FetchResource("fonts/game.ttf");
  ASSERT_TRUE(path) << path.error().Message;
  // Worked out as a value of its own while the provider is alive, because `physical` must not be
  // used after the reset.
  const fs::path folder = fs::path(*path).parent_path().parent_path();
  ASSERT_TRUE(fs::exists(*path));

  renderer_.reset();
  EXPECT_FALSE(fs::exists(folder));
  // Exactly one: 0 would mean the wrapped provider leaked, 2 that it was released twice.
  EXPECT_EQ(destroys, 1);
}

TEST_F(ResourcesTest, APhysicalProviderIsUsedAsItIs) {
  auto os = std::make_unique<ui::OSResources>();
  // The address is noted before the move, to show below that the renderer hands out this very
  // object and no wrapper.
  ui::Resources* given = os.get();
  renderer_->SetResourceProvider(std::move(os));
  EXPECT_EQ(&renderer_->Resources(), given);
  auto missing = renderer_->CreateFontPath("no/such/font.ttf", 12);
  EXPECT_FALSE(missing);
}

TEST_F(ResourcesTest, TexturesFromResourcesAreDecodedAndKeepTheirSource) {
  // A 1 x 1 opaque red PNG.
  const unsigned char png[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
      0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
      0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x78,
      0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xC9, 0xFE, 0x92,
      0xEF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  // The length is passed explicitly because the PNG contains zero bytes, and a string built from
  // the pointer alone would end at the first of them.
  renderer_->SetResourceProvider(
      std::make_unique<MemoryResources>(std::map<std::string, std::string>{
          {"images/dot.png", std::string(reinterpret_cast<const char*>(png), sizeof png)}}));
  auto texture = renderer_->CreateTexturePath("images/dot.png", ui::KeepSource::Yes);
  ASSERT_TRUE(texture) << texture.error().Message;
  EXPECT_EQ((*texture)->Width(), 1);
  ASSERT_NE((*texture)->AsImageSource(), nullptr);
  // Makes the image again from the source kept with the texture, not from the texture's own
  // pixels.
  auto image = (*texture)->AsImageSource()->CreateImage();
  ASSERT_TRUE(image) << image.error().Message;
  // The extra parentheses keep the commas between the braces from splitting the macro's arguments.
  EXPECT_EQ(image->ColorAt(0, 0), (Color{255, 0, 0, 255}));
  EXPECT_FALSE(renderer_->CreateTexturePath("images/none.png", ui::KeepSource::No));
}

// Every error about a font names the font and the reason; a temporary folder that cannot
// be made is named as the reason, and the other resources still open.
TEST_F(ResourcesTest, FontErrorsNameTheFontAndTheReason) {
  // The provider does find this entry, so the failure comes from the content and not from a
  // missing name.
  const std::string garbage = "not a font at all";
  auto memory = std::make_unique<MemoryResources>(std::map<std::string, std::string>{
      {"fonts/vorlen.ttf", garbage}, {"textures.txt", "dwarf: images/dwarf.png"}});
  renderer_->SetResourceProvider(std::move(memory));
  auto bad = renderer_->CreateFontPath("fonts/vorlen.ttf", 12);
  ASSERT_FALSE(bad);
  EXPECT_TRUE(bad.error().Message.starts_with("cannot open font 'fonts/vorlen.ttf': "))
      << bad.error().Message;
  // Being longer than the prefix proves that some reason follows, without tying the test to the
  // font library's wording.
  EXPECT_GT(bad.error().Message.size(),
            std::string("cannot open font 'fonts/vorlen.ttf': ").size());

  // Set before the second provider is handed over, so the bad folder is met whether the copy's
  // folder is made at once or at the first font.
  ScopedEnv missingTmp(hexaloo_testing::kTempHome, "/nonexistent/tmp");
  renderer_->SetResourceProvider(
      std::make_unique<MemoryResources>(std::map<std::string, std::string>{
          {"fonts/game.ttf", ReadFile(HEXALOO_TEST_FONT)}, {"textures.txt", "listed"}}));
  auto font = renderer_->CreateFontPath("fonts/game.ttf", 12);
  // Opened after the font has failed: a plain stream needs no path, so the missing folder must not
  // affect it.
  auto list = renderer_->Resources().OpenResource("textures.txt");
  ASSERT_FALSE(font);
  // The setting's name is taken from the native layer, since it can differ between platforms.
  EXPECT_EQ(font.error().Message,
            "cannot open font 'fonts/game.ttf': cannot make a temporary folder in " +
                std::string(native::TempFolderSetting().Name) +
                " (/nonexistent/tmp): No such file or directory");
  ASSERT_TRUE(list) << list.error().Message;
}

}  // namespace
}  // namespace ulmix::sdlui
