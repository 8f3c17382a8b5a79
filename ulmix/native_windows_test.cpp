// The Windows side of the file layer (native_windows.cpp) where it differs from the POSIX
// side: the configuration folder, names Windows cannot hold, paths beyond ASCII, kinds of
// files that are no plain ones, a full disk, a file held open by another program, private
// and locked temporary folders across processes, and the targets of links and junctions.
#include <windows.h>
// After windows.h, which they build on.
#include <aclapi.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "reparse_target.h"
#include "tests/support/links.h"
#include "tests/support/scoped_env.h"
#include "ulmix/files.h"
#include "ulmix/native.h"
#include "ulmix/temp_dirs.h"
#include "wide_text.h"

namespace ulmix {
namespace {
namespace fs = std::filesystem;

using hexaloo_testing::ScopedEnv;

// A player whose name is not ASCII: the folders of the tests below are named so.
constexpr const char* kAccented = "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m \xE6\x97\xA5";

std::string Read(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::string& path, const std::string& content) {
  std::ofstream(PathOf(path), std::ios::binary) << content;
}

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(PathOf(folder))) {
    names.insert(TextOf(entry.path().filename()));
  }
  return names;
}

// The tests' own temporary folder, below a folder with the accented name, made the system's
// temporary folder for the length of a test.
class WindowsFiles : public testing::Test {
 protected:
  void SetUp() override {
    Result<Dir> made = Dir::CreateTemporary("native_windows_test");
    ASSERT_TRUE(made) << made.error().Message;
    dir_ = std::move(*made);
    home_ = dir_.FilePath(kAccented);
    fs::create_directories(PathOf(home_) / "Temp");
    tmp_.emplace(hexaloo_testing::kTempHome, JoinPath(home_, "Temp"));
  }
  void TearDown() override {
    tmp_.reset();
    ASSERT_TRUE(dir_.Close());
  }

  Dir dir_;
  std::string home_;
  std::optional<ScopedEnv> tmp_;
};

TEST_F(WindowsFiles, TheConfigurationFolderIsAppDataAndMayHoldAnyName) {
  {
    ScopedEnv appData("APPDATA", JoinPath(home_, "AppData/Roaming"));
    Result<std::string> file = UserFile("zolp2021_hexaloo", "settings.json");
    ASSERT_TRUE(file) << file.error().Message;
    EXPECT_EQ(*file, JoinPath(home_, "AppData/Roaming/zolp2021_hexaloo/settings.json"));
    EXPECT_TRUE(fs::is_directory(PathOf(home_) / "AppData" / "Roaming" / "zolp2021_hexaloo"));
    ASSERT_TRUE(WriteFileAtomically(JoinPath(home_, "AppData/Roaming/zolp2021_hexaloo"),
                                    "settings.json", "{}"));
    EXPECT_EQ(Read(*file), "{}");
  }
  // Where %APPDATA% is missing or not a full path, the user's roaming folder as Windows
  // knows it.
  wchar_t* known = nullptr;
  ASSERT_TRUE(SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known)));
  const std::string roaming = native::Narrow(known);
  ::CoTaskMemFree(known);
  for (std::optional<std::string> value :
       {std::optional<std::string>(), std::optional<std::string>("relative")}) {
    ScopedEnv appData("APPDATA", value);
    Result<std::string> file = UserFile("zolp2021_hexaloo_test", "settings.json");
    ASSERT_TRUE(file) << file.error().Message;
    EXPECT_EQ(*file, JoinPath(roaming, "zolp2021_hexaloo_test/settings.json"));
    fs::remove(PathOf(roaming) / "zolp2021_hexaloo_test");
  }
}

// Names that Windows would take for a device, a stream of another file or another name are
// refused like those that climb out of their folder: nothing is opened or written.
TEST_F(WindowsFiles, NamesWindowsCannotHoldAreRefused) {
  struct Case {
    std::string Name, Reason;
  } cases[] = {
      {"images/CON", "a device"},
      {"nul.png", "a device"},
      {"images/com1.txt", "a device"},
      {"images/star.png:hidden", "no ':'"},
      {"C:escape", "absolute"},
      {"\\\\server\\share\\x", "absolute"},
      {"images/star.png.", "closing dots and spaces"},
      {"images/.. /x", "closing dots and spaces"},
      {"a\x01.txt", "Windows allows no"},
  };
  for (const Case& c : cases) {
    Status checked = CheckRelativeName(c.Name);
    ASSERT_FALSE(checked) << c.Name;
    EXPECT_NE(checked.error().Message.find(c.Reason), std::string::npos) << checked.error().Message;
    EXPECT_FALSE(WriteFileAtomically(dir_.Path(), c.Name, "x", MissingFolders::Made)) << c.Name;
  }
  EXPECT_TRUE(CheckRelativeName("images/console.png")) << "only the device names themselves";
  EXPECT_EQ(NamesIn(dir_.Path()), std::set<std::string>{kAccented});
}

// Every step of a store and of the temporary folders in a folder whose name is not ASCII.
TEST_F(WindowsFiles, AccentedPathsWorkThroughEveryStep) {
  const std::string folder = JoinPath(home_, "Caf\xC3\xA9");
  fs::create_directory(PathOf(folder));
  ASSERT_TRUE(WriteFileAtomically(folder,
                                  "\xC3\xBC"
                                  "ber/settings.json",
                                  "accented", MissingFolders::Made));
  const std::string file = JoinPath(folder,
                                    "\xC3\xBC"
                                    "ber/settings.json");
  EXPECT_EQ(ReadFile(file, 100).value_or("failed"), "accented");
  EXPECT_EQ(NamesIn(JoinPath(folder,
                             "\xC3\xBC"
                             "ber")),
            std::set<std::string>{"settings.json"});

  {
    Result<LockedTempDir> copies = LockedTempDir::Create("sdlui");
    ASSERT_TRUE(copies) << copies.error().Message;
    EXPECT_TRUE(copies->Folder().Path().starts_with(JoinPath(home_, "Temp")))
        << copies->Folder().Path();
    std::istringstream font("font bytes");
    ASSERT_TRUE(copies->Folder().Write("fonts/a.ttf", font));
    EXPECT_EQ(Read(copies->Folder().FilePath("fonts/a.ttf")), "font bytes");
  }
  EXPECT_TRUE(NamesIn(JoinPath(home_, "Temp")).empty()) << "the folder goes with its owner";
}

// What is no plain file is refused naming what it is, and nothing waits: a pipe that a
// server offers, a device, a folder.
TEST_F(WindowsFiles, ReadingRefusesWhatIsNoPlainFile) {
  const std::wstring pipeName =
      L"\\\\.\\pipe\\native_windows_test_" + std::to_wstring(::GetCurrentProcessId());
  HANDLE pipe = ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 64, 64,
                                   0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  struct Case {
    std::string Path, Reason;
  } cases[] = {
      {native::Narrow(pipeName), "a pipe, not a regular file"},
      {"NUL", "a device, not a regular file"},
      {dir_.Path(), "a folder, not a regular file"},
      {dir_.FilePath("missing"), native::ReasonText(native::Reason::Missing)},
  };
  for (const Case& c : cases) {
    Result<std::string> content = ReadFile(c.Path, 100);
    ASSERT_FALSE(content) << c.Path;
    EXPECT_NE(content.error().Message.find(c.Path), std::string::npos) << content.error().Message;
    EXPECT_NE(content.error().Message.find(c.Reason), std::string::npos) << content.error().Message;
  }
  ::CloseHandle(pipe);
}

// A disk that is full for real: scripts/windows-test gives Wine a small one
// (HEXALOO_SMALL_DISK, a folder on a tmpfs of 64 KiB, seen through Wine's drive Z:).
TEST_F(WindowsFiles, AFullDiskLeavesTheOldFileByteForByte) {
  const std::string disk = native::EnvironmentVariable("HEXALOO_SMALL_DISK");
  if (disk.empty()) GTEST_SKIP() << "no small disk given (HEXALOO_SMALL_DISK)";
  for (const auto& entry : fs::directory_iterator(PathOf(disk))) fs::remove_all(entry.path());
  const std::string old = "{\"old\":true}\n";
  Write(JoinPath(disk, "settings.json"), old);
  Status written = WriteFileAtomically(disk, "settings.json", std::string(256 * 1024, 'n'));
  ASSERT_FALSE(written);
  EXPECT_NE(
      written.error().Message.find("settings.json." + std::to_string(native::ProcessId()) + ".tmp"),
      std::string::npos)
      << written.error().Message;
  EXPECT_EQ(Read(JoinPath(disk, "settings.json")), old);
  EXPECT_EQ(NamesIn(disk), std::set<std::string>{"settings.json"});

  {
    std::ofstream filler(PathOf(disk) / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
  }
  EXPECT_FALSE(WriteFileAtomically(disk, "settings.json", std::string(8192, 'm')));
  EXPECT_EQ(Read(JoinPath(disk, "settings.json")), old);
  EXPECT_EQ(NamesIn(disk), (std::set<std::string>{"filler", "settings.json"}));
  fs::remove(PathOf(disk) / "filler");
  fs::remove(PathOf(disk) / "settings.json");
}

// Another program that holds the file open without letting it be replaced (as an editor
// may): the store fails naming the file, the old one stays whole, no temporary file is left.
TEST_F(WindowsFiles, AFileHeldOpenByAnotherProgramStaysWhole) {
  const std::string file = dir_.FilePath("settings.json");
  Write(file, "old");
  HANDLE held = ::CreateFileW(native::Wide(file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Status written = WriteFileAtomically(dir_.Path(), "settings.json", "new");
  ::CloseHandle(held);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().Message.find("rename"), std::string::npos) << written.error().Message;
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(NamesIn(dir_.Path()), (std::set<std::string>{kAccented, "settings.json"}));
  ASSERT_TRUE(WriteFileAtomically(dir_.Path(), "settings.json", "new"));
  EXPECT_EQ(Read(file), "new");
}

// A temporary folder grants its user alone every right, whatever its surroundings allow.
TEST_F(WindowsFiles, ATemporaryFolderIsItsUsersAlone) {
  if (hexaloo_testing::FolderLinksAreWines()) {
    GTEST_SKIP() << "Wine keeps no access lists: it shows one made from the Unix file's mode";
  }
  Result<Dir> made = Dir::CreateTemporary("private");
  ASSERT_TRUE(made) << made.error().Message;
  PACL acl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  std::wstring path = native::Wide(made->Path());
  ASSERT_EQ(::GetNamedSecurityInfoW(path.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                    nullptr, &acl, nullptr, &descriptor),
            ERROR_SUCCESS);
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  ::GetSecurityDescriptorControl(descriptor, &control, &revision);
  EXPECT_NE(control & SE_DACL_PROTECTED, 0) << "nothing inherited from the folder around it";
  ASSERT_NE(acl, nullptr);
  ACL_SIZE_INFORMATION size{};
  ::GetAclInformation(acl, &size, sizeof size, AclSizeInformation);
  ASSERT_EQ(size.AceCount, 1u);
  void* ace = nullptr;
  ASSERT_TRUE(::GetAce(acl, 0, &ace));
  auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
  EXPECT_EQ(allowed->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
  HANDLE token = nullptr;
  ASSERT_TRUE(::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token));
  std::array<std::byte, 256> user{};
  DWORD got = 0;
  ASSERT_TRUE(::GetTokenInformation(token, TokenUser, user.data(), user.size(), &got));
  ::CloseHandle(token);
  EXPECT_TRUE(::EqualSid(&allowed->SidStart, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid));
  ::LocalFree(descriptor);
  EXPECT_TRUE(made->Close());
}

// A process of its own that makes a locked temporary folder (locked_folder_holder, beside
// the test program) and tells its path on its standard output.
class Holder {
 public:
  explicit Holder(const char* ending) {
    std::wstring self(MAX_PATH, L'\0');
    self.resize(::GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    std::wstring command = L"\"" +
                           (fs::path(self).parent_path() / L"locked_folder_holder.exe").wstring() +
                           L"\" " + native::Wide(ending);
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE write = nullptr;
    if (!::CreatePipe(&read_, &write, &inherited, 0)) return;
    ::SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    started_ = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                nullptr, &startup, &process_) != 0;
    ::CloseHandle(write);
  }
  ~Holder() {
    if (read_ != nullptr) ::CloseHandle(read_);
    if (!started_) return;
    Kill();
    ::CloseHandle(process_.hProcess);
    ::CloseHandle(process_.hThread);
  }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  bool Started() const { return started_; }
  std::uint64_t Id() const { return process_.dwProcessId; }
  // The folder's path, as the process tells it once it has made the folder (its C library
  // ends the line with "\r\n").
  std::string Folder() const {
    std::string line;
    char c = 0;
    DWORD got = 0;
    while (::ReadFile(read_, &c, 1, &got, nullptr) && got == 1 && c != '\n') {
      if (c != '\r') line += c;
    }
    return line;
  }
  // Waits for the process to end: its exit status.
  DWORD Wait() const {
    ::WaitForSingleObject(process_.hProcess, INFINITE);
    DWORD status = 0;
    ::GetExitCodeProcess(process_.hProcess, &status);
    return status;
  }
  void Kill() const {
    ::TerminateProcess(process_.hProcess, 9);
    ::WaitForSingleObject(process_.hProcess, INFINITE);
  }

 private:
  HANDLE read_ = nullptr;
  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

// Fatal skips every destructor, so its clean-ups remove the folder: on Windows that takes
// deleting the lock file the process itself keeps open.
TEST_F(WindowsFiles, AFatalErrorInAnotherProcessRemovesItsFolder) {
  Holder holder("fatal");
  ASSERT_TRUE(holder.Started());
  const std::string folder = holder.Folder();
  EXPECT_EQ(holder.Wait(), 1u);
  ASSERT_TRUE(folder.starts_with(JoinPath(home_, "Temp"))) << folder;
  EXPECT_FALSE(fs::exists(PathOf(folder)));
  EXPECT_TRUE(NamesIn(JoinPath(home_, "Temp")).empty());
}

// A game killed outright leaves its folder; the next removes it, and only such folders:
// not one whose game still runs, nor others' folders, files or links.
TEST_F(WindowsFiles, TheFoldersOfKilledGamesAreRemovedAtTheNextStart) {
  const std::string temp = JoinPath(home_, "Temp");
  Holder killed("wait");
  ASSERT_TRUE(killed.Started());
  const std::string stale = killed.Folder();
  ASSERT_FALSE(stale.empty());
  Holder live("wait");
  ASSERT_TRUE(live.Started());
  const std::string running = live.Folder();
  ASSERT_FALSE(running.empty());

  RemoveStaleTempDirs("sdlui");
  EXPECT_TRUE(fs::exists(PathOf(stale))) << "its game still runs";
  killed.Kill();
  fs::create_directory(PathOf(temp) / "sdlui123");  // without a lock: not ours to judge
  Write(JoinPath(temp, "sdlui77"), "a file");
  // A link to a folder that looks like a killed game's: the cleaner does not follow it.
  fs::create_directory(PathOf(home_) / "elsewhere");
  Write(JoinPath(home_, "elsewhere/lock"), "nobody's");
  ASSERT_TRUE(
      hexaloo_testing::MakeFolderLink(PathOf(home_) / "elsewhere", PathOf(temp) / "sdlui88"));

  RemoveStaleTempDirs("sdlui");
  EXPECT_FALSE(fs::exists(PathOf(stale) / "lock")) << "the killed game's folder goes";
  EXPECT_FALSE(fs::exists(PathOf(stale)));
  EXPECT_TRUE(fs::exists(PathOf(running) / "lock"));
  std::set<std::string> names = NamesIn(temp);
  EXPECT_EQ(names, (std::set<std::string>{TextOf(PathOf(running).filename()), "sdlui123", "sdlui77",
                                          "sdlui88"}));
  EXPECT_EQ(Read(JoinPath(home_, "elsewhere/lock")), "nobody's");
  hexaloo_testing::RemoveFolderLink(PathOf(temp) / "sdlui88");
}

// A read-only file stays read-only when it is replaced (Windows replaces no read-only
// file of itself), and hidden stays hidden; a new file is neither.
TEST_F(WindowsFiles, AReadOnlyOrHiddenFileStaysSoWhenReplaced) {
  for (DWORD kept : {DWORD{FILE_ATTRIBUTE_READONLY}, DWORD{FILE_ATTRIBUTE_HIDDEN}}) {
    SCOPED_TRACE(kept);
    const std::string file = dir_.FilePath("settings.json");
    Write(file, "old");
    ASSERT_TRUE(::SetFileAttributesW(native::Wide(file).c_str(), kept));
    ASSERT_TRUE(WriteFileAtomically(dir_.Path(), "settings.json", "new"));
    EXPECT_EQ(Read(file), "new");
    const DWORD now = ::GetFileAttributesW(native::Wide(file).c_str());
    EXPECT_NE(now & kept, 0u) << now;
    ::SetFileAttributesW(native::Wide(file).c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove(PathOf(file));
  }
  ASSERT_TRUE(WriteFileAtomically(dir_.Path(), "fresh.json", "new"));
  EXPECT_EQ(::GetFileAttributesW(native::Wide(dir_.FilePath("fresh.json")).c_str()) &
                (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN),
            0u);
}

// The temporary files of stores whose games are gone are removed, those of running games
// and this one's are not; and Windows tells a gone process from a running one.
TEST_F(WindowsFiles, TemporaryFilesOfGamesThatAreGoneAreRemoved) {
  Holder running("wait");
  Holder killed("wait");
  ASSERT_TRUE(running.Started() && killed.Started());
  ASSERT_FALSE(running.Folder().empty());
  ASSERT_FALSE(killed.Folder().empty());
  killed.Kill();
  EXPECT_TRUE(native::ProcessGone(killed.Id()));
  EXPECT_FALSE(native::ProcessGone(running.Id()));
  EXPECT_FALSE(native::ProcessGone(native::ProcessId()));

  const auto temporary = [](std::uint64_t id) {
    return "scores.json." + std::to_string(id) + ".tmp";
  };
  for (std::uint64_t id : {killed.Id(), running.Id(), native::ProcessId()}) {
    Write(dir_.FilePath(temporary(id)), "half");
  }
  RemoveStaleTemporaries(dir_.Path(), "scores.json");
  EXPECT_EQ(NamesIn(dir_.Path()), (std::set<std::string>{kAccented, temporary(running.Id()),
                                                         temporary(native::ProcessId())}));
}

// A lock file is never opened through a link; one in a read-only file is locked all the
// same.
TEST_F(WindowsFiles, ALockFileIsNoLinkAndMayBeReadOnly) {
  const std::string lock = dir_.FilePath("store.lock");
  fs::create_directory(PathOf(home_) / "elsewhere");
  ASSERT_TRUE(hexaloo_testing::MakeFolderLink(PathOf(home_) / "elsewhere", PathOf(lock)));
  Result<std::optional<native::Handle>> link = native::OpenLockFile(lock);
  ASSERT_FALSE(link);
  EXPECT_NE(link.error().Message.find(lock + ": a link"), std::string::npos)
      << link.error().Message;
  hexaloo_testing::RemoveFolderLink(PathOf(lock));

  Write(lock, "");
  ASSERT_TRUE(::SetFileAttributesW(native::Wide(lock).c_str(), FILE_ATTRIBUTE_READONLY));
  Result<std::optional<native::Handle>> first = native::OpenLockFile(lock);
  Result<std::optional<native::Handle>> second = native::OpenLockFile(lock);
  ASSERT_TRUE(first && *first && second && *second);
  EXPECT_EQ(native::LockNow(**first, lock).value_or(false), true);
  EXPECT_EQ(native::LockNow(**second, lock).value_or(true), false) << "it is held";
  ::SetFileAttributesW(native::Wide(lock).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The reparse data of a symbolic link and of a junction, as FSCTL_GET_REPARSE_POINT gives
// it (Wine makes neither, so the bytes are made here as Windows lays them out).
std::vector<std::byte> ReparseData(std::uint32_t tag, const std::wstring& substitute,
                                   const std::wstring& print, std::uint32_t flags) {
  const bool link = tag == IO_REPARSE_TAG_SYMLINK;
  const std::size_t names = (substitute.size() + print.size()) * 2;
  std::vector<std::byte> data(8 + 8 + (link ? 4 : 0) + names);
  const auto put = [&data](std::size_t at, auto value) {
    std::memcpy(data.data() + at, &value, sizeof value);
  };
  put(0, tag);
  put(4, static_cast<std::uint16_t>(data.size() - 8));
  put(8, std::uint16_t{0});
  put(10, static_cast<std::uint16_t>(substitute.size() * 2));
  put(12, static_cast<std::uint16_t>(substitute.size() * 2));
  put(14, static_cast<std::uint16_t>(print.size() * 2));
  std::size_t buffer = 16;
  if (link) {
    put(16, flags);
    buffer = 20;
  }
  std::memcpy(data.data() + buffer, substitute.data(), substitute.size() * 2);
  std::memcpy(data.data() + buffer + substitute.size() * 2, print.data(), print.size() * 2);
  return data;
}

TEST(ReparseTarget, ReadsLinksAndJunctionsAndRefusesDataThatDoesNotFit) {
  constexpr std::uint32_t kRelative = 1;
  EXPECT_EQ(native::ReparseTarget(ReparseData(IO_REPARSE_TAG_SYMLINK, L"game\\settings.json",
                                              L"game\\settings.json", kRelative)),
            L"game\\settings.json");
  EXPECT_EQ(native::ReparseTarget(ReparseData(IO_REPARSE_TAG_SYMLINK, L"\\??\\C:\\dotfiles\\s.json",
                                              L"C:\\dotfiles\\s.json", 0)),
            L"C:\\dotfiles\\s.json");
  // A tool that wrote no print name: the substitute name, without its NT prefix.
  EXPECT_EQ(native::ReparseTarget(
                ReparseData(IO_REPARSE_TAG_MOUNT_POINT, L"\\??\\D:\\Saved Games", L"", 0)),
            L"D:\\Saved Games");
  // A placeholder of a cloud drive leads nowhere.
  EXPECT_EQ(native::ReparseTarget(ReparseData(0x9000001A, L"x", L"x", 0)), std::nullopt);

  std::vector<std::byte> data = ReparseData(IO_REPARSE_TAG_SYMLINK, L"C:\\a", L"C:\\a", 0);
  for (std::size_t cut : {std::size_t{0}, std::size_t{7}, std::size_t{19}, data.size() - 1}) {
    EXPECT_EQ(native::ReparseTarget(std::span(data).first(cut)), std::nullopt) << cut;
  }
  // A name whose length reaches beyond the data.
  std::vector<std::byte> overlong = data;
  const std::uint16_t beyond = 400;
  std::memcpy(overlong.data() + 14, &beyond, 2);
  std::memcpy(overlong.data() + 10, &beyond, 2);
  EXPECT_EQ(native::ReparseTarget(overlong), std::nullopt);
}

}  // namespace
}  // namespace ulmix
