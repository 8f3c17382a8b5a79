#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "ulmix/error.h"

namespace game {

// The lock file of the configuration folder, beside settings.json and scores.json.
inline constexpr const char* kStoreLockName = "store.lock";

// How long a store waits for another game that holds the lock; a store takes a few
// milliseconds, so only a game that is stopped holds it that long.
inline constexpr std::chrono::milliseconds kStorePatience{3000};

// Runs `update`, which reads the file at `path` as it is on disk, merges this game's
// change into it and stores the result, while holding the lock on store.lock in the
// folder of `path`. Every game that shares the folder stores so, one at a time, and none
// loses what another stored meanwhile. Temporary files of `path` left by games killed
// while storing are removed first. A lock that cannot be had within `patience` is the
// error, and `update` is not run then.
ulmix::Status UpdateUnderLock(const std::string& path, const std::function<ulmix::Status()>& update,
                              std::chrono::milliseconds patience = kStorePatience);

}  // namespace game
