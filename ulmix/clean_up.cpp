/*
 * Keeps a process-wide, locked list of actions to run when the process ends abnormally. Guard
 * objects add their action when built and remove it when destroyed. The terminate handler logs the
 * current exception, runs what is left and aborts.
 */
#include "ulmix/clean_up.h"

#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <ranges>
#include <string>
#include <utility>

#include "ulmix/log.h"

namespace ulmix {
namespace {

struct registry {
  std::mutex mutex;
  std::uint64_t nextID = 0;
  std::map<std::uint64_t, std::function<void()>> actions;
};

registry& cleanUps() {
  static registry r;
  return r;
}

[[noreturn]] void terminateAfterCleanUp() {
  std::string what = "an unexpected error";
  if (std::exception_ptr current = std::current_exception()) {
    try {
      // An exception_ptr cannot be inspected directly, so it is thrown again to reach its text.
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {  // NOLINT(bugprone-empty-catch): no text to tell; the generic one stays
    }
  }
  Log("ended by " + what);
  RunCleanUps();
  std::abort();
}

}  // namespace

CleanUpOnFatal::CleanUpOnFatal(std::function<void()> action) {
  registry& r = cleanUps();
  std::lock_guard lock(r.mutex);
  // Growing ids make the map's order the order of registration, which RunCleanUps reverses.
  id_ = r.nextID++;
  r.actions.emplace(id_, std::move(action));
}

CleanUpOnFatal::~CleanUpOnFatal() {
  registry& r = cleanUps();
  std::lock_guard lock(r.mutex);
  // Erases nothing if RunCleanUps has already taken the action.
  r.actions.erase(id_);
}

void RunCleanUps() {
  std::map<std::uint64_t, std::function<void()>> actions;
  {
    // Taken out first, so that an action that ends in Fatal itself finds nothing left.
    registry& r = cleanUps();
    std::lock_guard lock(r.mutex);
    actions = std::exchange(r.actions, {});
  }
  // Runs without the lock, so an action may create or destroy a guard without deadlock.
  for (const auto& [id, action] : std::views::reverse(actions)) action();
}

void CleanUpOnTerminate() {
  std::set_terminate(terminateAfterCleanUp);
}

}  // namespace ulmix
