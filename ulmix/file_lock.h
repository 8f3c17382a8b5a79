#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "ulmix/error.h"
#include "ulmix/native.h"

namespace ulmix {

// An advisory lock on a lock file, held while its owner lives. Processes that share files
// take it around each read-merge-write of them, so that none writes over what another
// stored meanwhile. The system lets go of it when the process ends, also when it is
// killed, so a lock is never left behind.
class FileLock {
 public:
  // Locks the file at `path`, making it when it is missing and never through a link.
  // Another holder is waited for at most `patience`; then the error says that it still
  // holds the lock. A lock file that exists in a folder this process may not write in is
  // locked all the same; where none exists and none can be made (a read-only folder), no
  // process can hold one, and the lock is given without a file.
  static Result<FileLock> Take(const std::string& path, std::chrono::milliseconds patience);

 private:
  explicit FileLock(std::optional<native::Handle> file) : file_(std::move(file)) {}

  std::optional<native::Handle> file_;
};

}  // namespace ulmix
