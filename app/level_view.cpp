#include "app/level_view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_context.h"
#include "app/field_picture.h"
#include "app/level_controller.h"
#include "app/level_effects.h"
#include "app/level_layout.h"
#include "app/text_scale.h"
#include "game/animated_texture.h"
#include "game/direction.h"
#include "game/signs.h"
#include "game/tile_art.h"
#include "ulmix/color.h"
#include "ulmix/log.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/textures.h"

namespace app {
namespace {

using ulmix::ui::Font;
using ulmix::ui::Renderer;
using ulmix::ui::Texture;

constexpr int kStripFrames = 20;
// The sprites and the gnome are drawn smaller than the tiles they stand on.
constexpr float kSpriteScale = 0.4f;
constexpr float kGnomeScale = 0.6f;
constexpr float kCopyColumns = 4;
// The tile art's side, which the gnome's picture is drawn against.
constexpr auto kArtSide = static_cast<float>(game::kTileImageSize);
// How far a refused gnome leans, and how far gained points rise, in tile sides.
constexpr float kLean = 0.08f;
constexpr float kRise = 0.5f;
// Gained points start this far right of and above their tile's anchor, clear of the gnome.
constexpr float kGainBeside = 0.5f;
// Under the points, a pixel lower and to the right, so that they read over any tile.
constexpr ulmix::Color kGainShade = ulmix::ColorConstant("#000000");

// How tall the gnome stands, in tile sides; 0 without its picture.
float GnomeHeight(const ulmix::ui::Textures& textures) {
  const Texture* gnome = textures.Texture("dwarf");
  return gnome == nullptr ? 0 : kGnomeScale * static_cast<float>(gnome->Height()) / kArtSide;
}

std::optional<game::AnimatedTexture> Strip(ulmix::ui::Textures& textures, const std::string& name,
                                           float scale) {
  Texture* texture = textures.ScaledByName(name, kSpriteScale * scale);
  if (texture == nullptr) return std::nullopt;
  return game::AnimatedTexture::EqualFrames(*texture, kStripFrames);
}

// The whole pixels a drawing of w x h at `topLeft` covers, one more on every side.
geom::RectangleF32 PixelsAround(geom::PointF32 topLeft, float w, float h) {
  const float x = std::floor(topLeft.X) - 1;
  const float y = std::floor(topLeft.Y) - 1;
  return geom::RectF32(x, y, x + std::ceil(w) + 2, y + std::ceil(h) + 2);
}

// The way from one tile's origin to another's on the screen.
geom::PointF32 Between(const LevelLayout& layout, geom::Point from, geom::Point to) {
  return layout.TileOrigin(to) - layout.TileOrigin(from);
}

// An ended or paused level shows the veil over the whole window.
bool Veiled(const LevelController& level) {
  return !level.IsPlaying() || level.IsPaused();
}

// The digits of the debug display, from the font "small". The font is registered at
// start-up, so a failure is a broken installation and ends the program.
game::BitmapFont DigitsFont(ulmix::ui::Context& ctx) {
  ulmix::ui::Font* small = ctx.Fonts().Font("small");
  if (small == nullptr) ulmix::Fatal("no font with name 'small'");
  auto font = game::BitmapFont::Create(ctx.Renderer(), *small, U"0123456789");
  if (!font) ulmix::Fatal(font.error().Message);
  return std::move(*font);
}

}  // namespace

// Everything one frame draws with, scaled for its layout.
struct LevelView::Frame {
  ulmix::ui::Context& Ctx;
  const LevelController& Level;
  LevelView& View;
  LevelLayout Layout;
  game::CubeTexture Cubes;
  Texture* Gnome = nullptr;
  std::optional<game::AnimatedTexture> Star;
  std::optional<game::AnimatedTexture> Heart;
  std::map<game::MonsterType, game::AnimatedTexture> Monsters;
  // The side of a star frame; every sprite stands on its tile by it.
  float SpriteSide = 0;
  Font* ScoreFont = nullptr;
  Font* TitleFont = nullptr;
  Font* TableFont = nullptr;
  ulmix::Color Text;
  ulmix::Color Background;
  // The level's time; its effects show only while it is played.
  Moment Now;
  bool Effects = false;

  // The cube texture's size, asked for once.
  int CubeWidth = 0;
  int CubeHeight = 0;
  // A tile in drawing order with the pixels its drawing may touch, a pixel wider on every
  // side: the cube's (or hole's), and those a star or heart on it covers, whether or not
  // it holds one (none without the star's strip).
  struct PlacedTile {
    geom::Point P;
    const game::Tile* Tile;
    geom::RectangleF32 Cube;
    std::optional<geom::RectangleF32> Sprite;
  };
  std::vector<PlacedTile> Placed;

  Frame(ulmix::ui::Context& context, const LevelController& controller, LevelView& view);

  ulmix::ui::Renderer& Renderer() { return Ctx.Renderer(); }
  geom::PointF32 Anchor(geom::Point p, const game::Tile& tile) const {
    return Layout.TileAnchor(p, tile.Hole, CubeWidth, CubeHeight);
  }
  void Place();
  // The sprite's frame at `p` on `tile`; the whole pixels it may cover, one more on every
  // side (none when there is no clock for it).
  std::optional<geom::RectangleF32> Sprite(const game::AnimatedTexture& texture,
                                           const std::string& clocks, geom::Point p,
                                           const game::Tile& tile);
  // The frame the sprite clocks `clocks` show at `p`, -1 when there are none.
  int FrameOf(const std::string& clocks, geom::Point p) const;

  // Every tile anew, with the step counts when the debug display is on.
  void Field();
  // The cached picture of the field with its stars and hearts. False when there is no
  // picture to draw from.
  bool CachedField();
  // Brings the field's picture up to date for this frame; false where there is none.
  bool Picture();
  // Set by Picture(): whether it painted the picture anew, and the regions of the window
  // it painted again.
  bool PaintedAnew = false;
  std::vector<geom::RectangleF32> Repainted;
  // What this frame drew over the field and the background, in whole pixels.
  std::vector<geom::RectangleF32> DrawnOver;
  // Gnome, monsters and panel, each remembered in DrawnOver.
  void OnField();
  FieldLook Look() const;
  // What every tile's star and heart show now, in drawing order.
  std::vector<SpriteLook> Sprites();
  // Paints the picture's pixels within `region` (window pixels, drawn `at` in the window)
  // again as the whole field would paint them.
  void Repaint(const geom::RectangleF32& region, geom::PointF32 at);
  // The whole pixels of the window that some tile may touch.
  geom::RectangleF32 PictureArea() const;
  // Added to the position of every tile drawn: moves the field into the picture's texture.
  geom::PointF32 Shift{0, 0};
  // The tiles in drawing order, with their sprites when `sprites`; with a region only
  // those that reach into it.
  void Tiles(const std::optional<geom::RectangleF32>& region, bool sprites,
             const game::Tiles::StepCounts* steps);
  void Tile(geom::Point p, const game::Tile& tile, bool sprites,
            const game::Tiles::StepCounts* steps);
  void GnomeOnTile();
  void MonstersOnField();
  // The mark of the monster's kind over its sprite at `topLeft`.
  void Mark(geom::Point p, const game::Monster& monster, geom::PointF32 topLeft);
  // The points gained, rising over their tiles.
  void Gains();
  void Panel();
  void Veil();
  void BestScores(float top);
  void Centred(Font* font, float y, const std::string& line);
  void Centred(Font* font, float y, const std::string& line, ulmix::Color color);
};

LevelView::Frame::Frame(ulmix::ui::Context& context, const LevelController& controller,
                        LevelView& view)
    : Ctx(context),
      Level(controller),
      View(view),
      Layout(LevelLayout(Level.Bounds().Dx(), Level.Bounds().Dy(), Level.Level.Bounds,
                         GnomeHeight(Ctx.Textures()))),
      Text(Ctx.Style().Palette.Text),
      Background(Ctx.Style().Palette.Background),
      Now(Level.Now()),
      Effects(Level.IsPlaying() && !Level.IsPaused()) {
  ulmix::ui::Textures& textures = Ctx.Textures();
  const float scale = Layout.Scale;
  Cubes = View.cubes_.Scaled(textures, scale);
  Gnome = textures.ScaledByName("dwarf", kGnomeScale * scale);
  Star = Strip(textures, "star", scale);
  Heart = Strip(textures, "heart", scale);
  for (const auto& [type, name] : Level.App.MonsterTextureNames) {
    if (auto monster = Strip(textures, name, scale)) Monsters.emplace(type, *monster);
  }
  if (Star) SpriteSide = static_cast<float>(Star->Texture->Height());
  CubeWidth = Cubes.Normal.Width();
  CubeHeight = Cubes.Normal.Height();
  Place();
  // The text grows and shrinks with the tiles.
  const float textScale = TextScale(Layout.Size);
  ScoreFont = Ctx.Fonts().Scaled("score", textScale);
  TitleFont = Ctx.Fonts().Scaled("title", textScale);
  TableFont = Ctx.Fonts().Scaled("scores", textScale);
}

std::optional<geom::RectangleF32> LevelView::Frame::Sprite(const game::AnimatedTexture& texture,
                                                           const std::string& clocks, geom::Point p,
                                                           const game::Tile& tile) {
  const int shown = FrameOf(clocks, p);
  if (shown < 0) return std::nullopt;
  const geom::PointF32 anchored = SpriteTopLeft(Anchor(p, tile), SpriteSide);
  const geom::PointF32 topLeft{anchored.X + Shift.X, anchored.Y + Shift.Y};
  texture.Draw(Renderer(), shown, topLeft);
  const geom::RectangleF32& source = texture.Frames[static_cast<std::size_t>(shown)];
  return PixelsAround(topLeft, source.Dx(), source.Dy());
}

int LevelView::Frame::FrameOf(const std::string& clocks, geom::Point p) const {
  auto set = Level.Animations.find(clocks);
  if (set == Level.Animations.end()) return -1;
  auto clock = set->second.Values.find(p);
  return clock == set->second.Values.end() ? -1 : clock->second.Frame;
}

void LevelView::Frame::Field() {
  const game::Level& l = Level.Level;
  // The step counts are only shown in the debug display, so only then searched for.
  std::optional<game::Tiles::StepCounts> steps;
  if (Level.App.Debug) steps = l.Tiles.Distances(l.Player);
  Tiles(std::nullopt, true, steps ? &*steps : nullptr);
}

void LevelView::Frame::Place() {
  const game::Level& l = Level.Level;
  const int holeWidth = Cubes.Hole.Width(), holeHeight = Cubes.Hole.Height();
  for (std::int64_t y = l.Bounds.Min.Y; y < l.Bounds.Max.Y; ++y) {
    for (std::int64_t x = l.Bounds.Min.X; x < l.Bounds.Max.X; ++x) {
      const geom::Point p{x, y};
      const game::Tile* t = l.Tiles.Find(p);
      if (t == nullptr) continue;
      PlacedTile placing{p, t, {}, std::nullopt};
      placing.Cube =
          PixelsAround(Layout.TileOrigin(p), static_cast<float>(t->Hole ? holeWidth : CubeWidth),
                       static_cast<float>(t->Hole ? holeHeight : CubeHeight));
      if (Star) {
        placing.Sprite =
            PixelsAround(SpriteTopLeft(Anchor(p, *t), SpriteSide), SpriteSide, SpriteSide);
      }
      Placed.push_back(placing);
    }
  }
}

geom::RectangleF32 LevelView::Frame::PictureArea() const {
  if (Placed.empty()) return {};
  geom::RectangleF32 area = Placed.front().Cube;
  for (const PlacedTile& t : Placed) {
    area = area.Union(t.Cube);
    if (t.Sprite) area = area.Union(*t.Sprite);
  }
  // Rows of whole groups of four pixels copy with the widest moves SDL's software renderer
  // has; the columns added are background.
  const float left = kCopyColumns * std::floor(area.Min.X / kCopyColumns);
  const float right = kCopyColumns * std::ceil(area.Max.X / kCopyColumns);
  const geom::PointF32 window = Level.Bounds().Size();
  return geom::RectF32(std::max(left, 0.0f), std::max(area.Min.Y, 0.0f),
                       std::max(std::min(right, window.X), 0.0f),
                       std::max(std::min(area.Max.Y, window.Y), 0.0f));
}

FieldLook LevelView::Frame::Look() const {
  FieldLook look;
  look.Window = Level.Bounds().Size();
  look.Area = PictureArea();
  look.Bounds = Level.Level.Bounds;
  look.Cube = Cubes.Normal.Texture != nullptr ? Cubes.Normal.Texture->Id() : 0;
  look.Hole = Cubes.Hole.Texture != nullptr ? Cubes.Hole.Texture->Id() : 0;
  look.Star = Star ? Star->Texture->Id() : 0;
  look.Heart = Heart ? Heart->Texture->Id() : 0;
  look.Background = Background;
  for (const PlacedTile& t : Placed) look.Tiles.emplace_back(t.P, t.Tile->Hole);
  return look;
}

std::vector<SpriteLook> LevelView::Frame::Sprites() {
  std::vector<SpriteLook> shown;
  shown.reserve(Placed.size());
  for (const PlacedTile& t : Placed) {
    SpriteLook look;
    if (t.Tile->Star && Star) look.Star = FrameOf("star", t.P);
    if (t.Tile->Heart && Heart) look.Heart = FrameOf("heart", t.P);
    shown.push_back(look);
  }
  return shown;
}

bool LevelView::Frame::CachedField() {
  if (!Picture()) return false;
  View.field_.Draw(Renderer());
  return true;
}

// The picture holds the cubes, stars and hearts over the background. A sprite stands
// inside the field and the cubes of the rows below cover its lower part, so where one shows
// another frame, or goes, its region is painted again as the whole field would paint it:
// background, then every tile and sprite reaching into it in row order, clipped to it. Every
// pixel comes out as without the picture.
bool LevelView::Frame::Picture() {
  // Painting over the picture only gives the background again if it covers; the regions
  // of the sprites are measured by the star's strip.
  if (Background.A != 255 || !Star) return false;
  ulmix::ui::Renderer& r = Renderer();
  FieldLook wanted = Look();
  const geom::PointF32 at = wanted.Area.Min;
  // Positions moved by whole pixels truncate to pixels moved by as many.
  return View.field_.Of(
             r, std::move(wanted), Sprites(),
             [&] {
               PaintedAnew = true;
               r.Clear(Background);
               Shift = {-at.X, -at.Y};
               Tiles(std::nullopt, true, nullptr);
               Shift = {0, 0};
             },
             [&](std::size_t tile) {
               Repainted.push_back(*Placed[tile].Sprite);
               Repaint(*Placed[tile].Sprite, at);
             }) != nullptr;
}

void LevelView::Frame::Repaint(const geom::RectangleF32& region, geom::PointF32 at) {
  ulmix::ui::Renderer& r = Renderer();
  const geom::RectangleF32 inPicture = region - at;
  r.Clip(inPicture);
  r.FillRectangle(inPicture, Background);
  Shift = {-at.X, -at.Y};
  Tiles(region, true, nullptr);
  Shift = {0, 0};
  r.Clip(std::nullopt);
}

// Rows from the top down: a lower row's cubes cover the feet of the sprites above it.
void LevelView::Frame::Tiles(const std::optional<geom::RectangleF32>& region, bool sprites,
                             const game::Tiles::StepCounts* steps) {
  for (const PlacedTile& t : Placed) {
    if (region && !t.Cube.Intersects(*region) && !(t.Sprite && t.Sprite->Intersects(*region))) {
      continue;
    }
    Tile(t.P, *t.Tile, sprites, steps);
  }
}

void LevelView::Frame::Tile(geom::Point p, const game::Tile& t, bool sprites,
                            const game::Tiles::StepCounts* steps) {
  const game::NamedTexture& cube = t.Hole ? Cubes.Hole : Cubes.Normal;
  if (cube.Texture != nullptr) {
    const geom::PointF32 origin = Layout.TileOrigin(p);
    Renderer().DrawTexturePoint(*cube.Texture, {origin.X + Shift.X, origin.Y + Shift.Y});
  }
  if (steps != nullptr) {
    auto count = steps->find(p);
    const std::int64_t n = count == steps->end() ? 0 : count->second;
    View.smallFont_.TextAlign(Renderer(), Anchor(p, t), ulmix::Color{0, 0, 0, 255},
                              std::to_string(n), ulmix::ui::HorizontalAlignment::Center);
  }
  if (!sprites) return;
  if (t.Star && Star) Sprite(*Star, "star", p, t);
  if (t.Heart && Heart) Sprite(*Heart, "heart", p, t);
}

void LevelView::Frame::OnField() {
  GnomeOnTile();
  MonstersOnField();
  Gains();
  Panel();
}

// Feet a quarter of a tile below the origin on a cube, three quarters in a hole. Refused,
// it leans towards the step for a moment; after a life lost it blinks.
void LevelView::Frame::GnomeOnTile() {
  const game::Level& l = Level.Level;
  const game::Tile* t = l.Tiles.Find(l.Player);
  if (Gnome == nullptr || t == nullptr) return;
  const LevelEffects& effects = Level.Effects;
  if (Effects && BlinkedOff(effects.LifeLost, Now)) return;
  geom::PointF32 lean{0, 0};
  if (Effects && effects.Refused) {
    const geom::PointF32 way =
        Between(Layout, l.Player, game::AdjacentPosition(l.Player, effects.Refused->Towards));
    const float reach =
        kLean * Layout.Size * NudgeShare(*effects.Refused, Now) / std::hypot(way.X, way.Y);
    lean = {way.X * reach, way.Y * reach};
  }
  const geom::PointF32 origin = Layout.TileOrigin(l.Player);
  const float feet = t->Hole ? 0.75f : 0.25f;
  const int halfWidth = Gnome->Width() / 2;
  const geom::PointF32 topLeft{
      origin.X - static_cast<float>(halfWidth) + 0.5f * Layout.Size + lean.X,
      origin.Y - static_cast<float>(Gnome->Height()) + feet * Layout.Size + lean.Y};
  Renderer().DrawTexturePoint(*Gnome, topLeft);
  DrawnOver.push_back(PixelsAround(topLeft, static_cast<float>(Gnome->Width()),
                                   static_cast<float>(Gnome->Height())));
}

// A monster on its way is drawn where it still stands, the tile it is leaving.
void LevelView::Frame::MonstersOnField() {
  const game::Level& l = Level.Level;
  for (const auto& [p, monster] : l.Monsters) {
    const game::Tile* t = l.Tiles.Find(p);
    auto texture = Monsters.find(monster->Type());
    if (t == nullptr || texture == Monsters.end()) continue;
    if (auto covered =
            Sprite(texture->second, Level.App.MonsterTextureNames.at(monster->Type()), p, *t)) {
      DrawnOver.push_back(*covered);
      if (Level.App.Markers) Mark(p, *monster, SpriteTopLeft(Anchor(p, *t), SpriteSide));
    }
  }
}

// A mark stands in the sprite's square, so the sprite's region covers it.
void LevelView::Frame::Mark(geom::Point p, const game::Monster& monster, geom::PointF32 topLeft) {
  const game::Level& l = Level.Level;
  const geom::PointF32 way = Between(Layout, p, l.Player);
  const std::string name = game::MarkName(monster.Type(), monster.Diagonal(), {way.X, way.Y});
  if (Texture* mark = Ctx.Textures().ScaledByName(name, kSpriteScale * Layout.Scale)) {
    Renderer().DrawTexturePoint(*mark, topLeft);
  }
}

// Each rises by half a tile from beside the head of a gnome on its tile, in the score font,
// fading, and stays inside the window.
void LevelView::Frame::Gains() {
  TextCache& texts = View.effectTexts_;
  if (Effects && ScoreFont != nullptr) {
    for (const Gain& gain : Level.Effects.Gains) {
      const std::optional<GainLook> look = GainAt(gain, Now);
      const game::Tile* t = Level.Level.Tiles.Find(gain.Tile);
      if (!look || t == nullptr) continue;
      const std::string shown = "+" + std::to_string(gain.Points);
      const geom::PointF32 anchor = Anchor(gain.Tile, *t);
      const float way = kRise * Layout.Size;
      // Over the top row of a field that fills the window's height, the points start lower
      // so that they rise their whole way inside the window.
      const float start = std::max(anchor.Y - kGainBeside * Layout.Size - ScoreFont->Height(),
                                   Level.Bounds().Min.Y + way);
      const geom::PointF32 at{std::round(anchor.X + kGainBeside * Layout.Size),
                              std::round(start - way * look->Risen)};
      ulmix::Color shade = kGainShade;
      ulmix::Color colour = Text;
      shade.A = colour.A = look->Alpha;
      texts.Text(Renderer(), *ScoreFont, at + geom::PointF32{1, 1}, shade, shown);
      const geom::PointF32 drawn = texts.Text(Renderer(), *ScoreFont, at, colour, shown);
      DrawnOver.push_back(PixelsAround(at, drawn.X + 1, drawn.Y + 1));
    }
  }
  texts.EndFrame();
}

void LevelView::Frame::Panel() {
  const game::Level& l = Level.Level;
  const float left = Layout.Panel.Min.X;
  const float top = Layout.Panel.Min.Y;
  const float bottom = Layout.Panel.Max.Y;
  const float size = Layout.Size;
  auto icon = [&](const game::AnimatedTexture& strip, geom::PointF32 at) {
    strip.Draw(Renderer(), 0, at);
    DrawnOver.push_back(PixelsAround(at, strip.Frames.front().Dx(), strip.Frames.front().Dy()));
  };
  if (Star) icon(*Star, {left, top});
  if (Heart) icon(*Heart, {left, top + size});
  if (ScoreFont == nullptr) return;
  const float fH = ScoreFont->Height();
  const float besideSprite = 0.5f * (SpriteSide - fH);
  // Most frames show the same numbers as the one before: their textures are kept.
  TextCache& texts = View.panelTexts_;
  auto line = [&](geom::PointF32 at, const std::string& shown) {
    const geom::PointF32 drawn = texts.Text(Renderer(), *ScoreFont, at, Text, shown);
    DrawnOver.push_back(PixelsAround(at, drawn.X, drawn.Y));
  };
  line({left + size, top + besideSprite},
       "x " + std::to_string(l.StarsCollected) + " / " + std::to_string(l.Stars));
  // The counter blinks with the gnome after a life lost.
  if (!(Effects && BlinkedOff(Level.Effects.LifeLost, Now))) {
    line({left + size, top + size + besideSprite}, "x " + std::to_string(l.Lives));
  }
  line({left, bottom - fH}, std::to_string(l.Difficulty));
  line({left, bottom - 2 * fH}, "Difficulty:");
  line({left, bottom - 4 * fH}, std::to_string(l.Score));
  line({left, bottom - 5 * fH}, "Score:");
  texts.EndFrame();
}

void LevelView::Frame::Centred(Font* font, float y, const std::string& line) {
  Centred(font, y, line, Text);
}

void LevelView::Frame::Centred(Font* font, float y, const std::string& line, ulmix::Color color) {
  if (font == nullptr) return;
  Renderer().TextAlign(*font, {0.5f * Level.Bounds().Dx(), y}, color, line,
                       ulmix::ui::HorizontalAlignment::Center);
}

// One line per game, all of one length, so that the columns of the monospaced font stand
// one under the other; the game just lost is lit.
void LevelView::Frame::BestScores(float top) {
  if (TableFont == nullptr) return;
  const ulmix::Color lit = Ctx.Style().Palette.Secondary;
  const std::vector<game::BestScore>& entries = Level.App.Scores.Table().Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const game::BestScore& e = entries[i];
    char line[96];
    std::snprintf(line, sizeof line, "%2zu. %7lld   difficulty %-3lld   %.10s", i + 1,
                  static_cast<long long>(e.Score), static_cast<long long>(e.Difficulty),
                  e.Date.c_str());
    Centred(TableFont, top + static_cast<float>(i) * TableFont->Height(), line,
            Level.FinalPlace == i ? lit : Text);
  }
}

void LevelView::Frame::Veil() {
  if (!Veiled(Level)) return;
  constexpr ulmix::Color kShade = ulmix::ColorConstant("#0000007F");
  const game::Level& l = Level.Level;
  const float tH = TitleFont != nullptr ? TitleFont->Height() : 0;
  const float fH = ScoreFont != nullptr ? ScoreFont->Height() : 0;
  const float y0 = 0.5f * Level.Bounds().Dy() - tH;
  const float y1 = y0 + tH + fH;
  Renderer().FillRectangle(Level.Bounds(), kShade);
  if (l.GameOver) {
    Centred(TitleFont, y0, "GAME OVER");
    Centred(ScoreFont, y1, "Final score: " + std::to_string(l.Score));
    // The line between the score and the instruction is free for the news.
    if (Level.FinalPlace == 0) {
      Centred(ScoreFont, y1 + fH, "New best score!", Ctx.Style().Palette.Secondary);
    }
    Centred(ScoreFont, y1 + 2 * fH, "Press [escape] to quit.");
    Centred(ScoreFont, y1 + 3 * fH, "Press [enter] to play again.");
    BestScores(y1 + 4 * fH);
    return;
  }
  if (Level.IsPaused()) {
    Centred(TitleFont, y0, "PAUSED");
    Centred(ScoreFont, y1, "Press [p] to continue.");
    return;
  }
  const float y2 = y1 + 2 * fH;
  Centred(TitleFont, y0, "COMPLETED");
  Centred(ScoreFont, y1, "Score: " + std::to_string(l.Score));
  Centred(ScoreFont, y2, "Press [enter] to continue.");
  Centred(ScoreFont, y2 + fH, "Press [escape] to quit.");
}

LevelView::LevelView(ulmix::ui::Context& ctx)
    : cubes_(game::PaintCubeTexture(ctx.Textures(), kTileColour)), smallFont_(DigitsFont(ctx)) {}

void LevelView::Render(ulmix::ui::Context& ctx, const LevelController& level,
                       FieldDrawing drawing) {
  Frame f(ctx, level, *this);
  // The step counts of the debug display change with every step: no picture for them.
  const bool pictured = drawing == FieldDrawing::Cached && !level.App.Debug && f.CachedField();
  if (!pictured) f.Field();
  f.OnField();
  f.Veil();
  drawnOverField_.reset();
  if (pictured && !Veiled(level)) drawnOverField_ = std::move(f.DrawnOver);
}

// A new level needs nothing of its own here: its field and sprites differ from the
// picture's, which paints them anew or again where they differ, and what the last frame
// drew over is put back.
bool LevelView::RenderOverLastFrame(ulmix::ui::Context& ctx, const LevelController& level) {
  if (!drawnOverField_ || level.App.Debug || Veiled(level)) return false;
  Frame f(ctx, level, *this);
  if (!f.Picture() || f.PaintedAnew) return false;
  // Everything is put back before anything is drawn: a drawing may reach into a region
  // put back for another.
  for (const geom::RectangleF32& region : *drawnOverField_) field_.Restore(f.Renderer(), region);
  for (const geom::RectangleF32& region : f.Repainted) field_.Restore(f.Renderer(), region);
  f.OnField();
  drawnOverField_ = std::move(f.DrawnOver);
  return true;
}

}  // namespace app
