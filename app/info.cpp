/*
 * Builds the information screen, a column of title, text, legend and closing line, and keeps its
 * legend in step with the window. Each legend row is held twice, as a child of the legend's panel
 * and in Info's own list, through which Info hands the rows their scale and mark setting and asks
 * how wide they must be. A row measures and draws itself from its Scale, so that has to be set
 * before either. Escape or Enter leads back to the main menu.
 */
#include "app/info.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/app_context.h"
#include "app/menu.h"
#include "game/direction.h"
#include "game/monster.h"
#include "game/signs.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/texture.h"
#include "ulmix/ui/textures.h"

namespace app {
namespace {

using ulmix::ui::Context;

// Lengths at a scale of 1; five rows take 256 in height, and 512 at a scale of 2.
constexpr float kLegendRowHeight = 51.2f;
constexpr float kDescriptionGap = 12;

struct LegendEntry {
  const char* Texture;
  const char* Description;
  std::optional<game::MonsterType> Kind = std::nullopt;
};

// The rows appear in this order. The count is written out, so it changes with the entries.
constexpr std::array<LegendEntry, 5> kLegendEntries{{
    {"star", "Collect them to complete the level."},
    {"heart", "Gives (back) a life."},
    {"straight-walking-monster", "Monster that walks over a fixed diagonal.",
     game::MonsterType::StraightWalking},
    {"random-walking-monster", "Monster that walks randomly.", game::MonsterType::RandomWalking},
    {"chasing-monster", "Monster that walks towards you.", game::MonsterType::Chasing},
}};

// The chaser's chevron points at its description, as it would at the gnome.
std::string MarkOf(const LegendEntry& entry) {
  // The empty name tells the row to draw no mark, as for the star and the heart.
  if (!entry.Kind) return {};
  return game::MarkName(*entry.Kind, game::kDirectionDownRight, {1, 0});
}

// A row's description starts at this share of its width.
constexpr float kIconEnd = 0.3f;
// Shared by Render and NeededWidth, so that the width is measured in the font that is drawn.
constexpr const char* kDescriptionFont = "score";

std::shared_ptr<ulmix::ui::StackPanel> Legend(Info& info) {
  auto legend = std::make_shared<ulmix::ui::StackPanel>();
  for (const LegendEntry& entry : kLegendEntries) {
    auto row = std::make_shared<InfoLegend>(entry.Texture, entry.Description, MarkOf(entry));
    // Info takes its copy first, because the move below leaves this pointer empty.
    info.AddLegendRow(row);
    legend->AddChild(std::move(row));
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

// Only the height is given here; Info::Overflow gets the width from NeededWidth.
geom::PointF32 InfoLegend::DesiredSize(Context&, geom::PointF32) {
  return geom::PointF32{geom::NaN32(), kLegendRowHeight * Scale};
}

// The icon ends at 30 percent of the row and the text starts a gap after it. In a row 1000 wide
// from 0, at scale 1 with an icon 50 high, the icon runs from 250 to 300 and the text starts at
// 312.
void InfoLegend::Render(Context& ctx) {
  ulmix::ui::Texture* icon = ctx.Textures().ScaledByName(Icon, kIconScale * Scale);
  const float h = icon != nullptr ? static_cast<float>(icon->Height()) : 0;
  const float x0 = bounds_.Min.X + kIconEnd * bounds_.Dx();
  const float top = bounds_.Min.Y;
  if (icon != nullptr) {
    const geom::RectangleF32 frame{kIconFrame.Min,
                                   {kIconFrame.Max.X * Scale, kIconFrame.Max.Y * Scale}};
    ctx.Renderer().DrawTexturePointOptions(*icon, geom::PointF32{x0 - h, top},
                                           ulmix::ui::DrawOptions{frame, {}});
  }
  // Drawn after the icon and from the same corner, so it lies on top.
  if (ulmix::ui::Texture* mark = ShowMark && !Mark.empty()
                                     ? ctx.Textures().ScaledByName(Mark, kIconScale * Scale)
                                     : nullptr) {
    ctx.Renderer().DrawTexturePoint(*mark, geom::PointF32{x0 - h, top});
  }
  ulmix::ui::Font* font = ctx.Fonts().Scaled(kDescriptionFont, Scale);
  if (font == nullptr) return;
  const float f = font->Height();
  ctx.Renderer().Text(*font, geom::PointF32{x0 + kDescriptionGap * Scale, top + 0.5f * (h - f)},
                      ctx.Style().Palette.Text, Description);
}

Info::Info(AppContext& app) : app_(app) {
  const auto text = [this](std::shared_ptr<ulmix::ui::Label> label) {
    // Registered for scaling before the move gives the label away; the legend is scaled through
    // ScaleOthers instead.
    ScaleText(label);
    AddChild(std::move(label));
  };
  text(LabelOpts("HEXALOO", "title", ulmix::ui::HorizontalAlignment::Center));
  text(Label("", kDescriptionFont));
  text(ParagraphOpts(kInfoText, kDescriptionFont, ulmix::ui::HorizontalAlignment::Center));
  text(Label("", kDescriptionFont));
  AddChild(Legend(*this));
  text(LabelOpts(kInfoHelpLine, kDescriptionFont, ulmix::ui::HorizontalAlignment::Center));
}

float InfoLegend::NeededWidth(Context& ctx) const {
  ulmix::ui::Font* font = ctx.Fonts().Scaled(kDescriptionFont, Scale);
  const float text = font != nullptr ? font->WidthOf(Description) : 0;
  return (kDescriptionGap * Scale + text) / (1 - kIconEnd);
}

void Info::AddLegendRow(std::shared_ptr<InfoLegend> row) {
  rows_.push_back(std::move(row));
}

void Info::ScaleOthers(float scale) {
  for (const auto& row : rows_) row->Scale = scale;
}

float Info::Overflow(Context& ctx, geom::PointF32 size, geom::PointF32 desired) {
  float over = ScaledColumn::Overflow(ctx, size, desired);
  // A row needing 1200 in a width of 1000 gives 1.2; the part that overflows most decides.
  for (const auto& row : rows_) over = std::max(over, row->NeededWidth(ctx) / size.X);
  return over;
}

void Info::Render(Context& ctx) {
  // Copied every frame before the rows are drawn, so a changed setting shows at the next frame.
  for (const auto& row : rows_) row->ShowMark = app_.Markers;
  ScaledColumn::Render(ctx);
}

bool Info::Handle(Context& ctx, const ulmix::ui::Event& event) {
  if (const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event);
      key != nullptr && (key->Key == ulmix::ui::Key::Escape || key->Key == ulmix::ui::Key::Enter)) {
    app_.ShowMainMenu(ctx);
  }
  // Reached even after the menu was shown, so this screen must outlive that call.
  return HandleNotify(ctx, event, *this);
}

}  // namespace app
