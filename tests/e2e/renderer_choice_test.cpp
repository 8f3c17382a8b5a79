#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "tests/e2e/x11.h"
#include "tests/e2e/xvfb.h"
#include "tests/support/scoped_env.h"
#include "ulmix/color.h"
#include "ulmix/sdlui/renderer.h"

namespace e2e {
namespace {

using hexaloo_testing::ScopedEnv;
using namespace std::chrono_literals;

struct Choice {
  std::optional<std::string> renderDriver;  // SDL_RENDER_DRIVER; none: unset
  const char* drawsWith;                    // the SDL renderer the window gets
};

void PrintTo(const Choice& choice, std::ostream* out) {
  *out << "SDL_RENDER_DRIVER " << choice.renderDriver.value_or("unset");
}

// Xvfb's OpenGL is Mesa's llvmpipe, a CPU rasterizer, as for a player without a GPU
// driver: the window draws with SDL's software renderer unless the player names one.
class RendererChoice : public testing::TestWithParam<Choice> {};

constexpr int kLeft = 40, kTop = 30;
constexpr ulmix::Color kTeal{0x10, 0x80, 0x90, 0xFF};

TEST_P(RendererChoice, TheWindowShowsWhatItsRendererDraws) {
  auto xvfb = XvfbSession::Start(640, 480);
  ASSERT_TRUE(xvfb.has_value()) << xvfb.error().message;
  ScopedEnv display("DISPLAY", (*xvfb)->Display());
  ScopedEnv video("SDL_VIDEODRIVER", "x11");
  ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  ScopedEnv driver("SDL_RENDER_DRIVER", GetParam().renderDriver);

  auto made = ulmix::sdlui::NewRenderer("choice", 200, 150, kLeft, kTop, true, true);
  ASSERT_TRUE(made.has_value()) << made.error().message;
  std::unique_ptr<ulmix::sdlui::Renderer> renderer = std::move(*made);
  SDL_RendererInfo info;
  ASSERT_EQ(SDL_GetRendererInfo(renderer->Native(), &info), 0) << SDL_GetError();
  EXPECT_STREQ(info.name, GetParam().drawsWith);

  // The window's framebuffer works on a window that had an OpenGL renderer before. Frames
  // are presented until the screen shows one: the first may come before the window is
  // mapped.
  Desktop desktop(**xvfb);
  std::optional<ulmix::Color> seen;
  for (const auto deadline = std::chrono::steady_clock::now() + 20s;
       seen != kTeal && std::chrono::steady_clock::now() < deadline;) {
    renderer->Clear(kTeal);
    SDL_RenderPresent(renderer->Native());
    SDL_PumpEvents();
    auto shot = desktop.ScreenArea(kLeft + 100, kTop + 75, 1, 1);
    ASSERT_TRUE(shot.has_value()) << shot.error().message;
    seen = shot->ColorAt(0, 0);
    if (seen != kTeal) std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(seen, kTeal);
  EXPECT_TRUE(renderer->Destroy());
}

INSTANTIATE_TEST_SUITE_P(Drivers, RendererChoice,
                         testing::Values(Choice{std::nullopt, "software"},
                                         Choice{"opengl", "opengl"},
                                         Choice{"software", "software"}),
                         [](const testing::TestParamInfo<Choice>& asked) {
                           return asked.param.renderDriver.value_or("Unset");
                         });

}  // namespace
}  // namespace e2e
