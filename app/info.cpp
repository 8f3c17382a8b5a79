#include "app/info.h"

#include <array>
#include <memory>

#include "app/app_context.h"
#include "app/center.h"
#include "app/menu.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/texture.h"
#include "ulmix/ui/textures.h"

namespace app {
namespace {

using ulmix::ui::Context;

constexpr float kLegendRowHeight = 51.2f;
constexpr float kDescriptionGap = 12;

struct LegendEntry {
  const char* Texture;
  const char* Description;
};

constexpr std::array<LegendEntry, 5> kLegendEntries{{
    {"star", "Collect them to complete the level."},
    {"heart", "Gives (back) a life."},
    {"straight-walking-monster", "Monster that walks over a fixed diagonal."},
    {"random-walking-monster", "Monster that walks randomly."},
    {"chasing-monster", "Monster that walks towards you."},
}};

std::shared_ptr<ulmix::ui::StackPanel> NewLegend(Context& ctx) {
  auto legend = std::make_shared<ulmix::ui::StackPanel>();
  for (const LegendEntry& entry : kLegendEntries) {
    legend->AddChild(std::make_shared<InfoLegend>(
        ctx.Textures().ScaledByName(entry.Texture, kIconScale), entry.Description));
  }
  return legend;
}

}  // namespace

const char* const kInfoText =
    "The look of Hexaloo was inspired by isometric artwork in which every cube is drawn as "
    "a hexagon. Its play borrows from the classic arcade games in which a hero hops from "
    "tile to tile while the enemies close in. In the game you "
    "(represented as a gnome) have to collect stars while trying to avoid enemies "
    "(hexagons). Every level has increasing difficulty.";

geom::PointF32 InfoLegend::DesiredSize(Context&, geom::PointF32) {
  return geom::PointF32{geom::NaN32(), kLegendRowHeight};
}

void InfoLegend::Render(Context& ctx) {
  const float h = Icon != nullptr ? static_cast<float>(Icon->Height()) : 0;
  const float x0 = bounds_.Min.X + 0.3f * bounds_.Dx();
  const float top = bounds_.Min.Y;
  if (Icon != nullptr) {
    ctx.Renderer().DrawTexturePointOptions(*Icon, geom::PointF32{x0 - h, top},
                                           ulmix::ui::DrawOptions{kIconFrame, {}});
  }
  ulmix::ui::Font* font = ctx.Fonts().Font("score");
  if (font == nullptr) return;
  const float f = font->Height();
  ctx.Renderer().Text(*font, geom::PointF32{x0 + kDescriptionGap, top + 0.5f * (h - f)},
                      ctx.Style().Palette.Text, Description);
}

bool Info::Handle(Context& ctx, const ulmix::ui::Event& event) {
  if (const auto* key = dynamic_cast<const ulmix::ui::KeyDownEvent*>(&event);
      key != nullptr && (key->Key == ulmix::ui::Key::Escape || key->Key == ulmix::ui::Key::Enter)) {
    app_.ShowMainMenu(ctx);
  }
  return HandleNotify(ctx, event, *this);
}

ulmix::ui::ControlPtr NewInfo(AppContext& app, Context& ctx) {
  auto column = std::make_shared<Info>(app);
  column->AddChild(LabelOpts("HEXALOO", "title", ulmix::ui::HorizontalAlignment::Center));
  column->AddChild(Label("", "score"));
  column->AddChild(ParagraphOpts(kInfoText, "score", ulmix::ui::HorizontalAlignment::Center));
  column->AddChild(Label("", "score"));
  column->AddChild(NewLegend(ctx));
  return std::make_shared<Center>(column);
}

}  // namespace app
