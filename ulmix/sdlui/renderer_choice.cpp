#include "ulmix/sdlui/renderer_choice.h"

#include <array>
#include <cstring>
#include <string_view>

namespace ulmix::sdlui {
namespace {

// Mesa's CPU rasterizers (llvmpipe and softpipe, also behind "Gallium 0.4 on ..." and
// zink's "zink (llvmpipe ...)"; "Software Rasterizer" is its older swrast) and Google's
// SwiftShader, which browsers and emulators ship as their GLES. Hardware names may
// mention LLVM (AMD's, VMware's host-accelerated SVGA3D), so the match is on these names
// alone.
constexpr std::array<std::string_view, 4> kSoftwareRasterizers{
    "llvmpipe", "softpipe", "software rasterizer", "swiftshader"};

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
    if (SDL_strncasecmp(text.data() + at, word.data(), word.size()) == 0) return true;
  }
  return false;
}

bool IsOpenGlFamily(const char* name) {
  for (const char* gl : {"opengl", "opengles2", "opengles"}) {
    if (std::strcmp(name, gl) == 0) return true;
  }
  return false;
}

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetStringFunction = const unsigned char* (*)(unsigned);

// SDL makes an OpenGL renderer's context current when it creates it, so right after that
// glGetString answers for that renderer.
bool RunsOnSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !IsOpenGlFamily(info.name)) return false;
  if (SDL_GL_GetCurrentContext() == nullptr) return false;
  auto glGetString = reinterpret_cast<GlGetStringFunction>(SDL_GL_GetProcAddress("glGetString"));
  if (glGetString == nullptr) return false;
  return IsSoftwareRasterizer(reinterpret_cast<const char*>(glGetString(kGlRenderer)));
}

bool PlayerChoseTheRenderer() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver != nullptr && *driver != '\0';
}

}  // namespace

bool IsSoftwareRasterizer(const char* glRenderer) {
  if (glRenderer == nullptr) return false;
  for (std::string_view name : kSoftwareRasterizers) {
    if (ContainsIgnoringCase(glRenderer, name)) return true;
  }
  return false;
}

RendererHandle PreferSoftwareOverSoftwareGl(SDL_Window* window, RendererHandle chosen,
                                            Uint32 flags) {
  if (!chosen || PlayerChoseTheRenderer() || !RunsOnSoftwareGl(chosen.get())) return chosen;
  // A window has one renderer at a time.
  chosen.reset();
  // Otherwise SDL backs the window's framebuffer with an OpenGL texture, and the software
  // rasterizer would still draw every frame once more.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The software renderer presents without waiting for the display; the main loop paces
  // the frames itself.
  RendererHandle software = OwnRenderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  if (software) return software;
  return OwnRenderer(SDL_CreateRenderer(window, -1, flags));
}

}  // namespace ulmix::sdlui
