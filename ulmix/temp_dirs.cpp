#include "ulmix/temp_dirs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

#include "ulmix/log.h"

namespace ulmix {
namespace {
namespace fs = std::filesystem;

constexpr const char* kLockName = "lock";

bool IsOwnFolderName(const std::string& name, const std::string& prefix) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  return std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Takes the lock of the folder: the file is made and locked under another name first and
// only then renamed to "lock", so a lock file that a cleaner finds is always locked by a
// live owner or by nobody.
Result<UniqueFd> TakeLock(const Dir& dir) {
  const std::string fresh = dir.FilePath("lock.new");
  UniqueFd lock(::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!lock.Valid()) return FailWithErrno("create", fresh);
  if (::flock(lock.Get(), LOCK_EX) != 0) return FailWithErrno("lock", fresh);
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::write(lock.Get(), pid.data(), pid.size()) < 0) return FailWithErrno("write", fresh);
  if (::rename(fresh.c_str(), dir.FilePath(kLockName).c_str()) != 0) {
    return FailWithErrno("rename", fresh);
  }
  return lock;
}

// The lock of the folder, taken, when the folder is this user's own real folder and no
// process holds its lock; nothing otherwise.
UniqueFd StaleLock(const fs::path& folder) {
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
      status.st_uid != ::geteuid()) {
    return {};
  }
  const fs::path lockPath = folder / kLockName;
  UniqueFd lock(::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!lock.Valid() || ::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) return {};
  return lock;
}

}  // namespace

LockedTempDir::LockedTempDir(Dir dir, UniqueFd lock)
    : lock_(std::move(lock)),
      dir_(std::move(dir)),
      removeOnFatal_(std::make_unique<CleanUpOnFatal>([path = dir_.Path()] {
        std::error_code ignored;
        fs::remove_all(path, ignored);
      })) {}

Result<LockedTempDir> LockedTempDir::New(const std::string& prefix) {
  Result<Dir> dir = NewTempDir(prefix);
  if (!dir) return ErrorOf(dir);
  Result<UniqueFd> lock = TakeLock(*dir);
  if (!lock) {
    LogFailure("cannot remove the unlocked temporary folder", dir->Destroy());
    return ErrorOf(lock);
  }
  return LockedTempDir(std::move(*dir), std::move(*lock));
}

Status LockedTempDir::Destroy() {
  removeOnFatal_.reset();
  Status removed = dir_.Destroy();
  lock_ = UniqueFd();
  return removed;
}

void RemoveStaleTempDirs(const std::string& prefix) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  if (ec) return;
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path folder = it->path();
    if (!IsOwnFolderName(folder.filename().string(), prefix)) continue;
    // Removed while its lock is held, so no other game takes it meanwhile.
    UniqueFd lock = StaleLock(folder);
    std::error_code ignored;
    if (lock.Valid()) fs::remove_all(folder, ignored);
  }
}

}  // namespace ulmix
