#pragma once

#include <memory>
#include <string>

#include "ulmix/clean_up.h"
#include "ulmix/error.h"
#include "ulmix/files.h"
#include "ulmix/native.h"

namespace ulmix {

// A temporary folder of this process (Dir::CreateTemporary) that tells, while the process lives,
// that it is in use: it holds a file "lock" that the process keeps locked. It is removed
// by its destructor (a failure is logged), by Fatal's clean-ups, and, should the process be killed
// outright, by RemoveStaleTempDirs in a later run. It moves but never copies; a
// moved-from one owns nothing.
class LockedTempDir {
 public:
  static Result<LockedTempDir> Create(const std::string& prefix);

  LockedTempDir(LockedTempDir&&) = default;
  LockedTempDir& operator=(LockedTempDir&&) = delete;
  ~LockedTempDir();

  // The folder; one that owns nothing once removed or moved from.
  const Dir& Folder() const;

 private:
  // The folder and its lock, where Fatal's clean-up finds them however often the owner
  // moves.
  struct Held {
    Dir Folder;
    native::Handle Lock;
    // Removes the folder and lets go of the lock, so that no cleaner takes the folder
    // while it is being removed (native::ReleaseForRemoval).
    Status Remove();
  };

  explicit LockedTempDir(std::shared_ptr<Held> held);

  std::shared_ptr<Held> held_;
  std::unique_ptr<CleanUpOnFatal> removeOnFatal_;
};

// Removes the folders in the system's temporary folder named prefix followed by digits
// that belong to this user and hold a lock file that no process holds any more: those of
// a run that was killed. Folders of running games, of other users, links and anything
// without a lock file are left alone; failures are not reported.
void RemoveStaleTempDirs(const std::string& prefix);

}  // namespace ulmix
