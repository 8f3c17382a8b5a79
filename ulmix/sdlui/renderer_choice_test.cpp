#include "ulmix/sdlui/renderer_choice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "tests/support/scoped_env.h"

namespace ulmix::sdlui {
namespace {

TEST(RendererChoiceTest, OnlyCpuRasterizersCountAsSoftware) {
  struct Case {
    const char* GlRenderer;
    bool Software;
  };
  for (const Case& c : {
           Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
           Case{"llvmpipe (LLVM 11.0.1, 128 bits)", true},
           Case{"Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)", true},
           Case{"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
           Case{"softpipe", true},
           Case{"Gallium 0.4 on softpipe", true},
           Case{"Software Rasterizer", true},
           Case{"Google SwiftShader", true},
           Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
           Case{"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
           Case{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
           // VMware's guest driver: drawn by the host's GPU, although it names LLVM.
           Case{"SVGA3D; build: RELEASE; LLVM;", false},
           // A virtual machine's GPU forwarded to the host's.
           Case{"virgl", false},
           Case{"virgl (AMD Radeon RX 580)", false},
           Case{"", false},
           Case{nullptr, false},
       }) {
    EXPECT_EQ(IsSoftwareRasterizer(c.GlRenderer), c.Software)
        << (c.GlRenderer != nullptr ? c.GlRenderer : "(null)");
  }
}

// (Not on Windows, where SDL's offscreen driver has no OpenGL: it makes it through EGL.)
#if !defined(_WIN32)
// What a window of SDL's offscreen video driver draws with once the choice is made, given
// SDL_RENDER_DRIVER, and how SDL is to back the window's framebuffer; the driver draws its
// OpenGL with Mesa's llvmpipe, a CPU rasterizer, as a machine without a GPU driver does.
// Written to standard error by a process of its own, which ends without the leak check: the
// OpenGL libraries keep memory that SDL's unloading of them leaves unreachable.
[[noreturn]] void ReportTheChoice(std::optional<std::string> renderDriver) {
  hexaloo_testing::ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
  hexaloo_testing::ScopedEnv render("SDL_RENDER_DRIVER", std::move(renderDriver));
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    std::_Exit(1);
  }
  WindowPtr window(SDL_CreateWindow("choice", 0, 0, 64, 48, SDL_WINDOW_HIDDEN));
  constexpr Uint32 kFlags = SDL_RENDERER_ACCELERATED;
  RendererHandle drawing = PreferSoftwareOverSoftwareGl(
      window.get(), OwnRenderer(SDL_CreateRenderer(window.get(), -1, kFlags)), kFlags);
  SDL_RendererInfo info{};
  if (!drawing || SDL_GetRendererInfo(drawing.get(), &info) != 0) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    std::_Exit(1);
  }
  const char* acceleration = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  std::fprintf(stderr, "draws with %s, framebuffer acceleration %s\n", info.name,
               acceleration != nullptr ? acceleration : "unset");
  std::_Exit(0);
}

// On OpenGL drawn by the CPU the window draws with SDL's software renderer, over a
// framebuffer that SDL must not put into an OpenGL texture again; a renderer the player
// names stays, and the framebuffer is left to SDL.
TEST(RendererChoiceDeathTest, SoftwareOpenGlGivesWayToTheSoftwareRendererUnlessOneIsNamed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    std::optional<std::string> RenderDriver;
    const char* Report;
  };
  for (const Case& c : {
           Case{std::nullopt, "draws with software, framebuffer acceleration 0"},
           Case{"opengl", "draws with opengl, framebuffer acceleration unset"},
           Case{"software", "draws with software, framebuffer acceleration unset"},
       }) {
    SCOPED_TRACE(c.RenderDriver.value_or("SDL_RENDER_DRIVER unset"));
    EXPECT_EXIT(ReportTheChoice(c.RenderDriver), testing::ExitedWithCode(0), c.Report);
  }
}
#endif

}  // namespace
}  // namespace ulmix::sdlui
