#include "app/level_view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/field_picture.h"
#include "app/level_controller.h"
#include "app/level_layout.h"
#include "ulmix/color.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/textures.h"
#include "game/animated_texture.h"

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

std::optional<game::AnimatedTexture> strip(ulmix::ui::Textures& textures,
                                               const std::string& name, float scale) {
  Texture* texture = textures.ScaledByName(name, kSpriteScale * scale);
  if (texture == nullptr) return std::nullopt;
  return game::NewAnimatedTexture(*texture, kStripFrames);
}

// Whether two half-open rectangles share a pixel.
bool overlaps(const geom::RectangleF32& a, const geom::RectangleF32& b) {
  return a.Min.X < b.Max.X && b.Min.X < a.Max.X && a.Min.Y < b.Max.Y && b.Min.Y < a.Max.Y;
}

// The whole pixels a drawing of w x h at `topLeft` covers, one more on every side.
geom::RectangleF32 pixelsAround(geom::PointF32 topLeft, float w, float h) {
  const float x = std::floor(topLeft.X) - 1;
  const float y = std::floor(topLeft.Y) - 1;
  return geom::RectF32(x, y, x + std::ceil(w) + 2, y + std::ceil(h) + 2);
}

// An ended or paused level shows the veil over the whole window.
bool veiled(const levelController& level) {
  return !level.IsPlaying() || level.IsPaused();
}

// Everything one frame draws with, scaled for its layout.
struct frame {
  ulmix::ui::Context& ctx;
  levelController& level;
  levelLayout layout;
  game::cubeTexture cubes;
  Texture* gnome = nullptr;
  std::optional<game::AnimatedTexture> star;
  std::optional<game::AnimatedTexture> heart;
  std::map<game::MonsterType, game::AnimatedTexture> monsters;
  // The side of a star frame; every sprite stands on its tile by it.
  float spriteSide = 0;
  Font* scoreFont = nullptr;
  Font* titleFont = nullptr;
  Font* tableFont = nullptr;
  ulmix::Color text;
  ulmix::Color background;

  // The cube texture's size, asked for once.
  int cubeWidth = 0;
  int cubeHeight = 0;
  // A tile in drawing order with the pixels its drawing may touch, a pixel wider on every
  // side: the cube's (or hole's), and those a star or heart on it covers, whether or not
  // it holds one (none without the star's strip).
  struct placedTile {
    geom::Point P;
    const game::Tile* Tile;
    geom::RectangleF32 Cube;
    std::optional<geom::RectangleF32> Sprite;
  };
  std::vector<placedTile> placed;

  frame(ulmix::ui::Context& context, levelController& controller);

  Renderer& renderer() { return ctx.Renderer(); }
  geom::PointF32 anchor(geom::Point p, const game::Tile& tile) const {
    return layout.TileAnchor(p, tile.Inversed, cubeWidth, cubeHeight);
  }
  void place();
  // The sprite's frame at `p` on `tile`; the whole pixels it may cover, one more on every
  // side (none when there is no clock for it).
  std::optional<geom::RectangleF32> sprite(const game::AnimatedTexture& texture,
                                           const std::string& clocks, geom::Point p,
                                           const game::Tile& tile);
  // The frame the sprite clocks `clocks` show at `p`, -1 when there are none.
  int frameOf(const std::string& clocks, geom::Point p);

  // Every tile anew, with the step counts when the debug display is on.
  void field();
  // The cached picture of the field with its stars and hearts. False when there is no
  // picture to draw from.
  bool cachedField();
  // Brings the field's picture up to date for this frame; false where there is none.
  bool picture();
  // Set by picture(): whether it painted the picture anew, and the regions of the window
  // it painted again.
  bool paintedAnew = false;
  std::vector<geom::RectangleF32> repainted;
  // What this frame drew over the field and the background, in whole pixels.
  std::vector<geom::RectangleF32> drawnOver;
  // Gnome, monsters and panel, each remembered in drawnOver.
  void onField();
  fieldLook look() const;
  // What every tile's star and heart show now, in drawing order.
  std::vector<spriteLook> sprites();
  // Paints the picture's pixels within `region` (window pixels, drawn `at` in the window)
  // again as the whole field would paint them.
  void repaint(const geom::RectangleF32& region, geom::PointF32 at);
  // The whole pixels of the window that some tile may touch.
  geom::RectangleF32 pictureArea() const;
  // Added to the position of every tile drawn: moves the field into the picture's texture.
  geom::PointF32 shift{0, 0};
  // The tiles in drawing order, with their sprites when `sprites`; with a region only
  // those that reach into it.
  void tiles(const std::optional<geom::RectangleF32>& region, bool sprites,
             const game::Tiles::StepCounts* steps);
  void tile(geom::Point p, const game::Tile& tile, bool sprites,
            const game::Tiles::StepCounts* steps);
  void gnomeOnTile();
  void monstersOnField();
  void panel();
  void veil();
  void bestScores(float top);
  void centred(Font* font, float y, const std::string& line);
  void centred(Font* font, float y, const std::string& line, ulmix::Color color);
};

frame::frame(ulmix::ui::Context& context, levelController& controller)
    : ctx(context),
      level(controller),
      layout(newLevelLayout(level.Bounds().Dx(), level.Bounds().Dy(), level.Level.Bounds)),
      text(ctx.Style().Palette.Text),
      background(ctx.Style().Palette.Background) {
  ulmix::ui::Textures& textures = ctx.Textures();
  const float scale = layout.Scale;
  cubes = level.Cubes.Scaled(textures, scale);
  gnome = textures.ScaledByName("dwarf", kGnomeScale * scale);
  star = strip(textures, "star", scale);
  heart = strip(textures, "heart", scale);
  for (const auto& [type, name] : level.app.MonsterTextureNames) {
    if (auto monster = strip(textures, name, scale)) monsters.emplace(type, *monster);
  }
  if (star) spriteSide = static_cast<float>(star->Texture->Height());
  cubeWidth = cubes.Normal.Width();
  cubeHeight = cubes.Normal.Height();
  place();
  scoreFont = ctx.Fonts().Font("score");
  titleFont = ctx.Fonts().Font("title");
  tableFont = ctx.Fonts().Font("scores");
}

std::optional<geom::RectangleF32> frame::sprite(const game::AnimatedTexture& texture,
                                                const std::string& clocks, geom::Point p,
                                                const game::Tile& tile) {
  auto found = level.Animations.find(clocks);
  if (found == level.Animations.end()) return std::nullopt;
  const geom::PointF32 anchored = SpriteTopLeft(anchor(p, tile), spriteSide);
  const geom::PointF32 topLeft{anchored.X + shift.X, anchored.Y + shift.Y};
  const int shown = found->second.Frame(p);
  texture.Draw(renderer(), shown, topLeft);
  const geom::RectangleF32& source = texture.Frames[static_cast<std::size_t>(shown)];
  return pixelsAround(topLeft, source.Dx(), source.Dy());
}

int frame::frameOf(const std::string& clocks, geom::Point p) {
  auto found = level.Animations.find(clocks);
  return found == level.Animations.end() ? -1 : found->second.Frame(p);
}

void frame::field() {
  const game::Level& l = level.Level;
  // The step counts are only shown in the debug display, so only then searched for.
  std::optional<game::Tiles::StepCounts> steps;
  if (level.app.Debug) steps = l.Tiles.Distances(l.Player);
  tiles(std::nullopt, true, steps ? &*steps : nullptr);
}

void frame::place() {
  const game::Level& l = level.Level;
  const int holeWidth = cubes.Inversed.Width(), holeHeight = cubes.Inversed.Height();
  for (std::int64_t y = l.Bounds.Min.Y; y < l.Bounds.Max.Y; ++y) {
    for (std::int64_t x = l.Bounds.Min.X; x < l.Bounds.Max.X; ++x) {
      const geom::Point p{x, y};
      const game::Tile* t = l.Tiles.Find(p);
      if (t == nullptr) continue;
      placedTile placing{p, t, {}, std::nullopt};
      placing.Cube = pixelsAround(layout.TileOrigin(p),
                                  static_cast<float>(t->Inversed ? holeWidth : cubeWidth),
                                  static_cast<float>(t->Inversed ? holeHeight : cubeHeight));
      if (star) {
        placing.Sprite =
            pixelsAround(SpriteTopLeft(anchor(p, *t), spriteSide), spriteSide, spriteSide);
      }
      placed.push_back(placing);
    }
  }
}

geom::RectangleF32 frame::pictureArea() const {
  if (placed.empty()) return {};
  geom::RectangleF32 area = placed.front().Cube;
  auto cover = [&area](const geom::RectangleF32& r) {
    area = geom::RectF32(std::min(area.Min.X, r.Min.X), std::min(area.Min.Y, r.Min.Y),
                         std::max(area.Max.X, r.Max.X), std::max(area.Max.Y, r.Max.Y));
  };
  for (const placedTile& t : placed) {
    cover(t.Cube);
    if (t.Sprite) cover(*t.Sprite);
  }
  // Rows of whole groups of four pixels copy with the widest moves SDL's software renderer
  // has; the columns added are background.
  const float left = kCopyColumns * std::floor(area.Min.X / kCopyColumns);
  const float right = kCopyColumns * std::ceil(area.Max.X / kCopyColumns);
  const geom::PointF32 window = level.Bounds().Size();
  return geom::RectF32(std::max(left, 0.0f), std::max(area.Min.Y, 0.0f),
                       std::max(std::min(right, window.X), 0.0f),
                       std::max(std::min(area.Max.Y, window.Y), 0.0f));
}

fieldLook frame::look() const {
  fieldLook look;
  look.Window = level.Bounds().Size();
  look.Area = pictureArea();
  look.Bounds = level.Level.Bounds;
  look.Cube = cubes.Normal.Texture != nullptr ? cubes.Normal.Texture->Id() : 0;
  look.Hole = cubes.Inversed.Texture != nullptr ? cubes.Inversed.Texture->Id() : 0;
  look.Star = star ? star->Texture->Id() : 0;
  look.Heart = heart ? heart->Texture->Id() : 0;
  look.Background = background;
  for (const placedTile& t : placed) look.Tiles.emplace_back(t.P, t.Tile->Inversed);
  return look;
}

std::vector<spriteLook> frame::sprites() {
  std::vector<spriteLook> shown;
  shown.reserve(placed.size());
  for (const placedTile& t : placed) {
    spriteLook look;
    if (t.Tile->Star && star) look.Star = frameOf("star", t.P);
    if (t.Tile->Heart && heart) look.Heart = frameOf("heart", t.P);
    shown.push_back(look);
  }
  return shown;
}

bool frame::cachedField() {
  if (!picture()) return false;
  level.Field.Draw(renderer());
  return true;
}

// The picture holds the cubes, stars and hearts over the background. A sprite stands
// inside the field and the cubes of the rows below cover its lower part, so where one shows
// another frame, or goes, its region is painted again as the whole field would paint it:
// background, then every tile and sprite reaching into it in row order, clipped to it. Every
// pixel comes out as without the picture.
bool frame::picture() {
  // Painting over the picture only gives the background again if it covers; the regions
  // of the sprites are measured by the star's strip.
  if (background.A != 255 || !star) return false;
  Renderer& r = renderer();
  fieldLook wanted = look();
  const geom::PointF32 at = wanted.Area.Min;
  // Positions moved by whole pixels truncate to pixels moved by as many.
  return level.Field.Of(
             r, std::move(wanted), sprites(),
             [&] {
               paintedAnew = true;
               r.Clear(background);
               shift = {-at.X, -at.Y};
               tiles(std::nullopt, true, nullptr);
               shift = {0, 0};
             },
             [&](std::size_t tile) {
               repainted.push_back(*placed[tile].Sprite);
               repaint(*placed[tile].Sprite, at);
             }) != nullptr;
}

void frame::repaint(const geom::RectangleF32& region, geom::PointF32 at) {
  Renderer& r = renderer();
  const geom::RectangleF32 inPicture = geom::RectF32(region.Min.X - at.X, region.Min.Y - at.Y,
                                                     region.Max.X - at.X, region.Max.Y - at.Y);
  r.Clip(inPicture);
  r.FillRectangle(inPicture, background);
  shift = {-at.X, -at.Y};
  tiles(region, true, nullptr);
  shift = {0, 0};
  r.Clip(std::nullopt);
}

// Rows from the top down: a lower row's cubes cover the feet of the sprites above it.
void frame::tiles(const std::optional<geom::RectangleF32>& region, bool sprites,
                  const game::Tiles::StepCounts* steps) {
  for (const placedTile& t : placed) {
    if (region && !overlaps(t.Cube, *region) && !(t.Sprite && overlaps(*t.Sprite, *region))) {
      continue;
    }
    tile(t.P, *t.Tile, sprites, steps);
  }
}

void frame::tile(geom::Point p, const game::Tile& t, bool sprites,
                 const game::Tiles::StepCounts* steps) {
  const game::namedTexture& cube = t.Inversed ? cubes.Inversed : cubes.Normal;
  if (cube.Texture != nullptr) {
    const geom::PointF32 origin = layout.TileOrigin(p);
    renderer().DrawTexturePoint(*cube.Texture, {origin.X + shift.X, origin.Y + shift.Y});
  }
  if (steps != nullptr) {
    auto count = steps->find(p);
    const std::int64_t n = count == steps->end() ? 0 : count->second;
    level.SmallFont.TextAlign(renderer(), anchor(p, t), ulmix::Color{0, 0, 0, 255},
                              std::to_string(n), ulmix::ui::HorizontalAlignment::Center);
  }
  if (!sprites) return;
  if (t.Star && star) sprite(*star, "star", p, t);
  if (t.Heart && heart) sprite(*heart, "heart", p, t);
}

void frame::onField() {
  gnomeOnTile();
  monstersOnField();
  panel();
}

// Feet a quarter of a tile below the origin on a cube, three quarters in a hole.
void frame::gnomeOnTile() {
  const game::Level& l = level.Level;
  const game::Tile* t = l.Tiles.Find(l.Player);
  if (gnome == nullptr || t == nullptr) return;
  const geom::PointF32 origin = layout.TileOrigin(l.Player);
  const float feet = t->Inversed ? 0.75f : 0.25f;
  const int halfWidth = gnome->Width() / 2;
  const geom::PointF32 topLeft{origin.X - static_cast<float>(halfWidth) + 0.5f * layout.Size,
                               origin.Y - static_cast<float>(gnome->Height()) + feet * layout.Size};
  renderer().DrawTexturePoint(*gnome, topLeft);
  drawnOver.push_back(pixelsAround(topLeft, static_cast<float>(gnome->Width()),
                                   static_cast<float>(gnome->Height())));
}

// A monster on its way is drawn where it still stands, the tile it is leaving.
void frame::monstersOnField() {
  const game::Level& l = level.Level;
  for (const auto& [p, monster] : l.Monsters) {
    const game::Tile* t = l.Tiles.Find(p);
    auto texture = monsters.find(monster->Type());
    if (t == nullptr || texture == monsters.end()) continue;
    if (auto covered =
            sprite(texture->second, level.app.MonsterTextureNames.at(monster->Type()), p, *t)) {
      drawnOver.push_back(*covered);
    }
  }
}

void frame::panel() {
  const game::Level& l = level.Level;
  const float left = layout.Panel.Min.X;
  const float top = layout.Panel.Min.Y;
  const float bottom = layout.Panel.Max.Y;
  const float size = layout.Size;
  auto icon = [&](const game::AnimatedTexture& strip, geom::PointF32 at) {
    strip.Draw(renderer(), 0, at);
    drawnOver.push_back(pixelsAround(at, strip.Frames.front().Dx(), strip.Frames.front().Dy()));
  };
  if (star) icon(*star, {left, top});
  if (heart) icon(*heart, {left, top + size});
  if (scoreFont == nullptr) return;
  const float fH = scoreFont->Height();
  const float besideSprite = 0.5f * (spriteSide - fH);
  // Most frames show the same numbers as the one before: their textures are kept.
  textCache& texts = level.PanelTexts;
  auto line = [&](geom::PointF32 at, const std::string& shown) {
    const geom::PointF32 drawn = texts.Text(renderer(), *scoreFont, at, text, shown);
    drawnOver.push_back(pixelsAround(at, drawn.X, drawn.Y));
  };
  line({left + size, top + besideSprite},
       "x " + std::to_string(l.StarsCollected) + " / " + std::to_string(l.Stars));
  line({left + size, top + size + besideSprite}, "x " + std::to_string(l.Lives));
  line({left, bottom - fH}, std::to_string(l.Difficulty));
  line({left, bottom - 2 * fH}, "Difficulty:");
  line({left, bottom - 4 * fH}, std::to_string(l.Score));
  line({left, bottom - 5 * fH}, "Score:");
  texts.EndFrame();
}

void frame::centred(Font* font, float y, const std::string& line) {
  centred(font, y, line, text);
}

void frame::centred(Font* font, float y, const std::string& line, ulmix::Color color) {
  if (font == nullptr) return;
  renderer().TextAlign(*font, {0.5f * level.Bounds().Dx(), y}, color, line,
                       ulmix::ui::HorizontalAlignment::Center);
}

// One line per game, all of one length, so that the columns of the monospaced font stand
// one under the other; the game just lost is lit.
void frame::bestScores(float top) {
  if (tableFont == nullptr) return;
  const ulmix::Color lit = ctx.Style().Palette.Secondary;
  const std::vector<game::BestScore>& entries = level.app.Scores.Table().Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const game::BestScore& e = entries[i];
    char line[96];
    std::snprintf(line, sizeof line, "%2zu. %7lld   difficulty %-3lld   %.10s", i + 1,
                  static_cast<long long>(e.Score), static_cast<long long>(e.Difficulty),
                  e.Date.c_str());
    centred(tableFont, top + static_cast<float>(i) * tableFont->Height(), line,
            level.FinalPlace == i ? lit : text);
  }
}

void frame::veil() {
  if (!veiled(level)) return;
  static const ulmix::Color kShade = ulmix::MustHexColor("#0000007F");
  const game::Level& l = level.Level;
  const float tH = titleFont != nullptr ? titleFont->Height() : 0;
  const float fH = scoreFont != nullptr ? scoreFont->Height() : 0;
  const float y0 = 0.5f * level.Bounds().Dy() - tH;
  const float y1 = y0 + tH + fH;
  renderer().FillRectangle(level.Bounds(), kShade);
  if (l.GameOver) {
    centred(titleFont, y0, "GAME OVER");
    centred(scoreFont, y1, "Final score: " + std::to_string(l.Score));
    // The line between the score and the instruction is free for the news.
    if (level.FinalPlace == 0) {
      centred(scoreFont, y1 + fH, "New best score!", ctx.Style().Palette.Secondary);
    }
    centred(scoreFont, y1 + 2 * fH, "Press [escape] to quit.");
    bestScores(y1 + 4 * fH);
    return;
  }
  if (level.IsPaused()) {
    centred(titleFont, y0, "PAUSED");
    centred(scoreFont, y1, "Press [p] to continue.");
    return;
  }
  const float y2 = y1 + 2 * fH;
  centred(titleFont, y0, "COMPLETED");
  centred(scoreFont, y1, "Score: " + std::to_string(l.Score));
  centred(scoreFont, y2, "Press [enter] to continue.");
  centred(scoreFont, y2 + fH, "Press [escape] to quit.");
}

}  // namespace

void renderLevelView(ulmix::ui::Context& ctx, levelController& level, fieldDrawing drawing) {
  frame f(ctx, level);
  // The step counts of the debug display change with every step: no picture for them.
  const bool pictured = drawing == fieldDrawing::cached && !level.app.Debug && f.cachedField();
  if (!pictured) f.field();
  f.onField();
  f.veil();
  level.DrawnOverField.reset();
  if (pictured && !veiled(level)) level.DrawnOverField = std::move(f.drawnOver);
}

bool renderLevelViewOverLastFrame(ulmix::ui::Context& ctx, levelController& level) {
  if (!level.DrawnOverField || level.app.Debug || veiled(level)) return false;
  frame f(ctx, level);
  if (!f.picture() || f.paintedAnew) return false;
  // Everything is put back before anything is drawn: a drawing may reach into a region
  // put back for another.
  for (const geom::RectangleF32& region : *level.DrawnOverField) {
    level.Field.Restore(f.renderer(), region);
  }
  for (const geom::RectangleF32& region : f.repainted) level.Field.Restore(f.renderer(), region);
  f.onField();
  level.DrawnOverField = std::move(f.drawnOver);
  return true;
}

}  // namespace app
