// Sound devices that block: a sound server stopped under the game or before it, and SDL's
// disk driver writing into a FIFO nobody reads. The game never waits on them without an
// end: it starts silent, quits, and ends on a quit signal, storing its settings and
// removing its temporary folder every time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/e2e/game_session.h"
#include "tests/e2e/screen.h"
#include "tests/e2e/sound_server.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

class BlockingSound : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
    auto server = SoundServer::Start();
    ASSERT_TRUE(server.has_value()) << server.error().Message;
    sound_ = std::move(*server);
  }

  void StartAndShowTheMenu(const Environment& env) {
    ASSERT_NO_FATAL_FAILURE(StartGame(env));
    ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  }

  // The game ended on its own by now, having stored the settings (with the sound switched
  // off by M) and removed its temporary folder.
  void ExpectAClean(int status) {
    EXPECT_EQ(status, 0) << game_->Stderr();
    const auto settings = nlohmann::json::parse(ReadFile(scratch_.SettingsFile()), nullptr, false);
    EXPECT_EQ(settings.value("Sound", true), false) << settings.dump();
    EXPECT_TRUE(FontCopiesLeft().empty()) << game_->Stderr();
  }

  std::unique_ptr<SoundServer> sound_;
};

// With its sound playing, the server stops: Escape on the menu ends the game.
TEST_F(BlockingSound, TheGameQuitsUnderAStoppedServer) {
  ASSERT_NO_FATAL_FAILURE(StartAndShowTheMenu(sound_->Clients(DisplayEnv())));
  EXPECT_EQ(game_->Stderr().find("no sound"), std::string::npos) << game_->Stderr();
  ASSERT_NO_FATAL_FAILURE(Keys("Down Up"));
  sound_->Stop();
  ASSERT_NO_FATAL_FAILURE(Keys("Down m Escape"));
  ExpectAClean(WaitForExit());
}

// The same, ended by SIGTERM instead.
TEST_F(BlockingSound, AQuitSignalEndsTheGameUnderAStoppedServer) {
  ASSERT_NO_FATAL_FAILURE(StartAndShowTheMenu(sound_->Clients(DisplayEnv())));
  ASSERT_NO_FATAL_FAILURE(Keys("Down m"));
  sound_->Stop();
  ASSERT_NO_FATAL_FAILURE(Keys("Up"));
  // The menu shows the move: the game has taken the keys before the signal.
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu after the move"));
  game_->Signal(SIGTERM);
  ExpectAClean(WaitForExit());
}

// A server stopped before the game starts: the game opens its window and plays silently.
TEST_F(BlockingSound, AServerStoppedBeforeTheStartLeavesTheGameSilent) {
  sound_->Stop();
  ASSERT_NO_FATAL_FAILURE(StartAndShowTheMenu(sound_->Clients(DisplayEnv())));
  EXPECT_NE(game_->Stderr().find("no sound, the game plays on silently: the sound device did "
                                 "not open within 2000 ms"),
            std::string::npos)
      << game_->Stderr();
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  ASSERT_TRUE(WaitForScreen(IsLevel, "the level"));
  ASSERT_NO_FATAL_FAILURE(Keys("m Escape"));
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu again"));
  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  ExpectAClean(WaitForExit());
}

// SDL's disk driver opens its file as it plays: a FIFO that nobody reads would keep it
// waiting for ever.
TEST_F(BlockingSound, ADiskDriverWritingIntoAFIFOLeavesTheGameSilent) {
  const std::filesystem::path fifo = scratch_.Work() / "sound.raw";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Environment env = DisplayEnv();
  env.Set("SDL_AUDIODRIVER", "disk").Set("SDL_DISKAUDIOFILE", fifo.string());
  ASSERT_NO_FATAL_FAILURE(StartAndShowTheMenu(env));
  EXPECT_NE(game_->Stderr().find("the sound device did not open within 2000 ms"), std::string::npos)
      << game_->Stderr();
  ASSERT_NO_FATAL_FAILURE(Keys("Down m Escape"));
  ExpectAClean(WaitForExit());
}

}  // namespace
}  // namespace e2e
