/*
 * Runs StartSdl against the real SDL, once with a video driver that cannot exist and once
 * normally, and reads the outcome from SDL's own record of running subsystems and from the
 * captured log.
 */
#include "ulmix/sdlui/subsystems.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/log_capture.h"
#include "tests/support/scoped_env.h"

namespace ulmix::sdlui {
namespace {

using hexaloo_testing::ScopedEnv;

// Counts lines, not occurrences: a line with the word twice adds one.
int LinesMentioning(const std::vector<std::string>& lines, const std::string& word) {
  int n = 0;
  for (const std::string& line : lines) n += line.find(word) != std::string::npos;
  return n;
}

TEST(StartSdlTest, AVideoDriverThatDoesNotExistIsTheErrorAndStartsNothing) {
  ScopedEnv driver("SDL_VIDEODRIVER", "nosuchvideo");
  Status started = StartSdl();
  ASSERT_FALSE(started);
  EXPECT_NE(started.error().Message.find("nosuchvideo"), std::string::npos)
      << started.error().Message;
  // A mask of 0 asks for every running subsystem.
  EXPECT_EQ(SDL_WasInit(0), 0u);
}

// Audio is the sound device's to start, on a thread of its own (AudioDevice).
TEST(StartSdlTest, EverySubsystemThatCanStartIsStartedWithoutALogLineButAudio) {
  hexaloo_testing::LogCapture log;
  ASSERT_TRUE(StartSdl());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER),
            Uint32{SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER});
  EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
  // The front line is read only when the check fails, so an empty log does no harm.
  EXPECT_EQ(LinesMentioning(log.Lines, "unavailable"), 0) << log.Lines.front();
  SDL_Quit();
}

}  // namespace
}  // namespace ulmix::sdlui
