// Font files as the resources folder may hold them, opened by SDL2_ttf at the sizes the
// game uses, measured through the back end's font and drawn the way text is drawn.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/fuzz_check.h"
#include "ulmix/files.h"
#include "ulmix/sdlui/font.h"

namespace {

constexpr int kSizes[] = {12, 48};
const std::string kTexts[] = {"Hexaloo", "Score: 125  \xe2\x99\xa5 3", ""};

void MeasureAndDraw(const ulmix::sdlui::Font& font) {
  // A broken font may well report odd metrics (a negative height, say); what matters is
  // that asking for them is safe and that every measure agrees, the first as the later.
  font.Height();
  for (const std::string& text : kTexts) {
    geom::RectangleF32 box = font.Measure(text);
    FUZZ_CHECK(font.WidthOf(text) == box.Dx());
    if (text.empty()) continue;
    // Only a crash or a drawing of another width counts here; a refused text is as good
    // an answer as a drawn one.
    auto drawn = font.Render(text, SDL_Color{255, 255, 255, 255});
    if (drawn) FUZZ_CHECK(static_cast<float>((*drawn)->w) == box.Dx());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The game does not read a larger resource at all.
  if (size > ulmix::kMaxResourceBytes) return 0;
  // Opened as the renderer opens a font file.
  auto bytes = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
  for (int points : kSizes) {
    auto font = ulmix::sdlui::Font::Open(bytes, points);
    if (!font) return 0;
    MeasureAndDraw(**font);
  }
  return 0;
}
