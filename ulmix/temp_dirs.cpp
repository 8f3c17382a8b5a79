#include "ulmix/temp_dirs.h"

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
Result<native::Handle> TakeLock(const Dir& dir) {
  ULMIX_TRY_ASSIGN(native::Folder folder, native::OpenFolder(dir.Path()));
  const std::string fresh = dir.FilePath("lock.new");
  ULMIX_TRY_ASSIGN(native::Handle lock, native::CreateLocked(folder, "lock.new", fresh));
  const std::string pid = std::to_string(native::ProcessId()) + "\n";
  ULMIX_TRY(native::WriteAll(lock, pid, fresh));
  ULMIX_TRY(native::Replace(folder, "lock.new", kLockName, fresh, dir.FilePath(kLockName)));
  return lock;
}

}  // namespace

Status LockedTempDir::Held::Remove() {
  native::ReleaseForRemoval(Lock);
  Status removed = Folder.Close();
  Lock = native::Handle();
  return removed;
}

LockedTempDir::LockedTempDir(std::shared_ptr<Held> held)
    : held_(std::move(held)),
      removeOnFatal_(std::make_unique<CleanUpOnFatal>([held = held_] { (void)held->Remove(); })) {}

LockedTempDir::~LockedTempDir() {
  removeOnFatal_.reset();
  // A moved-from one holds nothing.
  if (held_) LogFailure("cannot remove the temporary folder", held_->Remove());
}

const Dir& LockedTempDir::Folder() const {
  static const Dir kNone;
  return held_ ? held_->Folder : kNone;
}

Result<LockedTempDir> LockedTempDir::Create(const std::string& prefix) {
  ULMIX_TRY_ASSIGN(Dir dir, Dir::CreateTemporary(prefix));
  Result<native::Handle> lock = TakeLock(dir);
  if (!lock) {
    LogFailure("cannot remove the unlocked temporary folder", dir.Close());
    return ErrorOf(lock);
  }
  return LockedTempDir(std::make_shared<Held>(Held{std::move(dir), std::move(*lock)}));
}

void RemoveStaleTempDirs(const std::string& prefix) {
  Result<std::string> base = native::TempFolder();
  if (!base) return;
  std::error_code ec;
  for (fs::directory_iterator it(PathOf(*base), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string folder = TextOf(it->path());
    if (!IsOwnFolderName(TextOf(it->path().filename()), prefix)) continue;
    if (!native::IsOwnRealFolder(folder)) continue;
    // Removed while its lock is held, so no other game takes it meanwhile.
    native::Handle lock = native::TryLock(JoinPath(folder, kLockName));
    if (!lock.Valid()) continue;
    native::ReleaseForRemoval(lock);
    (void)native::RemoveTree(folder);
  }
}

}  // namespace ulmix
