/*
 * Holds the extracted files and the resource lookup against the bytes of the built-in box, which
 * serves as the reference. Tests that touch the disk first make a ScratchFolder: it becomes the
 * working directory, so the relative paths used by the code under test land in it, and it has to
 * live until the last check.
 */
#include "app/resource_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <string>

#include "app/scratch_folder.h"
#include "ulmix/addons/box.h"
#include "ulmix/native.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteText;

// The first dereference unwraps the lookup's result, the second follows what it holds. The
// reference outlives the local result, so the box has to live beyond this call.
const ulmix::addons::Box& BuiltIn() {
  auto box = ulmix::addons::FindBox(kResourceBoxName);
  EXPECT_TRUE(box.has_value());
  return **box;
}

// Paths are relative and use forward slashes, so that they compare equal to the box's own. Folders
// are skipped, which means an extra empty folder goes unnoticed.
std::set<std::string> FilesBelow(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).generic_string());
  }
  return files;
}

// Compares both ways: the loop finds box files that are missing or differ on disk, the final set
// comparison finds files the box does not have, such as a leftover temporary one.
void ExpectExtractedCopyOfBox(const fs::path& folder) {
  std::set<std::string> inBox;
  for (const auto& entry : BuiltIn().Walk()) {
    if (entry.IsFolder) continue;
    inBox.insert(entry.Path);
    auto data = BuiltIn().Open(entry.Path);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(ReadBytes(folder / entry.Path), std::vector<std::uint8_t>(data->begin(), data->end()))
        << entry.Path;
  }
  EXPECT_EQ(FilesBelow(folder), inBox);
}

TEST(BuiltInBox, HoldsTheGameFiles) {
  for (const char* path :
       {"fonts/FiraMono-Regular.ttf", "fonts/FiraMono-OFL.txt", "fonts/vorlen.ttf",
        "fonts/vorlenesk.ttf", "images/dwarf.png", "textures.txt"}) {
    EXPECT_TRUE(BuiltIn().Open(path).has_value()) << path;
  }
  auto list = BuiltIn().Open("textures.txt");
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(std::string(list->begin(), list->end()), "dwarf: images/dwarf.png");
}

TEST(CopyBoxToDisk, WritesEveryFileByteForByteAndAgainOverExistingCopies) {
  ScratchFolder scratch;
  ASSERT_TRUE(CopyBoxToDisk().has_value());
  ExpectExtractedCopyOfBox(scratch.Path() / "resources");

  // The replacement has 35 bytes and the box's text 23, so overwriting without truncating would
  // leave a tail of 12 bytes.
  WriteText(scratch.Path() / "resources/textures.txt", "dwarf: images/other.png, and longer");
  auto again = CopyBoxToDisk();
  ASSERT_TRUE(again.has_value()) << again.error().Message;
  ExpectExtractedCopyOfBox(scratch.Path() / "resources");
}

TEST(CopyBoxToDisk, FailsWhenResourcesIsAFile) {
  ScratchFolder scratch;
  WriteText(scratch.Path() / "resources", "not a folder");
  auto copied = CopyBoxToDisk();
  ASSERT_FALSE(copied.has_value());
  EXPECT_NE(copied.error().Message.find(
                "resources: " + ulmix::native::ReasonText(ulmix::native::Reason::NotAFolder)),
            std::string::npos)
      << copied.error().Message;
  // The 12 bytes of "not a folder" are still there: the failed copy did not replace the file.
  EXPECT_EQ(ReadBytes(scratch.Path() / "resources").size(), 12u);
}

std::string ReadResource(ulmix::ui::Resources& resources, const std::string& name) {
  auto opened = resources.OpenResource(name);
  EXPECT_TRUE(opened.has_value()) << name << ": " << opened.error().Message;
  if (!opened) return "";
  return {std::istreambuf_iterator<char>(**opened), std::istreambuf_iterator<char>()};
}

// Gives an empty string for a name the box lacks. ReadResource records its own failure in that
// case, so two empty strings cannot pass unnoticed.
std::string InBox(const std::string& name) {
  auto data = BuiltIn().Open(name);
  return data ? std::string(data->begin(), data->end()) : "";
}

TEST(OpenResources, AFileInTheResourcesFolderOverridesTheBuiltInOne) {
  ScratchFolder scratch;
  WriteText(scratch.Path() / "resources/textures.txt", "dwarf: images/other.png");
  auto resources = *OpenResources();
  EXPECT_EQ(ReadResource(*resources, "textures.txt"), "dwarf: images/other.png");
  EXPECT_EQ(ReadResource(*resources, "fonts/vorlen.ttf"), InBox("fonts/vorlen.ttf"));
  auto missing = resources->OpenResource("images/none.png");
  ASSERT_FALSE(missing.has_value());
  // For a name found in neither place the caller sees the box's error, not that of the failed
  // attempt on disk.
  EXPECT_EQ(missing.error().Message, BuiltIn().Open("images/none.png").error().Message);
}

TEST(OpenResources, AFileNamedResourcesLeavesEverythingToTheBox) {
  ScratchFolder scratch;
  WriteText(scratch.Path() / "resources", "not a folder");
  auto resources = *OpenResources();
  EXPECT_EQ(ReadResource(*resources, "textures.txt"), "dwarf: images/dwarf.png");
  EXPECT_EQ(ReadResource(*resources, "images/dwarf.png"), InBox("images/dwarf.png"));
}

TEST(CopyFile, CreatesParentsAndTruncates) {
  ScratchFolder scratch;
  const std::uint8_t longer[] = {1, 2, 3, 4, 5};
  const std::uint8_t shorter[] = {9};
  ASSERT_TRUE(CopyFile("a/b/c.bin", longer).has_value());
  ASSERT_TRUE(CopyFile("a/b/c.bin", shorter).has_value());
  EXPECT_EQ(ReadBytes("a/b/c.bin"), std::vector<std::uint8_t>{9});
}

}  // namespace
}  // namespace app
