/*
 * Checks reading files and streams under a size limit, and which relative names are accepted. The
 * file tests work in a temporary folder that is made before each test and destroyed after it.
 * Refusals are checked by their message as well as by the failure, since the caller must learn
 * which path or stream was at fault and why.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "ulmix/files.h"

namespace ulmix {
namespace {
namespace fs = std::filesystem;

class ReadFileTest : public testing::Test {
 protected:
  void SetUp() override {
    Result<Dir> made = NewTempDir("file_read_test");
    ASSERT_TRUE(made) << made.error().message;
    dir = std::move(*made);
    // The temporary stream closes at the end of this statement, so the 12 bytes are written before
    // a test reads them.
    std::ofstream(dir.FilePath("plain"), std::ios::binary) << "twelve bytes";
  }
  void TearDown() override { ASSERT_TRUE(dir.Destroy()); }

  Dir dir;
};

TEST_F(ReadFileTest, ReadsARegularFileWholeAlsoThroughALink) {
  // The target is relative to the link's own folder, not to the working directory.
  fs::create_symlink("plain", dir.FilePath("link"));
  for (const char* name : {"plain", "link"}) {
    // The limit equals the file's length, which must still be accepted; the next test refuses the
    // same file at 11.
    Result<std::string> content = ReadFile(dir.FilePath(name), 12);
    ASSERT_TRUE(content) << name << ": " << content.error().message;
    EXPECT_EQ(*content, "twelve bytes");
  }
}

// Every kind of file that is not a plain one of a sane size is refused with a message
// naming it, and nothing waits: a FIFO without a writer returns at once.
TEST_F(ReadFileTest, RefusesWhatIsNoPlainFileOrTooLargeNamingPathAndReason) {
  ASSERT_EQ(::mkfifo(dir.FilePath("fifo").c_str(), 0600), 0);
  fs::create_directory(dir.FilePath("folder"));
  // /proc/self/mem passes the type and size checks, as it is regular and reports size 0. Reading
  // starts at address 0, which is not mapped, so the read itself fails.
  struct Case {
    std::string path;
    std::size_t limit;
    std::string reason;
  } cases[] = {
      {dir.FilePath("missing"), 100, "No such file or directory"},
      {dir.FilePath("folder"), 100, "a folder, not a regular file"},
      {dir.FilePath("fifo"), 100, "a FIFO, not a regular file"},
      {"/dev/zero", 100, "a device, not a regular file"},
      {dir.FilePath("plain"), 11, "larger than 11 bytes"},
      // A regular file whose every read fails.
      {"/proc/self/mem", 100, "read /proc/self/mem: Input/output error"},
  };
  for (const Case& c : cases) {
    Result<std::string> content = ReadFile(c.path, c.limit);
    ASSERT_FALSE(content) << c.path;
    EXPECT_NE(content.error().message.find(c.path), std::string::npos) << content.error().message;
    EXPECT_NE(content.error().message.find(c.reason), std::string::npos) << content.error().message;
  }
}

// Files under /proc report a size of 0 and may hold more: the limit holds while reading.
TEST_F(ReadFileTest, TheLimitHoldsForFilesThatReportNoSize) {
  Result<std::string> maps = ReadFile("/proc/self/maps", 16);
  ASSERT_FALSE(maps);
  EXPECT_NE(maps.error().message.find("larger than 16 bytes"), std::string::npos);
}

TEST(ReadStream, ReadsUpToTheLimitAndNamesTheStreamBeyondIt) {
  std::istringstream fits("abcd");
  // Exactly four bytes fit a limit of four; value_or turns an error into a text that cannot match.
  EXPECT_EQ(ReadStream(fits, 4, "list").value_or("failed"), "abcd");
  std::istringstream over("abcde");
  Result<std::string> refused = ReadStream(over, 4, "list");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message, "list: larger than 4 bytes");
}

TEST(CheckRelativeName, KeepsNamesInsideTheirFolder) {
  // What counts is where the name ends up: "images/../textures.txt" goes down one level and back,
  // while "images/../../x" climbs one above the start. The last name is given its length, 17,
  // because a plain literal would stop at the NUL and look harmless.
  struct Case {
    std::string name;
    bool allowed;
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
    Status checked = CheckRelativeName(c.name);
    EXPECT_EQ(checked.has_value(), c.allowed) << c.name;
    if (!checked) {
      // The message must quote the name in full, including what follows a NUL.
      EXPECT_NE(checked.error().message.find("'" + c.name + "' refused"), std::string::npos)
          << checked.error().message;
    }
  }
}

}  // namespace
}  // namespace ulmix
