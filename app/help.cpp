#include "app/help.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "app/app_context.h"
#include "app/text_scale.h"
#include "game/direction.h"
#include "game/level.h"
#include "game/signs.h"
#include "game/tile_art.h"
#include "ulmix/color.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/texture.h"
#include "ulmix/ui/textures.h"

namespace app {
namespace {

using ulmix::ui::Context;
using ulmix::ui::Font;
using ulmix::ui::HorizontalAlignment;
using ulmix::ui::Texture;

// The tiles of its pictures at the text scale 1, and the arrows' length in tiles.
constexpr float kTileSide = 48;
constexpr float kArrowShare = 0.8f;
// The pictures stand around this share of the window's width, the table from this one.
constexpr float kPictureShare = 0.27f;
constexpr float kTableShare = 0.52f;
// Fonts come in whole points: a page made smaller by its overflow may still be a little too
// large, so a few more tries, each aiming lower.
constexpr int kFitTries = 6;
constexpr float kAimBelow = 0.98f;
constexpr auto kArtSide = static_cast<float>(game::kTileImageSize);
constexpr ulmix::Color kLetter = ulmix::ColorConstant("#1A1A1A");

std::string Points(std::int64_t points) {
  return (points > 0 ? "+" : "") + std::to_string(points) +
         (std::abs(points) == 1 ? " point" : " points");
}

// A tile of a picture: where its cube (or hole) is drawn, and which it is.
struct PictureTile {
  geom::PointF32 Origin;
  bool Hole = false;
};

// One frame of the help, laid out for the window: at the window's text scale, or smaller
// still where it would not fit the window whole.
class Page {
 public:
  Page(Context& ctx, geom::RectangleF32 bounds)
      : ctx_(ctx), bounds_(bounds), text_(ctx.Style().Palette.Text) {
    float scale = WindowTextScale(bounds.Dx(), bounds.Dy());
    for (int tries = 0; tries < kFitTries; ++tries) {
      SetScale(scale);
      const float over = Overflow();
      if (!(over > 1)) break;
      scale *= kAimBelow / over;
    }
  }

  void Draw() {
    constexpr ulmix::Color kVeil = ulmix::ColorConstant("#000000D8");
    ctx_.Renderer().FillRectangle(bounds_, kVeil);
    if (!(bounds_.Dx() > 0 && bounds_.Dy() > 0)) return;
    float top = Top();
    top = Centred(title_, CentreX(0.5f), top, std::string(kHelpTitle), text_);
    top += 0.5f * Height(body_);
    const float afterSteps = Caption(kHelpSteps, Steps(top));
    Caption(kHelpHoles, Holes(afterSteps + Height(body_)));
    Table(top);
    Centred(body_, CentreX(0.5f), FooterTop(), std::string(kHelpClose),
            ctx_.Style().Palette.Secondary);
  }

 private:
  void SetScale(float scale) {
    side_ = std::max(4.0f, std::floor(kTileSide * scale));
    colPitch_ = std::round(0.8660254f * side_);
    rowPitch_ = std::round(0.75f * side_);
    title_ = ctx_.Fonts().Scaled("default", scale);
    body_ = ctx_.Fonts().Scaled("score", scale);
    table_ = ctx_.Fonts().Scaled("scores", scale);
  }

  float Margin() const { return 0.04f * bounds_.Dy(); }
  float Top() const { return bounds_.Min.Y + Margin(); }
  float FooterTop() const { return bounds_.Max.Y - Margin() - Height(body_); }

  // How many times too large for the window the page is: at most 1 where the columns end
  // above the closing line and within the window's sides, the pictures' captions clear of
  // the table.
  float Overflow() const {
    const float body = Height(body_);
    const float content = Height(title_) + 0.5f * body;
    // The steps' picture, its caption, a line, the holes' picture and its caption.
    const float pictures =
        4 * rowPitch_ + 0.2f * side_ + side_ + 2.3f * body + body + rowPitch_ + side_ + 2.3f * body;
    const float table = Height(table_) * static_cast<float>(HelpLines().size());
    const float room = FooterTop() - body - (Top() + content);
    float over = (std::max(pictures, table)) / std::max(room, 1.0f);
    float caption = 0;
    for (std::string_view line : kHelpSteps) caption = std::max(caption, Width(body_, line));
    for (std::string_view line : kHelpHoles) caption = std::max(caption, Width(body_, line));
    over = std::max(over, caption / (2 * (CentreX(kTableShare) - PictureX()) - body));
    return std::max(over, TableWidth() / (bounds_.Max.X - CentreX(kTableShare)));
  }
  static float Width(Font* font, std::string_view text) {
    return font != nullptr ? font->WidthOf(std::string(text)) : 0;
  }
  // The table's icon column, gap, widest key, two gaps and widest meaning.
  float TableWidth() const {
    if (table_ == nullptr) return 0;
    float keys = 0, meanings = 0;
    for (const HelpLine& l : HelpLines()) {
      keys = std::max(keys, Width(table_, l.Key));
      meanings = std::max(meanings, Width(table_, l.Meaning));
    }
    return 2.5f * table_->Height() + keys + meanings;
  }

 private:
  static float Height(Font* font) { return font != nullptr ? font->Height() : 0; }
  float CentreX(float share) const { return bounds_.Min.X + share * bounds_.Dx(); }
  // The left column's middle: the pictures and their captions.
  float PictureX() const { return CentreX(kPictureShare); }

  // Draws `line` centred on x with its top at y; the y below it.
  float Centred(Font* font, float x, float y, const std::string& line, ulmix::Color colour) {
    if (font == nullptr) return y;
    ctx_.Renderer().TextAlign(*font, {x, y}, colour, line, HorizontalAlignment::Center);
    return y + font->Height();
  }

  template <std::size_t N>
  float Caption(const std::string_view (&lines)[N], float top) {
    top += 0.3f * Height(body_);
    for (std::string_view line : lines)
      top = Centred(body_, PictureX(), top, std::string(line), text_);
    return top;
  }

  geom::PointF32 Centre(const PictureTile& tile) const {
    return tile.Origin + geom::PointF32{0.5f * side_, 0.5f * side_};
  }
  // The origin of the tile `steps` steps `d` away from `from`, as the field lies.
  PictureTile Beside(const PictureTile& from, game::Direction d, float steps, bool hole) const {
    const geom::PointF way = game::StepVector(d);
    return {from.Origin + geom::PointF32{steps * (way.X > 0 ? 0.5f : -0.5f) * colPitch_,
                                         steps * (way.Y > 0 ? rowPitch_ : -rowPitch_)},
            hole};
  }

  void DrawTile(const PictureTile& tile) {
    const std::string name = std::string("cube_") + kTileColour + (tile.Hole ? "_inversed" : "");
    if (Texture* cube = ctx_.Textures().ScaledByName(name, side_ / kArtSide)) {
      ctx_.Renderer().DrawTexturePoint(*cube, tile.Origin);
    }
  }
  // The arrow of a step, kArrowShare of a tile long, halfway between two tiles' middles.
  void Arrow(const PictureTile& from, const PictureTile& to, game::Direction d) {
    Texture* arrow =
        ctx_.Textures().ScaledByName(game::ArrowName(d), kArrowShare * side_ / kArtSide);
    if (arrow == nullptr) return;
    const geom::PointF32 a = Centre(from), b = Centre(to);
    ctx_.Renderer().DrawTexturePoint(
        *arrow, {std::round(0.5f * (a.X + b.X) - 0.5f * static_cast<float>(arrow->Width())),
                 std::round(0.5f * (a.Y + b.Y) - 0.5f * static_cast<float>(arrow->Height()))});
  }

  // The gnome on a tile, and two steps away in each direction a tile with the key of the
  // step on it; the arrows of the steps between. The bottom of the picture.
  float Steps(float top) {
    const PictureTile middle{
        {std::round(PictureX() - 0.5f * side_), top + 2 * rowPitch_ + 0.2f * side_}, false};
    struct Step {
      game::Direction D;
      const char* Key;
    };
    const Step steps[] = {{game::kDirectionUpLeft, "W"},
                          {game::kDirectionUpRight, "D"},
                          {game::kDirectionDownLeft, "A"},
                          {game::kDirectionDownRight, "S"}};
    // Rows from the top down, as the field is drawn.
    for (const Step& step : steps) {
      if (step.D == game::kDirectionDownLeft) {
        DrawTile(middle);
        Gnome(middle);
      }
      DrawTile(Beside(middle, step.D, 2, false));
    }
    for (const Step& step : steps) {
      const PictureTile far = Beside(middle, step.D, 2, false);
      Arrow(middle, far, step.D);
      const geom::PointF32 key = Centre(far) + geom::PointF32{0, -0.25f * side_};
      Centred(body_, key.X, key.Y - 0.5f * Height(body_), step.Key, kLetter);
    }
    return middle.Origin.Y + 2 * rowPitch_ + side_;
  }

  // The gnome as the level stands it on a cube, centred on it to the whole pixel.
  void Gnome(const PictureTile& on) {
    Texture* gnome = ctx_.Textures().ScaledByName("dwarf", 0.6f * side_ / kArtSide);
    if (gnome == nullptr) return;
    const int halfWidth = gnome->Width() / 2;
    ctx_.Renderer().DrawTexturePoint(
        *gnome, on.Origin + geom::PointF32{0.5f * side_ - static_cast<float>(halfWidth),
                                           0.25f * side_ - static_cast<float>(gnome->Height())});
  }

  // Two pairs side by side: a cube with the hole a step up from it and the arrow up into it;
  // a hole with the cube a step down from it and the arrow down out of it. The bottom of
  // the picture.
  float Holes(float top) {
    const float x = PictureX() - 0.5f * side_;
    const PictureTile into{{std::round(x - 1.5f * colPitch_), top + rowPitch_}, false};
    const PictureTile intoHole = Beside(into, game::kDirectionUpRight, 1, true);
    const PictureTile outOf{{std::round(x + 0.5f * colPitch_), top}, true};
    const PictureTile ontoCube = Beside(outOf, game::kDirectionDownRight, 1, false);
    // The upper tiles first: the lower ones stand in front of them.
    for (const PictureTile& tile : {intoHole, outOf, into, ontoCube}) DrawTile(tile);
    Arrow(into, intoHole, game::kDirectionUpRight);
    Arrow(outOf, ontoCube, game::kDirectionDownRight);
    return into.Origin.Y + side_;
  }

  // The table: icons, then keys in the primary colour, then what they do, each column as
  // wide as its widest entry.
  void Table(float top) {
    if (table_ == nullptr) return;
    const float line = table_->Height();
    const float gap = 0.5f * line;
    float keys = 0;
    for (const HelpLine& l : HelpLines()) keys = std::max(keys, table_->WidthOf(l.Key));
    const float iconX = CentreX(kTableShare);
    const float keyX = iconX + line + gap;
    const float meaningX = keyX + keys + 2 * gap;
    const ulmix::Color primary = ctx_.Style().Palette.Primary;
    for (const HelpLine& l : HelpLines()) {
      if (!l.Icon.empty()) Icon(l.Icon, {iconX, top}, line);
      if (!l.Key.empty()) ctx_.Renderer().Text(*table_, {keyX, top}, primary, l.Key);
      if (!l.Meaning.empty()) ctx_.Renderer().Text(*table_, {meaningX, top}, text_, l.Meaning);
      top += line;
    }
  }

  // The first frame of an animation strip, `side` pixels square.
  void Icon(const std::string& strip, geom::PointF32 at, float side) {
    Texture* icon = ctx_.Textures().ScaledByName(strip, side / kArtSide);
    if (icon == nullptr) return;
    const auto frame = static_cast<float>(icon->Height());
    ctx_.Renderer().DrawTexturePointOptions(
        *icon, at, ulmix::ui::DrawOptions{geom::RectF32(0, 0, frame, frame), {}});
  }

  Context& ctx_;
  geom::RectangleF32 bounds_;
  ulmix::Color text_;
  float side_ = 0;
  float colPitch_ = 0;
  float rowPitch_ = 0;
  Font* title_ = nullptr;
  Font* body_ = nullptr;
  Font* table_ = nullptr;
};

}  // namespace

const std::vector<HelpLine>& HelpLines() {
  static const std::vector<HelpLine> kLines = {
      {"star", Points(game::kStarScore), "star"},
      {"heart", Points(game::kHeartScore) + " and a life", "heart"},
      {"step", Points(-game::kStepCost)},
      {"into a monster", Points(-game::kMonsterPenalty) + " and a life", "chasing-monster"},
      {"caught by a monster", "a life"},
      {},
      {"P", "pause and go on"},
      {"M", "sound off and on"},
      {"- +", "volume"},
      {"K", "marks on the monsters"},
      {"F11", "window or fullscreen"},
      {"F3", "debug display"},
      {"Escape", "main menu"},
      {"F1 H", "this help"},
      {},
      {"pad", "d-pad and stick step"},
      {"A B", "Enter and Escape"},
      {"Start", "P"},
  };
  return kLines;
}

bool HelpOverlay::Handle(Context& ctx, const ulmix::ui::Event& event) {
  const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event);
  const bool click = std::holds_alternative<ulmix::ui::MouseButtonDownEvent>(event);
  if (key == nullptr && !click) return false;
  // A key already held when the help came keeps repeating: it must not close it at once.
  if (click || !key->Repeat) {
    ctx.Overlays().Hide(std::string(kHelpOverlayName));
    // The screen under it may be waiting to go on: a level held still asks for no refresh.
    ctx.Animate();
  }
  return true;
}

void HelpOverlay::Render(Context& ctx) {
  Page(ctx, bounds_).Draw();
}

}  // namespace app
