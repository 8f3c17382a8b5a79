#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "tests/e2e/game_session.h"
#include "ulmix/color.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

struct Choice {
  std::optional<std::string> RenderDriver;  // SDL_RENDER_DRIVER; none: unset
  const char* DrawsWith;                    // the SDL renderer the window gets
};

void PrintTo(const Choice& choice, std::ostream* out) {
  *out << "SDL_RENDER_DRIVER " << choice.RenderDriver.value_or("unset");
}

// Xvfb's OpenGL is Mesa's llvmpipe, a CPU rasterizer, as for a player without a GPU
// driver: the window draws with SDL's software renderer unless the player names one.
class RendererChoice : public GameSession, public testing::WithParamInterface<Choice> {};

TEST_P(RendererChoice, TheWindowShowsWhatItsRendererDraws) {
  ASSERT_NO_FATAL_FAILURE(StartDesktop(640, 480));
  Command probe;
  probe.Argv = {RENDERER_PROBE_PATH};
  probe.Env = scratch_.Env(DisplayEnv());
  probe.Env.Unset("SDL_RENDER_DRIVER");
  if (GetParam().RenderDriver) probe.Env.Set("SDL_RENDER_DRIVER", *GetParam().RenderDriver);
  ASSERT_NO_FATAL_FAILURE(StartGame(probe, "Renderer probe"));

  // The window's framebuffer works also on a window that had an OpenGL renderer before.
  auto shown = desktop_->WaitForColor(140, 105, ulmix::Color{0x10, 0x80, 0x90, 0xFF}, 20s);
  EXPECT_TRUE(shown.has_value()) << shown.error().Message;
  EXPECT_EQ(game_->Stdout(), std::string(GetParam().DrawsWith) + "\n") << game_->Stderr();
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

INSTANTIATE_TEST_SUITE_P(Drivers, RendererChoice,
                         testing::Values(Choice{std::nullopt, "software"},
                                         Choice{"opengl", "opengl"},
                                         Choice{"software", "software"}),
                         [](const testing::TestParamInfo<Choice>& asked) {
                           return asked.param.RenderDriver.value_or("Unset");
                         });

}  // namespace
}  // namespace e2e
