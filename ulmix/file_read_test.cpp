#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ulmix/files.h"

namespace ulmix {
namespace {
namespace fs = std::filesystem;

class ReadFileTest : public testing::Test {
 protected:
  void SetUp() override {
    Result<Dir> made = Dir::CreateTemporary("file_read_test");
    ASSERT_TRUE(made) << made.error().Message;
    dir_ = std::move(*made);
    std::ofstream(dir_.FilePath("plain"), std::ios::binary) << "twelve bytes";
  }
  void TearDown() override { ASSERT_TRUE(dir_.Close()); }

  Dir dir_;
};

TEST_F(ReadFileTest, ReadsARegularFileWholeAlsoThroughALink) {
  std::vector<std::string> names = {"plain"};
#if !defined(_WIN32)
  // (Windows reads through its links itself; Wine makes no links to files.)
  fs::create_symlink("plain", dir_.FilePath("link"));
  names.emplace_back("link");
#endif
  for (const std::string& name : names) {
    Result<std::string> content = ReadFile(dir_.FilePath(name), 12);
    ASSERT_TRUE(content) << name << ": " << content.error().Message;
    EXPECT_EQ(*content, "twelve bytes");
  }
}

// (Windows: native_windows_test.cpp, with its own kinds of files.)
#if !defined(_WIN32)
// Every kind of file that is not a plain one of a sane size is refused with a message
// naming it, and nothing waits: a FIFO without a writer returns at once.
TEST_F(ReadFileTest, RefusesWhatIsNoPlainFileOrTooLargeNamingPathAndReason) {
  ASSERT_EQ(::mkfifo(dir_.FilePath("fifo").c_str(), 0600), 0);
  fs::create_directory(dir_.FilePath("folder"));
  struct Case {
    std::string Path;
    std::size_t Limit;
    std::string Reason;
  } cases[] = {
      {dir_.FilePath("missing"), 100, "No such file or directory"},
      {dir_.FilePath("folder"), 100, "a folder, not a regular file"},
      {dir_.FilePath("fifo"), 100, "a FIFO, not a regular file"},
      {"/dev/zero", 100, "a device, not a regular file"},
      {dir_.FilePath("plain"), 11, "larger than 11 bytes"},
      // A regular file whose every read fails.
      {"/proc/self/mem", 100, "read /proc/self/mem: Input/output error"},
  };
  for (const Case& c : cases) {
    Result<std::string> content = ReadFile(c.Path, c.Limit);
    ASSERT_FALSE(content) << c.Path;
    EXPECT_NE(content.error().Message.find(c.Path), std::string::npos) << content.error().Message;
    EXPECT_NE(content.error().Message.find(c.Reason), std::string::npos) << content.error().Message;
  }
}

// Files under /proc report a size of 0 and may hold more: the limit holds while reading,
// to the byte, also when one read brings the whole file.
TEST_F(ReadFileTest, TheLimitHoldsForFilesThatReportNoSize) {
  Result<std::string> maps = ReadFile("/proc/self/maps", 16);
  ASSERT_FALSE(maps);
  EXPECT_NE(maps.error().Message.find("larger than 16 bytes"), std::string::npos);

  const Result<std::string> whole = ReadFile("/proc/self/cmdline", kMaxResourceBytes);
  ASSERT_TRUE(whole) << whole.error().Message;
  ASSERT_GT(whole->size(), 1u);
  EXPECT_EQ(ReadFile("/proc/self/cmdline", whole->size()).value_or("refused"), *whole);
  const std::size_t under = whole->size() - 1;
  Result<std::string> over = ReadFile("/proc/self/cmdline", under);
  ASSERT_FALSE(over) << "read " << over->size() << " bytes";
  EXPECT_NE(over.error().Message.find("larger than " + std::to_string(under) + " bytes"),
            std::string::npos)
      << over.error().Message;
}

#endif

TEST(ReadStream, ReadsUpToTheLimitAndNamesTheStreamBeyondIt) {
  std::istringstream fits("abcd");
  EXPECT_EQ(ReadStream(fits, 4, "list").value_or("failed"), "abcd");
  std::istringstream over("abcde");
  Result<std::string> refused = ReadStream(over, 4, "list");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message, "list: larger than 4 bytes");
}

TEST(CheckRelativeName, KeepsNamesInsideTheirFolder) {
  struct Case {
    std::string Name;
    bool Allowed;
  } cases[] = {
      {"images/dwarf.png", true},
      {"./images//dwarf.png", true},
      {"images/../textures.txt", true},
      {"../../elsewhere/evil.png", false},
      {"images/../../x", false},
      {"/etc/passwd", false},
      {"", false},
      {".", false},
      {std::string("images/a.png\0../x", 17), false},
  };
  for (const Case& c : cases) {
    Status checked = CheckRelativeName(c.Name);
    EXPECT_EQ(checked.has_value(), c.Allowed) << c.Name;
    if (!checked) {
      EXPECT_NE(checked.error().Message.find("'" + c.Name + "' refused"), std::string::npos)
          << checked.error().Message;
    }
  }
}

}  // namespace
}  // namespace ulmix
