#include "ulmix/sdlui/hang_up.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <memory>

#include "ulmix/sdlui/renderer.h"

namespace ulmix::sdlui {
namespace {

sighandler_t HandlerOf(int signal) {
  struct sigaction action {};
  ::sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

// A signal's disposition set for the length of a test and put back after it: the tests
// must not depend on what the test program inherited (nohup ignores SIGHUP; a shell's
// background job ignores SIGINT and SIGQUIT).
class ScopedDisposition {
 public:
  ScopedDisposition(int signal, sighandler_t handler) : signal_(signal) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, &before_);
  }
  ~ScopedDisposition() { ::sigaction(signal_, &before_, nullptr); }
  ScopedDisposition(const ScopedDisposition&) = delete;
  ScopedDisposition& operator=(const ScopedDisposition&) = delete;

 private:
  int signal_;
  struct sigaction before_ {};
};

std::unique_ptr<Renderer> OpenRenderer() {
  auto made = Renderer::Create("test", 32, 24);
  EXPECT_TRUE(made) << made.error().Message;
  if (!made) return nullptr;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  return std::move(*made);
}

// Real signals, raised on this thread: while the renderer lives SIGHUP and SIGQUIT become
// SDL's quit event, as SIGTERM does; afterwards they are back to what they were.
TEST(HangUp, SIGHUPAndSIGQUITQuitLikeSIGTERMWhileTheRendererLives) {
  // As a game started from a terminal finds them.
  ScopedDisposition term(SIGTERM, SIG_DFL), hangUp(SIGHUP, SIG_DFL), quit(SIGQUIT, SIG_DFL);
  for (int signal : {SIGHUP, SIGQUIT}) {
    std::unique_ptr<Renderer> renderer = OpenRenderer();
    ASSERT_NE(renderer, nullptr);
    // Raising the signal without SDL's handler in place would end the test program.
    ASSERT_NE(HandlerOf(SIGTERM), SIG_DFL) << "SDL handles no signals here";
    ASSERT_NE(HandlerOf(signal), SIG_DFL);
    ::raise(signal);
    SDL_PumpEvents();
    EXPECT_TRUE(SDL_HasEvent(SDL_QUIT)) << strsignal(signal);
    renderer.reset();
    EXPECT_EQ(HandlerOf(signal), SIG_DFL);
  }
}

// Started with SIGTERM ignored, the game has no quit request to turn a hang-up into: SIGHUP
// and SIGQUIT keep their defaults and end it, rather than being swallowed.
TEST(HangUp, WithSIGTERMIgnoredTheEndingSignalsKeepTheirDefaults) {
  ScopedDisposition term(SIGTERM, SIG_IGN), hangUp(SIGHUP, SIG_DFL), quit(SIGQUIT, SIG_DFL);
  std::unique_ptr<Renderer> renderer = OpenRenderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(HandlerOf(SIGTERM), SIG_IGN);
  EXPECT_EQ(HandlerOf(SIGHUP), SIG_DFL);
  EXPECT_EQ(HandlerOf(SIGQUIT), SIG_DFL);
  renderer.reset();
}

// A game started with nohup keeps ignoring the hang-up.
TEST(HangUp, ASignalTheProcessWasStartedToIgnoreStaysIgnored) {
  ScopedDisposition term(SIGTERM, SIG_DFL), hangUp(SIGHUP, SIG_IGN);
  std::unique_ptr<Renderer> renderer = OpenRenderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
  ::raise(SIGHUP);
  SDL_PumpEvents();
  EXPECT_FALSE(SDL_HasEvent(SDL_QUIT));
  renderer.reset();
  EXPECT_EQ(HandlerOf(SIGHUP), SIG_IGN);
}

}  // namespace
}  // namespace ulmix::sdlui
