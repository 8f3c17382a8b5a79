#include "ulmix/file_lock.h"

#include <thread>

namespace ulmix {
namespace {

// How often a held lock is tried again: a store holds it for a few milliseconds.
constexpr std::chrono::milliseconds kRetry{5};

}  // namespace

Result<FileLock> FileLock::Take(const std::string& path, std::chrono::milliseconds patience) {
  ULMIX_TRY_ASSIGN(std::optional<native::Handle> file, native::OpenLockFile(path));
  if (!file) return FileLock(std::nullopt);
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    ULMIX_TRY_ASSIGN(bool locked, native::LockNow(*file, path));
    if (locked) return FileLock(std::move(file));
    if (std::chrono::steady_clock::now() >= deadline) {
      return Fail("lock " + path + ": another process has held it for more than " +
                  std::to_string(patience.count()) + " ms");
    }
    std::this_thread::sleep_for(kRetry);
  }
}

}  // namespace ulmix
