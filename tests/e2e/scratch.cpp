/*
 * Gives a test its own temporary folder and builds the commands that run the game inside it.
 * Environments travel by value, so a caller can strip the display from one and pass it on to Game,
 * which has Env add the scratch's folders last.
 */
#include "tests/e2e/scratch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <utility>

#include "ulmix/log.h"

namespace e2e {

Scratch::Scratch() {
  auto made = ulmix::Dir::CreateTemporary("hexaloo-e2e-");
  if (!made) ulmix::Fatal("no scratch folder: " + made.error().Message);
  folder_ = std::move(*made);
  root_ = folder_.Path();
  // Only these two folders are made; the configuration folder stays absent until something writes
  // below it.
  std::filesystem::create_directories(Work());
  std::filesystem::create_directories(Home());
}

Environment Scratch::Env(Environment base) const {
  base.Set("HOME", Home().string()).Set("XDG_CONFIG_HOME", ConfigHome().string());
  return base;
}

Command Scratch::Game(std::vector<std::string> args, Environment base) const {
  Command command;
  command.Argv = {HEXALOO_PATH};
  command.Argv.insert(command.Argv.end(), args.begin(), args.end());
  command.Env = Env(std::move(base));
  command.WorkingDir = Work().string();
  return command;
}

Environment WithoutDisplay(Environment base) {
  base.Unset("DISPLAY").Unset("WAYLAND_DISPLAY").Unset("SDL_VIDEODRIVER");
  return base;
}

Environment WithADeadDisplay(Environment base) {
  // Clearing first matters: a WAYLAND_DISPLAY or SDL_VIDEODRIVER left over could lead SDL past the
  // dead DISPLAY.
  base = WithoutDisplay(std::move(base));
  base.Set("DISPLAY", ":399");
  return base;
}

ProcessResult RunToTheEnd(const Command& command) {
  auto result = RunProcess(command, std::chrono::seconds(60));
  EXPECT_TRUE(result.has_value()) << result.error().Message;
  return result.value_or(ProcessResult{-1, "", ""});
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened reads as empty text.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

}  // namespace e2e
