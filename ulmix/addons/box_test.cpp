/*
 * Checks that a box opens files by loosely written paths, refuses what is not a file and walks its
 * tree in order, and that the registry finds boxes by name and ends the program on a duplicate.
 * The box tests each build their own Box over the shared kFiles table. The registry outlives a
 * single test, so each registry test uses a box name of its own.
 */
#include "ulmix/addons/box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ulmix::addons {
namespace {

const std::uint8_t kFont[] = {0, 1, 2, 255};
const std::uint8_t kList[] = {'a', ':', ' ', 'b'};
const std::uint8_t kImage[] = {137, 'P', 'N', 'G'};
// Out of path order, so the walk test passes only if the box does the ordering itself.
const BoxFile kFiles[] = {
    {"images/deep/sprite.png", kImage},
    {"textures.txt", kList},
    {"fonts/mono.ttf", kFont},
};

// std::span has no operator==, so both sides are copied into vectors to compare their contents.
std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> data) {
  return {data.begin(), data.end()};
}

TEST(Box, OpensFilesBySlashSeparatedPath) {
  Box box("test", kFiles);
  struct Case {
    const char* Path;
    std::span<const std::uint8_t> Want;
  };
  // No folder x exists in the box: the ".." must cancel it in the path's text, without looking it
  // up.
  for (const Case& c :
       {Case{"fonts/mono.ttf", kFont}, Case{"./fonts//mono.ttf", kFont},
        Case{"/textures.txt", kList}, Case{"images/x/../deep/sprite.png", kImage}}) {
    auto opened = box.Open(c.Path);
    ASSERT_TRUE(opened.has_value()) << c.Path << ": " << opened.error().Message;
    EXPECT_EQ(Bytes(*opened), Bytes(c.Want)) << c.Path;
  }
}

TEST(Box, MissingFilesAndFoldersAreErrors) {
  Box box("test", kFiles);
  // "fonts" and "" are folders that Walk lists, yet Open must refuse them; "FONTS" shows that case
  // matters.
  for (const char* path : {"fonts/other.ttf", "fonts", "", "FONTS/mono.ttf"}) {
    auto opened = box.Open(path);
    ASSERT_FALSE(opened.has_value()) << path;
    EXPECT_NE(opened.error().Message.find("does not exist"), std::string::npos);
  }
}

TEST(Box, WalkGivesEveryFolderBeforeWhatItHolds) {
  Box box("test", kFiles);
  std::vector<std::string> walked;
  for (const BoxEntry& entry : box.Walk()) {
    // The root's path is empty, so it comes out as "d " alone.
    walked.push_back((entry.IsFolder ? "d " : "f ") + entry.Path);
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"d ", "d fonts", "f fonts/mono.ttf", "d images",
                                              "d images/deep", "f images/deep/sprite.png",
                                              "f textures.txt"}));
}

TEST(BoxRegistry, FindsRegisteredBoxesByName) {
  RegisterBox(Box("registry-find", kFiles));
  auto found = FindBox("registry-find");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ((*found)->Name(), "registry-find");
  EXPECT_TRUE((*found)->Open("textures.txt").has_value());
  EXPECT_FALSE(FindBox("registry-missing").has_value());
}

TEST(BoxRegistryDeathTest, SecondBoxOfTheSameNameEndsTheProgram) {
  // The statement runs in a child process, so its exit does not end the test run; the pattern is
  // matched against the child's stderr.
  EXPECT_EXIT(
      {
        RegisterBox(Box("twice", kFiles));
        RegisterBox(Box("twice", kFiles));
      },
      testing::ExitedWithCode(1), "box registered twice: twice");
}

}  // namespace
}  // namespace ulmix::addons
