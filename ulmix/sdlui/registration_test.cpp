#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "ulmix/sdlui/renderer.h"
#include "ulmix/sdlui/renderer_factory.h"
#include "ulmix/sdlui/sdl_fixture.h"
#include "ulmix/ui/renderer_factory.h"

namespace ulmix::sdlui {
namespace {

// Nothing in this program refers to the registration object; it is linked all the same.
TEST(RegistrationTest, TheBackEndIsTheUiLibrarysFactoryBeforeMainRuns) {
  auto renderer = ui::CreateRenderer("registration", 32, 32, {});
  ASSERT_TRUE(renderer) << renderer.error().Message;
  EXPECT_NE(dynamic_cast<Renderer*>(renderer->get()), nullptr);
  renderer->reset();
}

TEST(RegistrationTest, TheWindowOpensAtTheTruncatedLocation) {
  RendererFactory factory;
  ui::WindowOptions options;
  options.Location = geom::PointF32{-0.7f, 20.2f};
  options.Resizable = true;
  auto renderer = factory.Create("placed", 40, 30, options);
  ASSERT_TRUE(renderer) << renderer.error().Message;
  auto& sdl = dynamic_cast<Renderer&>(**renderer);
  geom::RectangleF32 bounds = sdl.WindowBounds();
  EXPECT_EQ(bounds.Min.X, 0);
  EXPECT_EQ(bounds.Min.Y, 20);
  EXPECT_EQ(bounds.Max.X, 40);
  EXPECT_EQ(bounds.Max.Y, 50);
  EXPECT_TRUE(SDL_GetWindowFlags(sdl.Window()) & SDL_WINDOW_RESIZABLE);
  EXPECT_STREQ(SDL_GetWindowTitle(sdl.Window()), "placed");
  renderer->reset();
}

// (X11 and Wayland only.)
#if !defined(_WIN32)
// SDL takes the window class from the environment while the window opens; afterwards the
// environment is as it was, so programs the game starts (the browser) do not inherit the
// class, and a class the player's environment names stays.
TEST(RegistrationTest, TheWindowClassLeavesTheEnvironmentAsItWas) {
  constexpr const char* kVariable = "SDL_VIDEO_X11_WMCLASS";
  for (const char* before : {static_cast<const char*>(nullptr), "chosen.by.player"}) {
    if (before != nullptr) {
      ::setenv(kVariable, before, 1);
    } else {
      ::unsetenv(kVariable);
    }
    ui::WindowOptions options;
    options.ClassName = "org.hexaloo.Test";
    auto renderer = RendererFactory().Create("classed", 40, 30, options);
    ASSERT_TRUE(renderer) << renderer.error().Message;
    const char* after = std::getenv(kVariable);
    if (before == nullptr) {
      EXPECT_EQ(after, nullptr) << after;
    } else {
      EXPECT_STREQ(after, before);
    }
    renderer->reset();
  }
}
#endif

// Runs in a child process: it uses up SDL's user event types for good.
TEST(RendererCreateDeathTest, AFailureReleasesEverythingAcquiredSoFar) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        while (SDL_RegisterEvents(1) != static_cast<Uint32>(-1)) {
        }
        auto renderer = Renderer::Create("full", 32, 32, {.X = 0, .Y = 0});
        bool refused = !renderer && renderer.error().Message == "couldn't register user event";
        bool released = SDL_WasInit(0) == 0 && TTF_WasInit() == 0;
        std::exit(refused && released ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ulmix::sdlui
