#include "ulmix/files.h"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "tests/support/links.h"
#include "tests/support/scoped_env.h"
#include "tests/support/working_folder.h"

namespace ulmix {
namespace {
namespace fs = std::filesystem;

using hexaloo_testing::ScopedEnv;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    Result<Dir> made = Dir::CreateTemporary("files_test");
    ASSERT_TRUE(made) << made.error().Message;
    dir_ = std::move(*made);
  }
  void TearDown() override { ASSERT_TRUE(dir_.Close()); }

  Dir dir_;
};

TEST(JoinPath, CleansAndStaysInsideTheBase) {
  struct Case {
    std::string Base, Name, Joined;
  } cases[] = {
      {"resources", "fonts/FiraMono-Regular.ttf", "resources/fonts/FiraMono-Regular.ttf"},
      {"resources", "./images//star.png", "resources/images/star.png"},
      {"a/b", "../c", "a/c"},
      {"/tmp/x", "/etc/passwd", "/tmp/x/etc/passwd"},
      {"", "textures.txt", "textures.txt"},
  };
  // With the system's own separator between the parts ("resources\\fonts\\..." on Windows).
  for (const Case& c : cases) {
    EXPECT_EQ(JoinPath(c.Base, c.Name), TextOf(PathOf(c.Joined).make_preferred())) << c.Name;
  }
}

// The configuration folder as the XDG base-directory rules place it (Windows:
// native_windows_test.cpp).
#if !defined(_WIN32)
TEST_F(FilesTest, UserDirPrefersXDGConfigHomeAndCreatesTheFolder) {
  ScopedEnv xdg("XDG_CONFIG_HOME", dir_.FilePath("config"));
  ScopedEnv home("HOME", dir_.FilePath("home"));
  Result<std::string> path = UserDir("zolp2021_hexaloo");
  ASSERT_TRUE(path) << path.error().Message;
  EXPECT_EQ(*path, dir_.FilePath("config/zolp2021_hexaloo"));
  EXPECT_TRUE(fs::is_directory(*path));
}

TEST_F(FilesTest, UserDirFallsBackToDotConfigInHome) {
  ScopedEnv xdg("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv home("HOME", dir_.FilePath("home"));
  Result<std::string> file = UserFile("game", "settings.json");
  ASSERT_TRUE(file) << file.error().Message;
  EXPECT_EQ(*file, dir_.FilePath("home/.config/game/settings.json"));
  EXPECT_TRUE(fs::is_directory(dir_.FilePath("home/.config/game")));
  EXPECT_FALSE(fs::exists(*file));
}

// The XDG base-directory rules: a relative $XDG_CONFIG_HOME is invalid and ignored, and
// nothing is made below the working directory.
TEST_F(FilesTest, UserDirIgnoresARelativeXDGConfigHome) {
  hexaloo_testing::ScopedWorkingFolder work("files_test_work");
  ScopedEnv xdg("XDG_CONFIG_HOME", "relative/config");
  ScopedEnv home("HOME", dir_.FilePath("home"));
  Result<std::string> path = UserDir("game");
  ASSERT_TRUE(path) << path.error().Message;
  EXPECT_EQ(*path, dir_.FilePath("home/.config/game"));
  EXPECT_TRUE(fs::is_empty(work.Path()));
}

TEST_F(FilesTest, UserDirErrors) {
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "");
    ScopedEnv home("HOME", std::nullopt);
    Result<std::string> path = UserDir("game");
    ASSERT_FALSE(path);
    EXPECT_EQ(path.error().Message, "neither $XDG_CONFIG_HOME nor $HOME is defined");
  }
  std::ofstream(dir_.FilePath("blocker")) << "a file where a folder should be";
  ScopedEnv xdg("XDG_CONFIG_HOME", dir_.FilePath("blocker"));
  EXPECT_FALSE(UserFile("game", "settings.json"));
}

#endif

TEST_F(FilesTest, FileExistsIsFalseOnlyForAMissingPath) {
  std::ofstream(dir_.FilePath("present")) << "x";
  EXPECT_TRUE(FileExists(dir_.FilePath("present")));
  EXPECT_TRUE(FileExists(dir_.Path()));
  EXPECT_FALSE(FileExists(dir_.FilePath("absent")));
  EXPECT_FALSE(FileExists(dir_.FilePath("absent/deeper")));
#if !defined(_WIN32)
  // The status query fails, but not because the path is missing.
  fs::create_symlink("loop", dir_.FilePath("loop"));
  EXPECT_TRUE(FileExists(dir_.FilePath("loop")));
  EXPECT_TRUE(FileExists(dir_.FilePath(std::string(300, 'n'))));
#endif
}

#if !defined(_WIN32)
TEST_F(FilesTest, FileExistsIsTrueInAFolderWithoutAccess) {
  fs::create_directory(dir_.FilePath("locked"));
  fs::permissions(dir_.FilePath("locked"), fs::perms::none);
  std::string path = dir_.FilePath("locked/anything");
  // Run as an unprivileged user, since root passes every permission check.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(3);
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 || errno != EACCES) std::_Exit(2);
        std::_Exit(FileExists(path) ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  fs::permissions(dir_.FilePath("locked"), fs::perms::owner_all);
}
#endif

TEST_F(FilesTest, CreateTemporaryMakesAFreshPrivateFolderNamedByItsPrefix) {
  Result<Dir> other = Dir::CreateTemporary("files_test");
  ASSERT_TRUE(other);
  EXPECT_NE(other->Path(), dir_.Path());
  std::string name = fs::path(dir_.Path()).filename().string();
  ASSERT_TRUE(name.starts_with("files_test"));
  EXPECT_EQ(name.substr(10).find_first_not_of("0123456789"), std::string::npos) << name;
  // (The system's temporary folder may end with a separator.)
  EXPECT_EQ(fs::path(dir_.Path()).parent_path(), (fs::temp_directory_path() / "x").parent_path());
#if !defined(_WIN32)
  // (Windows: native_windows_test.cpp reads the folder's access list.)
  EXPECT_EQ(fs::status(dir_.Path()).permissions(), fs::perms::owner_all);
#endif
  EXPECT_TRUE(fs::is_empty(dir_.Path()));
  EXPECT_TRUE(other->Close());
  EXPECT_FALSE(fs::exists(other->Path()));
}

#if !defined(_WIN32)
// A $TMPDIR that is missing, a file or not writable is named in the error, with the reason.
TEST_F(FilesTest, CreateTemporaryReportsAnUnusableTemporaryFolderNamingIt) {
  std::ofstream(dir_.FilePath("file")) << "x";
  fs::create_directory(dir_.FilePath("readonly"));
  fs::permissions(dir_.FilePath("readonly"), fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    std::string Tmpdir, Reason;
  } cases[] = {
      {dir_.FilePath("missing"), "No such file or directory"},
      {dir_.FilePath("file"), "Not a directory"},
      {dir_.FilePath("readonly"), "Permission denied"},
  };
  for (const Case& c : cases) {
    if (c.Reason == "Permission denied" && ::geteuid() == 0) continue;  // root writes anywhere
    ScopedEnv tmp("TMPDIR", c.Tmpdir);
    Result<Dir> made = Dir::CreateTemporary("x");
    ASSERT_FALSE(made) << c.Tmpdir;
    EXPECT_NE(made.error().Message.find("$TMPDIR (" + c.Tmpdir + ")"), std::string::npos)
        << made.error().Message;
    EXPECT_NE(made.error().Message.find(c.Reason), std::string::npos) << made.error().Message;
  }
}

#endif

TEST_F(FilesTest, WriteCreatesTheFoldersAndCopiesTheWholeStream) {
  std::string content(200000, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  std::istringstream in(content);
  ASSERT_TRUE(dir_.Write("fonts/sub/a.ttf", in));
  EXPECT_EQ(Read(dir_.FilePath("fonts/sub/a.ttf")), content);

  std::istringstream empty("");
  ASSERT_TRUE(dir_.Write("empty", empty));
  EXPECT_TRUE(fs::is_regular_file(dir_.FilePath("empty")));
  EXPECT_EQ(fs::file_size(dir_.FilePath("empty")), 0u);
}

// A resource copy holds at most kMaxResourceBytes (32 MiB): that many are written, one byte
// more is refused naming the resource, and leaves no file.
TEST_F(FilesTest, WriteTakesAResourceOfTheMostBytesAllowedAndRefusesOneMore) {
  std::istringstream most(std::string(kMaxResourceBytes, 'x'));
  ASSERT_TRUE(dir_.Write("most.bin", most));
  EXPECT_EQ(fs::file_size(dir_.FilePath("most.bin")), kMaxResourceBytes);

  std::istringstream more(std::string(kMaxResourceBytes + 1, 'x'));
  Status refused = dir_.Write("more.bin", more);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().Message.find("more.bin: larger than"), std::string::npos)
      << refused.error().Message;
  EXPECT_FALSE(fs::exists(dir_.FilePath("more.bin")));
}

TEST_F(FilesTest, WriteFailsWhereNoFolderCanBeMade) {
  std::ofstream(dir_.FilePath("blocker")) << "x";
  std::istringstream in("data");
  EXPECT_FALSE(dir_.Write("blocker/a.txt", in));
}

TEST_F(FilesTest, CloseRemovesEverythingInside) {
  std::istringstream in("x");
  ASSERT_TRUE(dir_.Write("a/b/c.txt", in));
  const std::string path = dir_.Path();
  Dir owner = std::move(dir_);
  ASSERT_TRUE(owner.Close());
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(owner.Close());
  std::istringstream again("y");
  EXPECT_FALSE(owner.Write("a/b/c.txt", again)) << "a removed folder is not made again";
  EXPECT_FALSE(fs::exists(path));
}

// A Dir that nobody destroys goes with its owner, with every file and link inside; what a
// link leads to outside stays.
TEST_F(FilesTest, AForgottenDirGoesWithItsOwnerButNotWhatItsLinksLeadTo) {
  std::istringstream outside("kept");
  ASSERT_TRUE(dir_.Write("outside/file.txt", outside));
  std::string path;
  {
    Result<Dir> made = Dir::CreateTemporary("files_test");
    ASSERT_TRUE(made) << made.error().Message;
    path = made->Path();
    std::istringstream inside("gone");
    ASSERT_TRUE(made->Write("a/b.txt", inside));
    ASSERT_TRUE(
        hexaloo_testing::MakeFolderLink(dir_.FilePath("outside"), made->FilePath("a/folder-link")));
#if !defined(_WIN32)
    fs::create_symlink(dir_.FilePath("outside/file.txt"), made->FilePath("file-link"));
#endif
  }
  EXPECT_EQ(Read(dir_.FilePath("outside/file.txt")), "kept");
  if (!hexaloo_testing::FolderLinksAreWines()) {
    EXPECT_FALSE(fs::exists(path));
    return;
  }
  // Wine can neither follow nor remove its links from Windows' side: the folder stays, and
  // what the link leads to is kept all the same.
  EXPECT_TRUE(fs::exists(PathOf(path) / "a" / "folder-link"));
  hexaloo_testing::RemoveFolderLink(PathOf(path) / "a" / "folder-link");
  fs::remove_all(PathOf(path));
}

// One Dir owns a folder: a moved-from one removes nothing and writes nowhere, and one that
// takes over another's folder removes its own first.
TEST_F(FilesTest, AFolderHasOneOwnerThatMovesWithIt) {
  hexaloo_testing::ScopedWorkingFolder work("files_test_work");
  const std::string path = dir_.Path();
  Dir owner = std::move(dir_);
  EXPECT_TRUE(dir_.Path().empty());
  EXPECT_FALSE(dir_.Owned());
  EXPECT_TRUE(dir_.Close());
  EXPECT_TRUE(fs::is_directory(path));
  std::istringstream in("x");
  EXPECT_FALSE(dir_.Write("stray.txt", in));
  EXPECT_TRUE(fs::is_empty(work.Path())) << "nothing is written to the working directory";

  Result<Dir> other = Dir::CreateTemporary("files_test");
  ASSERT_TRUE(other) << other.error().Message;
  const std::string otherPath = other->Path();
  owner = std::move(*other);
  EXPECT_FALSE(fs::exists(path)) << "the folder owned before is removed";
  EXPECT_TRUE(fs::is_directory(otherPath));
  EXPECT_EQ(owner.Path(), otherPath);
  dir_ = std::move(owner);
  EXPECT_TRUE(fs::is_directory(otherPath)) << "moving hands the folder on";
}

}  // namespace
}  // namespace ulmix
