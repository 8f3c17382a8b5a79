#include "game/store_lock.h"

#include <filesystem>

#include "ulmix/file_lock.h"
#include "ulmix/files.h"

namespace game {

ulmix::Status UpdateUnderLock(const std::string& path, const std::function<ulmix::Status()>& update,
                              std::chrono::milliseconds patience) {
  const std::filesystem::path file(path);
  const std::string folder = file.parent_path().string();
  ulmix::Result<ulmix::FileLock> lock =
      ulmix::FileLock::Take(ulmix::JoinPath(folder, kStoreLockName), patience);
  if (!lock) return ulmix::ErrorOf(lock);
  ulmix::RemoveStaleTemporaries(folder, file.filename().string());
  return update();
}

}  // namespace game
