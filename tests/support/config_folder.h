// A fresh per-user configuration folder for the length of a test: XDG_CONFIG_HOME (Windows:
// APPDATA) points at a new temporary folder (and is put back afterwards), so tests plant the
// player's files there and read them back byte for byte.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "tests/support/scoped_env.h"
#include "ulmix/files.h"

namespace hexaloo_testing {

class ConfigFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    ulmix::Result<ulmix::Dir> made = ulmix::Dir::CreateTemporary("config-folder-test");
    ASSERT_TRUE(made) << made.error().Message;
    dir_ = std::move(*made);
    configHome_.emplace(kConfigHome, dir_.Path());
  }
  void TearDown() override {
    configHome_.reset();
    ASSERT_TRUE(dir_.Close());
  }

  // The game's own folder in the configuration folder; the test does not make it.
  std::filesystem::path GameFolder() const { return dir_.FilePath("zolp2021_hexaloo"); }

  // Writes `content` as the game's file `name`, making the game's folder first.
  void WriteGameFile(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories(GameFolder());
    std::ofstream(GameFolder() / name, std::ios::binary) << content;
  }
  std::string ReadGameFile(const std::string& name) const {
    std::ifstream in(GameFolder() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  ulmix::Dir dir_;

 private:
  std::optional<ScopedEnv> configHome_;
};

}  // namespace hexaloo_testing
