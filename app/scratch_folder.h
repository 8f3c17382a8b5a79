#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scoped_env.h"
#include "ulmix/files.h"
#include "ulmix/log.h"

namespace app::testing {

// A fresh folder that the test works in: it becomes the working directory and the home
// of the per-user configuration, and is removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    auto made = ulmix::Dir::CreateTemporary("hexaloo-test-");
    if (!made) ulmix::Fatal("no scratch folder: " + made.error().Message);
    folder_ = std::move(*made);
    path_ = folder_.Path();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
    hexaloo_testing::SetVariable(hexaloo_testing::kConfigHome, ulmix::TextOf(path_ / "config"));
    hexaloo_testing::SetVariable("HOME", ulmix::TextOf(path_));
  }
  // The folder goes with folder_, once the test has left it.
  ~ScratchFolder() { std::filesystem::current_path(previous_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  ulmix::Dir folder_;
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace app::testing
