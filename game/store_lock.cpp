/*
 * Runs a store's clean-up and update under one folder-wide lock, in that order.
 */
#include "game/store_lock.h"

#include <filesystem>

#include "ulmix/file_lock.h"
#include "ulmix/files.h"

namespace game {

ulmix::Status UpdateUnderLock(const std::string& path, const std::function<ulmix::Status()>& update,
                              std::chrono::milliseconds patience) {
  const std::filesystem::path file(path);
  const std::string folder = file.parent_path().string();
  // Failure returns from here, before anything is removed. On success `lock` lives until the
  // function returns, so it is still held while `update` runs.
  ULMIX_TRY_ASSIGN(const ulmix::FileLock lock,
                   ulmix::FileLock::Take(ulmix::JoinPath(folder, kStoreLockName), patience));
  ulmix::RemoveStaleTemporaries(folder, file.filename().string());
  return update();
}

}  // namespace game
