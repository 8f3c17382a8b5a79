#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/scoped_env.h"
#include "tests/support/working_folder.h"
#include "ulmix/files.h"

namespace app::testing {

// A fresh folder that the test works in: it becomes the working directory and the home
// of the per-user configuration, and is removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    hexaloo_testing::SetVariable(hexaloo_testing::kConfigHome, ulmix::TextOf(Path() / "config"));
    hexaloo_testing::SetVariable("HOME", ulmix::TextOf(Path()));
  }

  const std::filesystem::path& Path() const { return work_.Path(); }

 private:
  hexaloo_testing::ScopedWorkingFolder work_{"hexaloo-test-"};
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
