#include "ulmix/clean_up.h"

#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <ranges>
#include <string>
#include <utility>

#include "ulmix/log.h"

namespace ulmix {
namespace {

struct Registry {
  std::mutex Mutex;
  std::uint64_t NextId = 0;
  std::map<std::uint64_t, std::function<void()>> Actions;
};

Registry& CleanUps() {
  static Registry r;
  return r;
}

// Memory that cannot be had (a limit such as ulimit -v, a machine out of memory) is the
// machine's state, not a fault of the program: like Fatal, it ends with status 1 and no
// core. Anything else aborts.
[[noreturn]] void TerminateAfterCleanUp() {
  std::string what = "an unexpected error";
  bool outOfMemory = false;
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::bad_alloc& e) {
      what = std::string("a lack of memory (") + e.what() + ")";
      outOfMemory = true;
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {  // NOLINT(bugprone-empty-catch): no text to tell; the generic one stays
    }
  }
  Log("ended by " + what);
  RunCleanUps();
  if (outOfMemory) std::_Exit(1);
  std::abort();
}

}  // namespace

CleanUpOnFatal::CleanUpOnFatal(std::function<void()> action) {
  Registry& r = CleanUps();
  std::lock_guard lock(r.Mutex);
  id_ = r.NextId++;
  r.Actions.emplace(id_, std::move(action));
}

CleanUpOnFatal::~CleanUpOnFatal() {
  Registry& r = CleanUps();
  std::lock_guard lock(r.Mutex);
  r.Actions.erase(id_);
}

void RunCleanUps() {
  std::map<std::uint64_t, std::function<void()>> actions;
  {
    // Taken out first, so that an action that ends in Fatal itself finds nothing left.
    Registry& r = CleanUps();
    std::lock_guard lock(r.Mutex);
    actions = std::exchange(r.Actions, {});
  }
  for (const auto& [id, action] : std::views::reverse(actions)) action();
}

void CleanUpOnTerminate() {
  std::set_terminate(TerminateAfterCleanUp);
}

}  // namespace ulmix
