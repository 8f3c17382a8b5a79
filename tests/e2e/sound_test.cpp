#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/speaker_mark.h"
#include "game/settings.h"
#include "game/sound_effects.h"
#include "tests/e2e/game_session.h"
#include "tests/e2e/screen.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;
using game::SoundEffect;

// What the game asks SDL for, and SDL's disk driver gives: 48000 float stereo frames a
// second.
constexpr int kRate = 48000;
constexpr std::size_t kChannels = 2;
// A sound has ended once this many silent frames follow it.
constexpr std::size_t kPause = kRate / 10;

// An effect's samples as they should leave the device at a volume: the synthesiser's,
// turned down by the volume's gain, with the silence at either end left off.
std::vector<float> Heard(SoundEffect effect, std::int64_t volume = game::kMaxVolume) {
  std::vector<float> samples = game::SynthesiseEffect(effect, kRate);
  auto first = std::ranges::find_if(samples, [](float s) { return s != 0; });
  auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return s != 0; });
  std::vector<float> heard(first, last.base());
  for (float& s : heard) s *= app::VolumeGain(volume);
  return heard;
}

// The game on its own X server with its sound going through SDL's disk driver into a
// file, which the test reads as it grows.
class GameSound : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
  }

  void TearDown() override {
    if (game_) {
      EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
    }
  }

  // Starts the game with the settings file holding `settings` (the window's place is kept
  // as the fixture put it) and waits for the main menu.
  void StartWithSound(const std::string& settings = "") {
    if (!settings.empty()) WriteFile(scratch_.SettingsFile(), settings);
    Environment env = DisplayEnv();
    env.Set("SDL_AUDIODRIVER", "disk").Set("SDL_DISKAUDIOFILE", Output().string());
    ASSERT_NO_FATAL_FAILURE(StartGame(env));
    ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  }

  std::filesystem::path Output() const { return scratch_.Work() / "sound.raw"; }

  // The left channel of everything the device has played so far. Each call reads only
  // what the device added since the last: the file grows by 384 kB a second.
  const std::vector<float>& Played() {
    std::ifstream in(Output(), std::ios::binary);
    in.seekg(static_cast<std::streamoff>(readBytes_));
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    constexpr std::size_t kFrameBytes = kChannels * sizeof(float);
    const std::size_t frames = bytes.size() / kFrameBytes;
    for (std::size_t f = 0; f < frames; ++f) {
      float left = 0;
      std::memcpy(&left, bytes.data() + f * kFrameBytes, sizeof left);
      left_.push_back(left);
    }
    readBytes_ += frames * kFrameBytes;
    return left_;
  }

  // Waits until the device has played `frames` more than it had now; gives how many it
  // has played then.
  std::size_t PlayedOnFor(std::size_t frames) {
    const std::size_t until = Played().size() + frames;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (Played().size() < until && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(20ms);
    }
    EXPECT_GE(Played().size(), until) << "the sound device stalled";
    return Played().size();
  }

  // The next sound that starts at or after frame `from`, once it has ended: its samples
  // and the frame after its end. None if nothing sounds within 20 s.
  struct Sound {
    std::vector<float> Samples;
    std::size_t End = 0;
  };
  std::optional<Sound> NextSound(std::size_t from) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
      const std::vector<float>& all = Played();
      const auto begin = std::find_if(all.begin() + std::min(from, all.size()), all.end(),
                                      [](float s) { return s != 0; });
      if (begin != all.end()) {
        auto end = begin;
        for (auto it = begin; it != all.end() && it - end < static_cast<long>(kPause); ++it) {
          if (*it != 0) end = it + 1;
        }
        if (all.end() - end >= static_cast<long>(kPause)) {
          return Sound{{begin, end}, static_cast<std::size_t>(end - all.begin())};
        }
      }
      std::this_thread::sleep_for(20ms);
    }
    ADD_FAILURE() << "no sound after frame " << from << "\n" << game_->Stderr();
    return std::nullopt;
  }

  // Types `key` and checks that the next sound after frame `from` is `effect`, sample for
  // sample; gives the frame after it.
  std::size_t ExpectSound(const std::string& key, std::size_t from, SoundEffect effect,
                          std::int64_t volume = game::kMaxVolume) {
    Keys(key);
    std::optional<Sound> next = NextSound(from);
    if (!next) return from;
    EXPECT_EQ(next->Samples, Heard(effect, volume)) << game::SoundEffectName(effect);
    return next->End;
  }

  void WaitForTheLevel() {
    ASSERT_TRUE(WaitForScreen(
        [](const ulmix::Image& shot) { return CountInWindow(shot, IsOrange) > 100000; },
        "the level"));
  }

  // Types `keys`, which lead into the level and step there with the sound off, and checks
  // that nothing was heard; then that M brings the sound back for the next step.
  void SilentIntoTheLevelUntilM(const std::string& keysIntoTheLevel) {
    ASSERT_NO_FATAL_FAILURE(Keys(keysIntoTheLevel));
    ASSERT_NO_FATAL_FAILURE(WaitForTheLevel());
    // What the menu and the step would have played has long been played a second later.
    const std::size_t silent = PlayedOnFor(kRate);
    ExpectSilenceBefore(silent);
    const std::size_t step = ExpectSound("m s", silent, SoundEffect::Step);
    ExpectSilenceBefore(step - Heard(SoundEffect::Step).size());
  }

  // Checks that nothing sounded before frame `until`.
  void ExpectSilenceBefore(std::size_t until) {
    const std::vector<float>& all = Played();
    EXPECT_TRUE(std::all_of(all.begin(), all.begin() + std::min(until, all.size()),
                            [](float s) { return s == 0; }));
  }

 private:
  std::vector<float> left_;
  std::size_t readBytes_ = 0;
};

TEST_F(GameSound, TheMenuStepsAndAStarSoundAsTheGameSynthesisedThem) {
  ASSERT_NO_FATAL_FAILURE(StartWithSound());
  std::size_t at = ExpectSound("Return", 0, SoundEffect::MenuConfirm);
  ExpectSilenceBefore(at - Heard(SoundEffect::MenuConfirm).size());
  // The first level is the same in every game: a star three steps down to the right.
  at = ExpectSound("s", at, SoundEffect::Step);
  at = ExpectSound("s", at, SoundEffect::Step);
  at = ExpectSound("s", at, SoundEffect::Star);
  ExpectSound("w", at, SoundEffect::Step);
  for (float s : Played()) ASSERT_LE(std::abs(s), 1.0f);
}

TEST_F(GameSound, SwitchedOffInTheSettingsTheGameIsSilentUntilM) {
  ASSERT_NO_FATAL_FAILURE(
      StartWithSound("{\"HelpShown\":true,\"Sound\":false,\"Window\":{\"Location\":{\"X\":" +
                     std::to_string(kWindowX) + ",\"Y\":" + std::to_string(kWindowY) + "}}}"));
  ASSERT_NO_FATAL_FAILURE(SilentIntoTheLevelUntilM("Return s"));
  EXPECT_EQ(CloseAndWait(), 0);
  game_.reset();
  EXPECT_NE(ReadFile(scratch_.SettingsFile()).find("\"Sound\":true"), std::string::npos);
}

TEST_F(GameSound, MSilencesTheGameAndTheSettingsRememberIt) {
  ASSERT_NO_FATAL_FAILURE(StartWithSound());
  ASSERT_NO_FATAL_FAILURE(SilentIntoTheLevelUntilM("m Return s"));
  ASSERT_NO_FATAL_FAILURE(Keys("m"));
  EXPECT_EQ(CloseAndWait(), 0);
  game_.reset();
  EXPECT_NE(ReadFile(scratch_.SettingsFile()).find("\"Sound\":false"), std::string::npos)
      << ReadFile(scratch_.SettingsFile());
}

// Each step of the volume plays the menu's tick at the new volume, 3 dB a step; the steps
// then sound that much quieter, and the settings keep the volume.
TEST_F(GameSound, MinusAndPlusStepTheVolumeAndTheSettingsKeepIt) {
  ASSERT_NO_FATAL_FAILURE(StartWithSound());
  std::size_t at = 0;
  for (std::int64_t volume : {9, 8, 7}) {
    SCOPED_TRACE(volume);
    at = ExpectSound("minus", at, SoundEffect::MenuMove, volume);
  }
  at = ExpectSound("KP_Add", at, SoundEffect::MenuMove, 8);
  at = ExpectSound("Return", at, SoundEffect::MenuConfirm, 8);
  ASSERT_NO_FATAL_FAILURE(WaitForTheLevel());
  ExpectSound("s", at, SoundEffect::Step, 8);
  EXPECT_EQ(CloseAndWait(), 0);
  game_.reset();
  EXPECT_NE(ReadFile(scratch_.SettingsFile()).find("\"Volume\":8"), std::string::npos)
      << ReadFile(scratch_.SettingsFile());
}

// A second after a change the mark in the corner has gone; while the sound is off it stays.
TEST_F(GameSound, TheSpeakerMarkShowsAfterAChangeAndWhileMuted) {
  ASSERT_NO_FATAL_FAILURE(StartWithSound());
  ASSERT_NO_FATAL_FAILURE(Keys("minus"));
  ASSERT_TRUE(WaitForScreen(ShowsSpeaker, "the speaker mark"));
  ASSERT_TRUE(WaitForScreen([](const ulmix::Image& shot) { return !ShowsSpeaker(shot); },
                            "the mark gone", 10s));
  ASSERT_NO_FATAL_FAILURE(Keys("m"));
  ASSERT_TRUE(WaitForScreen(ShowsSpeaker, "the mark while muted"));
  // The sound was off before this screenshot was taken. The menu's light moves until more
  // than a second and a half after it, so that the last move is drawn after the mark's
  // second is over.
  const auto muted = std::chrono::steady_clock::now();
  bool over = false;
  for (int move = 0; !over; ++move) {
    over = std::chrono::steady_clock::now() - muted > 1500ms;
    const char* key = move % 2 == 0 ? "Down" : "Up";
    const ulmix::Result<ulmix::Image> before = desktop_->Screenshot();
    ASSERT_TRUE(before) << before.error().Message;
    ASSERT_NO_FATAL_FAILURE(Keys(key));
    std::optional<ulmix::Image> moved =
        WaitForScreen([&](const ulmix::Image& shot) { return !(shot == *before); }, key, 10s);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(ShowsSpeaker(*moved)) << key << ", move " << move;
  }
}

TEST_F(GameSound, AnAudioDriverThatDoesNotExistLeavesTheGameSilentButPlaying) {
  Environment env = DisplayEnv();
  env.Set("SDL_AUDIODRIVER", "nosuchdriver");
  ASSERT_NO_FATAL_FAILURE(StartGame(env));
  ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  ASSERT_NO_FATAL_FAILURE(Keys("Return s m"));
  ASSERT_NO_FATAL_FAILURE(WaitForTheLevel());
  const int status = CloseAndWait();
  const std::string log = game_->Stderr();
  game_.reset();
  EXPECT_EQ(status, 0) << log;
  const auto line = log.find("nosuchdriver");
  ASSERT_NE(line, std::string::npos) << log;
  EXPECT_EQ(log.find("nosuchdriver", line + 1), std::string::npos) << "logged once\n" << log;
  EXPECT_NE(log.find("audio"), std::string::npos) << log;
  // M still switches the sound, although there is none to hear.
  EXPECT_NE(ReadFile(scratch_.SettingsFile()).find("\"Sound\":false"), std::string::npos);
}

}  // namespace
}  // namespace e2e
