// Opens a window through the SDL back end as the game does, prints the name of the SDL
// renderer it draws with, and presents teal frames until the window is closed.
#include <SDL.h>

#include <cstdio>

#include "ulmix/color.h"
#include "ulmix/sdlui/renderer.h"

int main() {
  auto made = ulmix::sdlui::Renderer::Create("Renderer probe", 200, 150,
                                             {.X = 40, .Y = 30, .Resizable = true, .VSync = true});
  if (!made) {
    std::fprintf(stderr, "%s\n", made.error().Message.c_str());
    return 1;
  }
  ulmix::sdlui::Renderer& renderer = **made;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer.Native(), &info) != 0) {
    std::fprintf(stderr, "%s\n", SDL_GetError());
    return 1;
  }
  std::printf("%s\n", info.name);
  std::fflush(stdout);
  // Frames keep coming: the first may be presented before the window is mapped.
  for (SDL_Event event{}; event.type != SDL_QUIT;) {
    renderer.Clear(ulmix::Color{0x10, 0x80, 0x90, 0xFF});
    SDL_RenderPresent(renderer.Native());
    if (SDL_WaitEventTimeout(&event, 100) == 0) event.type = SDL_FIRSTEVENT;
  }
  return 0;
}
