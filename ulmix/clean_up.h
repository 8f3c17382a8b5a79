#pragma once

#include <cstdint>
#include <functional>

namespace ulmix {

// What must be undone however the process ends (a temporary folder removed, the settings
// stored). The normal ways out undo it through their owners' destructors; Fatal and an
// uncaught exception skip those, so they run every clean-up that is alive first.
//
// While a CleanUpOnFatal lives, its action is one of them. Actions run the latest first,
// each at most once; they must not throw.
class CleanUpOnFatal {
 public:
  explicit CleanUpOnFatal(std::function<void()> action);
  ~CleanUpOnFatal();
  CleanUpOnFatal(const CleanUpOnFatal&) = delete;
  CleanUpOnFatal& operator=(const CleanUpOnFatal&) = delete;

 private:
  std::uint64_t id_;
};

// Runs and forgets every clean-up alive, the latest first. Called by Fatal.
void RunCleanUps();

// Makes std::terminate (an exception nobody catches, memory that cannot be had) log what
// happened and run the clean-ups before the process aborts; memory that cannot be had
// ends it with status 1 instead, as Fatal does.
void CleanUpOnTerminate();

}  // namespace ulmix
