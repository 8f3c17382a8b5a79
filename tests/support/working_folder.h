// A fresh, empty working directory for the length of a test, so that what the test makes
// or looks for by a relative path never meets what another run left where the test
// program was started (the game's resources folder among them).
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "ulmix/files.h"
#include "ulmix/log.h"

namespace hexaloo_testing {

class ScopedWorkingFolder {
 public:
  explicit ScopedWorkingFolder(const std::string& prefix) {
    auto made = ulmix::Dir::CreateTemporary(prefix);
    if (!made) ulmix::Fatal("no scratch working folder: " + made.error().Message);
    folder_ = std::move(*made);
    path_ = ulmix::PathOf(folder_.Path());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  // The folder, with whatever the test left in it, goes with folder_ once the test has
  // left it.
  ~ScopedWorkingFolder() { std::filesystem::current_path(previous_); }
  ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  ulmix::Dir folder_;
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace hexaloo_testing
