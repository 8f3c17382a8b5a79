#pragma once

#include <filesystem>
#include <string>

#include "tests/e2e/process.h"
#include "ulmix/files.h"

namespace e2e {

// A fresh folder for one run of the game: Work() is its working directory and Home()
// stands in for the player's home and configuration folder. Removed afterwards.
class Scratch {
 public:
  Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::filesystem::path Work() const { return root_ / "work"; }
  std::filesystem::path Home() const { return root_ / "home"; }
  std::filesystem::path ConfigHome() const { return Home() / ".config"; }
  // Where the game keeps settings.json with this scratch's environment.
  std::filesystem::path SettingsFile() const {
    return ConfigHome() / "zolp2021_hexaloo" / "settings.json";
  }

  // The environment with HOME and XDG_CONFIG_HOME pointed into the scratch.
  Environment Env(Environment base = Environment::Inherited()) const;

  // A command that runs the built game in Work() with the scratch's environment.
  Command Game(std::vector<std::string> args, Environment base = Environment::Inherited()) const;

 private:
  ulmix::Dir folder_;
  std::filesystem::path root_;
};

// The environment without a display, as a shell outside a desktop has it, with the video
// driver left to SDL's own choice: the game cannot open its window.
Environment WithoutDisplay(Environment base = Environment::Inherited());
// The same with DISPLAY naming a display that no X server serves.
Environment WithADeadDisplay(Environment base = Environment::Inherited());

// Runs the command to its end; one that cannot start or outlives a minute fails the test
// and reads as exit status -1.
ProcessResult RunToTheEnd(const Command& command);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& content);

}  // namespace e2e
