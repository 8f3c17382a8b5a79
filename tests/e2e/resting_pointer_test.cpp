// The window opening under a pointer that rests where "Info" will be: the menu opens on
// "Play" all the same, nothing sounds, and Enter plays.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/game_session.h"
#include "tests/e2e/screen.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Xvfb's pointer rests at the screen's middle: the middle of a window centred on it, over
// "Info" (whose glyphs end at row 376; those of "Play" start at 409).
constexpr int kScreenW = 2 * kWindowX + kWindowW, kScreenH = 2 * kWindowY + kWindowH;
constexpr int kPointerRow = kScreenH / 2 - kWindowY;

class RestingPointer : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(kScreenW, kScreenH));
    StoreWindowLocation(kWindowX, kWindowY);
  }
  std::filesystem::path Sound() const { return scratch_.Work() / "sound.raw"; }
};

// The menu, whichever entry is lit: the title in its upper third, Primary somewhere.
bool ShowsTheMenu(const ulmix::Image& shot) {
  return CountIn(shot, 0, 0, kWindowW, kWindowH / 3, Exactly(kText)) > 200 &&
         CountInWindow(shot, Exactly(kPrimary)) > 50;
}

// Whether the lit entry (Primary) lies wholly below the pointer's row: "Play", under "Info".
bool LitBelowThePointer(const ulmix::Image& shot) {
  const int above = CountIn(shot, 0, kWindowH / 2, kWindowW, kPointerRow + 20, Exactly(kPrimary));
  const int below = CountIn(shot, 0, kPointerRow + 20, kWindowW, kWindowH, Exactly(kPrimary));
  return above == 0 && below > 50;
}

// The debug display's frame rate in the window's top-right corner, where the menu shows
// nothing.
bool ShowsTheFrameRate(const ulmix::Image& shot) {
  return CountIn(shot, kWindowW - 120, 0, kWindowW, 24, NotBackground) > 30;
}

TEST_F(RestingPointer, TheMenuOpensOnPlaySilentlyAndEnterPlays) {
  Environment env = DisplayEnv();
  env.Set("SDL_AUDIODRIVER", "disk").Set("SDL_DISKAUDIOFILE", Sound().string());
  ASSERT_NO_FATAL_FAILURE(StartGame(env));
  std::optional<ulmix::Image> menu = WaitForScreen(ShowsTheMenu, "the main menu");
  ASSERT_TRUE(menu);
  EXPECT_TRUE(LitBelowThePointer(*menu));
  // F3 shows the debug display once the game has handled every event before it, the
  // pointer's report of where it rests among them.
  ASSERT_NO_FATAL_FAILURE(Keys("F3"));
  std::optional<ulmix::Image> handled = WaitForScreen(ShowsTheFrameRate, "the debug display");
  ASSERT_TRUE(handled);
  // "Info" lies where the pointer rests, yet "Play" stays lit below it.
  EXPECT_GT(CountIn(*handled, 0, kWindowH / 2, kWindowW, kWindowH, Exactly(kText)), 100);
  EXPECT_TRUE(LitBelowThePointer(*handled));

  // Whatever sounded by then is in the sound file a second of sound later: the disk driver
  // writes 384 kB of float stereo a second, from its start on. All of it is silence.
  constexpr std::uintmax_t kSecond = 48000 * 2 * sizeof(float);
  const std::uintmax_t heard = std::filesystem::file_size(Sound()) + kSecond;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (std::filesystem::file_size(Sound()) < heard &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  std::ifstream in(Sound(), std::ios::binary);
  std::string bytes(heard, '\0');
  ASSERT_TRUE(in.read(bytes.data(), static_cast<std::streamsize>(heard)));
  for (std::size_t at = 0; at < heard; at += sizeof(float)) {
    float sample = 0;
    std::memcpy(&sample, bytes.data() + at, sizeof sample);
    ASSERT_EQ(sample, 0) << "sound at byte " << at;
  }

  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  EXPECT_TRUE(WaitForScreen(IsLevel, "a level"));
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

}  // namespace
}  // namespace e2e
