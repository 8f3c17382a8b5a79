/*
 * Tests how ResourceLoader turns a text of "name: path" lines into its Resources map and hands the
 * entries to a callback. The first tests feed Parse from string streams and pin the trimming, the
 * splitting and the limits. The fixture tests write a list into a temporary folder and run
 * LoadFromFile through an OSResources provider, where a failure has to come back as a Status with
 * an exact message. Two outcomes are kept apart throughout: an overlong line quietly ends the
 * reading, while too many entries or too large a file is an error.
 */
#include "game/texture_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ulmix/files.h"
#include "ulmix/ui/resources.h"

namespace game {
namespace {

using Entries = std::map<std::string, std::string>;

// Parses the text with a fresh loader and copies the result into an ordered map, so a comparison
// depends on the entries alone. The check is an EXPECT because gtest's ASSERT macros return
// without a value and cannot be used in a function that returns one. It applies to every case of
// the table, so a text cut short by an overlong line must still count as a success.
Entries Parsed(const std::string& text) {
  std::istringstream in(text);
  ResourceLoader loader;
  EXPECT_TRUE(loader.Parse(in).has_value());
  return Entries(loader.Resources.begin(), loader.Resources.end());
}

TEST(TextureListTest, ParsesNamePathLines) {
  // One byte over the limit, and without a colon.
  const std::string longLine(ResourceLoader::kMaxLineLength + 1, 'x');
  // Exactly at the limit: the two bytes of "b:" and kMaxLineLength - 2 bytes of path.
  const std::string longestEntry = "b:" + std::string(ResourceLoader::kMaxLineLength - 2, 'p');
  struct Case {
    const char* What;
    std::string Text;
    Entries Want;
  };
  // The last two cases spell the limit out in bytes instead of using the constant: "c:" and 65534
  // bytes make 65536, which is read, and one byte more is not. After an overlong line the entries
  // before it stay, but "b: 2" behind it is never reached.
  const Case cases[] = {
      {"one entry", "dwarf: images/dwarf.png", {{"dwarf", "images/dwarf.png"}}},
      {"spaces around", "  dwarf  :images/dwarf.png   \n", {{"dwarf", "images/dwarf.png"}}},
      {"unicode spaces",
       "\u3000dwarf\u00A0: images/dwarf.png\u2003",
       {{"dwarf", "images/dwarf.png"}}},
      {"the first and the last of the typographic spaces",
       "\u2000dwarf\u200A: images/dwarf.png\u200A",
       {{"dwarf", "images/dwarf.png"}}},
      {"a zero-width space is no space", "\u200Bdwarf: a.png", {{"\u200Bdwarf", "a.png"}}},
      {"first colon splits", "disk: C:\\images\\dwarf.png", {{"disk", "C:\\images\\dwarf.png"}}},
      {"no colon, blank lines", "\n\njust a note\n  \n", {}},
      {"later names win",
       "dwarf: a.png\nelf: e.png\ndwarf: b.png\n",
       {{"dwarf", "b.png"}, {"elf", "e.png"}}},
      {"carriage returns",
       "dwarf: a.png\r\nelf: e.png\r\n",
       {{"dwarf", "a.png"}, {"elf", "e.png"}}},
      {"empty name", ": nameless.png", {{"", "nameless.png"}}},
      {"longest line", "a: 1\n" + longestEntry + "\n", {{"a", "1"}, {"b", longestEntry.substr(2)}}},
      {"too long a line stops", "a: 1\n" + longLine + "\nb: 2\n", {{"a", "1"}}},
      {"a line of 64 KiB is read",
       "c:" + std::string(65534, 'p'),
       {{"c", std::string(65534, 'p')}}},
      {"a line one byte longer stops the reading",
       "a: 1\nc:" + std::string(65535, 'p') + "\nb: 2\n",
       {{"a", "1"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parsed(c.Text), c.Want) << c.What;
}

// The second parse must drop "dwarf" and not merge the two lists, so one loader can be used again.
TEST(TextureListTest, EachParseReplacesTheEntries) {
  ResourceLoader loader;
  std::istringstream first("dwarf: a.png"), second("elf: e.png");
  ASSERT_TRUE(loader.Parse(first).has_value());
  ASSERT_TRUE(loader.Parse(second).has_value());
  EXPECT_EQ(Entries(loader.Resources.begin(), loader.Resources.end()), (Entries{{"elf", "e.png"}}));
}

// Every entry becomes an image in memory: a list of thousands is refused whole, while one
// name given many times is one entry.
TEST(TextureListTest, ListsOfMoreEntriesThanTheLimitAreRefused) {
  // Builds a list of the given number of lines, named dwarf0, dwarf1 and so on, or all named
  // "dwarf". The limit is on distinct names, so the two forms with equal line counts can have
  // different outcomes.
  auto list = [](std::size_t entries, bool sameName) {
    std::string text;
    for (std::size_t i = 0; i < entries; ++i) {
      text +=
          (sameName ? std::string("dwarf") : "dwarf" + std::to_string(i)) + ": images/dwarf.png\n";
    }
    return text;
  };
  ResourceLoader loader;
  std::istringstream most(list(ResourceLoader::kMaxEntries, false));
  ASSERT_TRUE(loader.Parse(most).has_value());
  EXPECT_EQ(loader.Resources.size(), ResourceLoader::kMaxEntries);
  // A hundred thousand lines are far over the limit as lines, yet they leave a single entry. This
  // would fail if the parser counted lines instead of names.
  std::istringstream repeated(list(100000, true));
  ASSERT_TRUE(loader.Parse(repeated).has_value());
  EXPECT_EQ(loader.Resources.size(), 1u);
  std::istringstream oneTooMany(list(17, false));
  ASSERT_FALSE(loader.Parse(oneTooMany).has_value()) << "sixteen at most";
  std::istringstream tooMany(list(5000, false));
  auto refused = loader.Parse(tooMany);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().Message, "more than 16 textures listed");
  // The loader held one entry after the repeated list. Nothing of it, nor the first names of a
  // refused list, may remain.
  EXPECT_TRUE(loader.Resources.empty());
}

// A folder of real files read through the file system provider.
class TextureListFileTest : public testing::Test {
 protected:
  TextureListFileTest() : folder_(*ulmix::Dir::CreateTemporary("texture-list")) {}
  ~TextureListFileTest() override { EXPECT_TRUE(folder_.Close()); }

  // Writes the content, replacing an earlier file of that name, and returns the full path. The
  // stream is a temporary that is destroyed at the end of its statement, so the file is flushed
  // and closed before a test reads it. Binary mode keeps newlines as they are, which the tests of
  // exact sizes need.
  std::string Write(const std::string& name, const std::string& content) {
    std::string path = folder_.FilePath(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  ulmix::ui::OSResources resources_;
  ulmix::Dir folder_;
};

TEST_F(TextureListFileTest, LoadsEveryEntry) {
  // The last line has neither a colon nor a newline; it must be passed over without an error and
  // without a callback.
  std::string path = Write("textures.txt", "dwarf: images/dwarf.png\nelf: images/elf.png\nnote");
  Entries loaded;
  ResourceLoader loader;
  auto status =
      loader.LoadFromFile(resources_, path, [&](const std::string& name, const std::string& file) {
        loaded[name] = file;
        return ulmix::Status{};
      });
  ASSERT_TRUE(status.has_value()) << status.error().Message;
  EXPECT_EQ(loaded, (Entries{{"dwarf", "images/dwarf.png"}, {"elf", "images/elf.png"}}));
}

// Finding no entries is a success, not a failure, and the callback is not called.
TEST_F(TextureListFileTest, AListWithoutEntriesLoadsNothing) {
  std::string path = Write("textures.txt", "\n\nnothing here\n");
  ResourceLoader loader;
  int calls = 0;
  auto status = loader.LoadFromFile(resources_, path, [&](const std::string&, const std::string&) {
    ++calls;
    return ulmix::Status{};
  });
  EXPECT_TRUE(status.has_value());
  EXPECT_EQ(calls, 0);
}

TEST_F(TextureListFileTest, AListOfTheMostBytesAllowedIsRead) {
  // The first line takes 9 bytes, so the filler brings the file to exactly 1 << 20 = 1048576
  // bytes. The filler is itself an overlong line, which ends the reading without an error and
  // leaves the one entry before it.
  std::string path = Write("textures.txt", "a: a.png\n" + std::string((1 << 20) - 9, '#'));
  ResourceLoader loader;
  auto status = loader.LoadFromFile(
      resources_, path, [](const std::string&, const std::string&) { return ulmix::Status{}; });
  EXPECT_TRUE(status.has_value()) << status.error().Message;
  EXPECT_EQ(loader.Resources.size(), 1u);
}

TEST_F(TextureListFileTest, AListTooLongOrWithTooManyEntriesFailsNamingTheFile) {
  struct Case {
    std::string Content, Reason;
  } cases[] = {
      {std::string(ResourceLoader::kMaxFileBytes + 1, '#'), "larger than 1048576 bytes"},
      {[] {
         std::string text;
         for (int i = 0; i < 100; ++i) text += "t" + std::to_string(i) + ": a.png\n";
         return text;
       }(),
       "more than 16 textures listed"},
  };
  // Both cases write to the same name, so the second replaces the first. The callback must not run
  // even for the first sixteen names of the long list: the whole list is checked before anything
  // is loaded.
  for (const Case& c : cases) {
    std::string path = Write("textures.txt", c.Content);
    ResourceLoader loader;
    int calls = 0;
    auto status =
        loader.LoadFromFile(resources_, path, [&](const std::string&, const std::string&) {
          ++calls;
          return ulmix::Status{};
        });
    ASSERT_FALSE(status.has_value()) << c.Reason;
    // Failures of the list itself carry the path in front of the reason.
    EXPECT_EQ(status.error().Message, path + ": " + c.Reason);
    EXPECT_EQ(calls, 0);
  }
}

TEST_F(TextureListFileTest, AMissingListFailsWithTheProvidersError) {
  std::string missing = folder_.FilePath("textures.txt");
  // Asking the provider directly gives the expected message, so the test does not depend on the
  // wording of the operating system. LoadFromFile must pass it on unchanged, without the path
  // prefix that a bad list gets.
  auto opened = resources_.OpenResource(missing);
  ASSERT_FALSE(opened.has_value());
  ResourceLoader loader;
  auto status = loader.LoadFromFile(
      resources_, missing, [](const std::string&, const std::string&) { return ulmix::Status{}; });
  ASSERT_FALSE(status.has_value());
  EXPECT_EQ(status.error().Message, opened.error().Message);
}

TEST_F(TextureListFileTest, AnEntryThatCannotBeLoadedStopsTheLoading) {
  std::string path = Write("textures.txt", "dwarf: images/missing.png\n");
  ResourceLoader loader;
  auto status =
      loader.LoadFromFile(resources_, path, [&](const std::string&, const std::string& file) {
        auto opened = resources_.OpenResource(folder_.FilePath(file));
        // Status is named here so that both returns of the lambda have the same type, which its
        // deduced return type requires.
        if (!opened) return ulmix::Status(ulmix::ErrorOf(opened));
        return ulmix::Status{};
      });
  ASSERT_FALSE(status.has_value());
  auto reason = resources_.OpenResource(folder_.FilePath("images/missing.png")).error().Message;
  // An error from the callback is wrapped with the name of the entry, not with the path of the
  // list.
  EXPECT_EQ(status.error().Message, "cannot load resource 'dwarf'; error: " + reason);
}

}  // namespace
}  // namespace game
