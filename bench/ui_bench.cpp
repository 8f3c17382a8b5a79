// One frame of layout and drawing of a screen-sized tree of 60 controls (stack panels,
// labels and paragraphs) against the recording renderer, every control of it visible.
// Goal: under 20 microseconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "geom/rectangle.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/label.h"
#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/paragraph.h"
#include "ulmix/ui/stack_panel.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/testing/recording_renderer.h"

namespace {

using namespace ulmix::ui;

// 1 root panel, 5 title labels and 6 sections of 1 panel, 4 labels and 4 paragraphs: 60.
std::shared_ptr<StackPanel> BuildScreen() {
  return BuildStackPanel([](StackPanel& root) {
    for (int i = 0; i < 5; ++i) {
      root.AddChild(BuildLabel([i](Label& l) {
        l.Text = "Title line " + std::to_string(i);
        l.TextAlignment = HorizontalAlignment::Center;
        l.DropShadow = ulmix::Color{0, 0, 0, 255};
      }));
    }
    // Labels and paragraphs alternate within a section, four pairs in each, so single-line and
    // wrapped text are laid out in turn.
    for (int s = 0; s < 6; ++s) {
      root.AddChild(BuildStackPanel([s](StackPanel& section) {
        for (int i = 0; i < 4; ++i) {
          // Captures `i` by reference, which holds only as long as the callback runs before the
          // loop moves on.
          section.AddChild(BuildLabel([&](Label& l) {
            l.Text = "Section " + std::to_string(s) + " entry with a rather long name " +
                     std::to_string(i);
            l.TextOverflow = TextOverflow::Ellipsis;
          }));
          section.AddChild(BuildParagraph([](Paragraph& p) {
            p.Text =
                "A paragraph of several words that wraps at spaces to the width of its panel.\n"
                "And a second line after an explicit break.";
          }));
        }
      }));
    }
  });
}

void BM_ArrangeAndRenderScreen(benchmark::State& state) {
  testing::RecordingRenderer renderer;
  // Fixed glyph metrics, set before the font is made and the first layout runs, keep the work the
  // same from run to run.
  renderer.SetGlyphMetrics(6, 10);
  Style style = DefaultStyle();
  style.Dimensions.TextPadding = 2;
  auto screen = BuildScreen();
  auto ctx = std::make_unique<LoopContext>(renderer, style, screen);
  // The font must exist before the first Arrange, which measures text; without it the benchmark
  // ends here with an error instead of timing an incomplete screen.
  if (!ctx->Fonts().CreateFontPath("default", "fonts/default.ttf", 12)) {
    state.SkipWithError("no font");
    return;
  }
  const geom::RectangleF32 window = geom::RectF32(0, 0, 1920, 1080);
  for (auto _ : state) {
    // The recorder would otherwise gather the calls of every iteration, growing through the run.
    renderer.ClearCalls();
    // Arrange comes first: Render is given no rectangle and relies on the places set here.
    screen->Arrange(*ctx, window, {0, 0}, nullptr);
    screen->Render(*ctx);
    benchmark::DoNotOptimize(renderer.Calls().data());
  }
  // Counts the calls of the last frame alone, as each iteration clears those before it.
  state.counters["draw_calls"] = static_cast<double>(renderer.Calls().size());
}
BENCHMARK(BM_ArrangeAndRenderScreen);

}  // namespace
