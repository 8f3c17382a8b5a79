// The POSIX side of the file layer's seam (native.h): descriptors, the *at calls that
// never leave an opened folder, flock and rename.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <utility>

#include "ulmix/files.h"
#include "ulmix/native.h"

namespace ulmix::native {
namespace {
namespace fs = std::filesystem;

// The error "<operation> <path>: <reason of errno>".
std::unexpected<Error> FailWithErrno(const std::string& operation, const std::string& path,
                                     int error = errno) {
  return Fail(operation + " " + path + ": " + std::strerror(error));
}

int Fd(const Handle& handle) {
  return static_cast<int>(handle.Get());
}

Handle Own(int fd) {
  return Handle(fd < 0 ? Handle::kNone : fd);
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// Why the folder `part` below `parent` cannot be entered: a link says so, else the reason.
std::unexpected<Error> CannotEnter(int parent, const std::string& part, const std::string& shown,
                                   int error) {
  struct stat status {};
  if (::fstatat(parent, part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISLNK(status.st_mode)) {
    return LinkRefused(shown);
  }
  return FailWithErrno("open folder", shown, error);
}

// The temporary file being filled now, for the quit signals' handler: its folder's
// descriptor (-1 for none) and its name. Kept only once RemoveTemporaryFileOnQuitSignals
// has armed it, so that writes on several threads of a game never share it.
std::atomic<bool> writingKept{false};
std::atomic<int> writingFolder{-1};
char writingName[NAME_MAX + 1];

void KeepWriting(int folder, const std::string& name) {
  if (!writingKept.load() || name.size() > NAME_MAX) return;
  std::memcpy(writingName, name.c_str(), name.size() + 1);
  writingFolder.store(folder);
}

void ForgetWriting() {
  if (writingKept.load()) writingFolder.store(-1);
}

// Removes the file being filled and ends the process by the signal, whose handler is the
// default again (SA_RESETHAND): raised here, it is taken once the handler returns.
void RemoveWritingAndEnd(int signal) {
  const int folder = writingFolder.exchange(-1);
  if (folder >= 0) ::unlinkat(folder, writingName, 0);
  ::raise(signal);
}

}  // namespace

Handle::Handle(Handle&& other) noexcept : value_(std::exchange(other.value_, kNone)) {}

Handle& Handle::operator=(Handle&& other) noexcept {
  if (this != &other) {
    if (Valid()) ::close(Fd(*this));
    value_ = std::exchange(other.value_, kNone);
  }
  return *this;
}

Handle::~Handle() {
  if (Valid()) ::close(Fd(*this));
}

Status Handle::Close(const std::string& shown) {
  const std::intptr_t value = std::exchange(value_, kNone);
  if (value == kNone || ::close(static_cast<int>(value)) == 0) return {};
  return FailWithErrno("close", shown);
}

std::uint64_t ProcessId() {
  return static_cast<std::uint64_t>(::getpid());
}

bool ProcessGone(std::uint64_t id) {
  // EPERM: it lives, as another user's.
  return ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH;
}

namespace {

// A caught signal, unlike an ignored one, is the default again after exec.
void DoNothing(int) {}

// Gives each signal the handler, but for one the process was started to ignore.
void CatchUnlessIgnored(std::initializer_list<int> signals, void (*handler)(int), int flags) {
  for (int signal : signals) {
    struct sigaction now {};
    if (::sigaction(signal, nullptr, &now) != 0 ||
        ((now.sa_flags & SA_SIGINFO) == 0 && now.sa_handler == SIG_IGN)) {
      continue;
    }
    struct sigaction caught {};
    caught.sa_handler = handler;
    caught.sa_flags = flags;
    sigemptyset(&caught.sa_mask);
    ::sigaction(signal, &caught, nullptr);
  }
}

}  // namespace

void KeepFailedWritesFromEndingTheProcess() {
  CatchUnlessIgnored({SIGPIPE, SIGXFSZ}, DoNothing, SA_RESTART);
}

void RemoveTemporaryFileOnQuitSignals() {
  writingKept.store(true);
  CatchUnlessIgnored({SIGINT, SIGTERM, SIGHUP, SIGQUIT}, RemoveWritingAndEnd, SA_RESETHAND);
}

std::optional<std::string> RefusedName(const std::string&) {
  return std::nullopt;
}

std::string ReasonText(Reason reason) {
  return std::strerror(reason == Reason::NotAFolder ? ENOTDIR : ENOENT);
}

std::string EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

Result<std::string> UserConfigDir() {
#if defined(__APPLE__)
  std::string home = EnvironmentVariable("HOME");
  if (home.empty()) return Fail("$HOME is not defined");
  return JoinPath(home, "Library/Application Support");
#else
  // The XDG base-directory rules: a relative value is invalid and to be ignored.
  std::string config = EnvironmentVariable("XDG_CONFIG_HOME");
  if (fs::path(config).is_absolute()) return config;
  std::string home = EnvironmentVariable("HOME");
  if (home.empty()) return Fail("neither $XDG_CONFIG_HOME nor $HOME is defined");
  return JoinPath(home, ".config");
#endif
}

Result<ReadableFile> OpenToRead(const std::string& path) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
  Handle fd = Own(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.Valid()) return FailWithErrno("open", path);
  struct stat status {};
  if (::fstat(Fd(fd), &status) != 0) return FailWithErrno("stat", path);
  if (!S_ISREG(status.st_mode)) {
    return Fail("open " + path + ": " + KindOf(status.st_mode) + ", not a regular file");
  }
  return ReadableFile{std::move(fd), static_cast<std::uint64_t>(status.st_size)};
}

Result<std::size_t> Read(const Handle& file, std::span<char> buffer, const std::string& shown) {
  for (;;) {
    ssize_t got = ::read(Fd(file), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FailWithErrno("read", shown);
    return static_cast<std::size_t>(got);
  }
}

Result<Folder> OpenFolder(const std::string& path) {
  Handle folder = Own(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.Valid()) return FailWithErrno("open folder", path);
  return Folder{std::move(folder), path};
}

Result<Folder> EnterFolder(const Folder& parent, const std::string& part, const std::string& shown,
                           MissingFolders missing) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  Handle folder = Own(::openat(Fd(parent.Open), part.c_str(), kFlags));
  if (!folder.Valid() && errno == ENOENT && missing == MissingFolders::Made) {
    if (::mkdirat(Fd(parent.Open), part.c_str(), 0777) != 0 && errno != EEXIST) {
      return FailWithErrno("mkdir", shown);
    }
    folder = Own(::openat(Fd(parent.Open), part.c_str(), kFlags));
  }
  if (!folder.Valid()) return CannotEnter(Fd(parent.Open), part, shown, errno);
  return Folder{std::move(folder), JoinPath(parent.Path, part)};
}

Result<Handle> CreateFresh(const Folder& folder, const std::string& name,
                           const std::string& shown) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  const int at = Fd(folder.Open);
  // Kept before it exists, so that no signal can come between the two.
  KeepWriting(at, name);
  Handle file = Own(::openat(at, name.c_str(), kFlags, 0666));
  if (!file.Valid() && errno == EEXIST && ::unlinkat(at, name.c_str(), 0) == 0) {
    file = Own(::openat(at, name.c_str(), kFlags, 0666));
  }
  if (!file.Valid()) {
    const int error = errno;
    ForgetWriting();
    return FailWithErrno("create", shown, error);
  }
  return file;
}

Status CopyPermissions(const Folder& folder, const std::string& name, const Handle& file,
                       const std::string& shown) {
  struct stat old {};
  if (::fstatat(Fd(folder.Open), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(old.st_mode)) {
    return {};
  }
  if (::fchmod(Fd(file), old.st_mode & 0777) != 0) return FailWithErrno("chmod", shown);
  return {};
}

Status WriteAll(const Handle& file, std::string_view data, const std::string& shown) {
  while (!data.empty()) {
    ssize_t written = ::write(Fd(file), data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return FailWithErrno("write", shown);
    if (written == 0) return FailWithErrno("write", shown, ENOSPC);
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

Status Flush(const Handle& file, const std::string& shown) {
  if (::fsync(Fd(file)) != 0) return FailWithErrno("fsync", shown);
  return {};
}

Status Replace(const Folder& folder, const std::string& from, const std::string& to,
               const std::string& shownFrom, const std::string& shownTo) {
  const int at = Fd(folder.Open);
  if (::renameat(at, from.c_str(), at, to.c_str()) != 0) {
    return FailWithErrno("rename " + shownFrom + " to", shownTo);
  }
  ForgetWriting();
  return {};
}

void RemoveQuietly(const Folder& folder, const std::string& name) {
  ForgetWriting();
  ::unlinkat(Fd(folder.Open), name.c_str(), 0);
}

Status FlushFolder(const Folder& folder, const std::string& shown) {
  // Some file systems cannot flush a folder (EINVAL); the file itself is flushed already.
  if (::fsync(Fd(folder.Open)) != 0 && errno != EINVAL) return FailWithErrno("fsync", shown);
  return {};
}

Result<std::optional<std::string>> LinkTarget(const std::string& path) {
  std::error_code ec;
  fs::file_status status = fs::symlink_status(path, ec);
  if (ec || !fs::is_symlink(status)) return std::nullopt;
  fs::path target = fs::read_symlink(path, ec);
  if (ec) return Fail("read link " + path + ": " + ec.message());
  return target.string();
}

Result<std::string> TempFolder() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) return Fail(ec.message());
  return base.string();
}

TempSetting TempFolderSetting() {
  return {"$TMPDIR", EnvironmentVariable("TMPDIR")};
}

Result<bool> MakePrivateFolder(const std::string& path) {
  // mkdir fails when the name exists (also as a link), so a folder it creates is new.
  if (::mkdir(path.c_str(), 0700) == 0) return true;
  if (errno == EEXIST) return false;
  return Fail(path + ": " + std::strerror(errno));
}

Status RemoveTree(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  if (ec) return Fail("remove " + path + ": " + ec.message());
  return {};
}

bool IsOwnRealFolder(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == ::geteuid();
}

Result<Handle> CreateLocked(const Folder& folder, const std::string& name,
                            const std::string& shown) {
  Handle lock = Own(::openat(Fd(folder.Open), name.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!lock.Valid()) return FailWithErrno("create", shown);
  if (::flock(Fd(lock), LOCK_EX) != 0) return FailWithErrno("lock", shown);
  return lock;
}

Handle TryLock(const std::string& path) {
  Handle lock = Own(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!lock.Valid() || ::flock(Fd(lock), LOCK_EX | LOCK_NB) != 0) return {};
  return lock;
}

Result<std::optional<Handle>> OpenLockFile(const std::string& path) {
  constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
  Handle file = Own(::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0666));
  if (file.Valid()) return file;
  if (errno != EACCES && errno != EROFS && errno != EPERM) return FailWithErrno("open", path);
  // flock needs no write access.
  file = Own(::open(path.c_str(), O_RDONLY | kFlags));
  if (file.Valid()) return file;
  if (errno == ENOENT) return std::nullopt;
  return FailWithErrno("open", path);
}

Result<bool> LockNow(const Handle& lock, const std::string& shown) {
  for (;;) {
    if (::flock(Fd(lock), LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    if (errno != EINTR) return FailWithErrno("lock", shown);
  }
}

void ReleaseForRemoval(Handle&) {}

}  // namespace ulmix::native
