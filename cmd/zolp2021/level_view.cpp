/*
 * Draws one frame of a level: the field with its stars and hearts, the gnome, the monsters, the
 * side panel and, unless the game is running, a shaded message on top. A frame object is built for
 * each drawing and collects the layout, textures and fonts at the scale of the present window; its
 * methods then draw in painter's order. Whatever could not be loaded stays null or empty, and the
 * methods leave out what depends on it.
 */
#include "cmd/zolp2021/level_view.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cmd/zolp2021/level_controller.h"
#include "cmd/zolp2021/level_layout.h"
#include "ulmix/color.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/textures.h"
#include "zolp2021/animated_texture.h"

namespace app {
namespace {

using ulmix::ui::Font;
using ulmix::ui::Renderer;
using ulmix::ui::Texture;

// Passed on for stars, hearts and monsters alike, so each of their strips must hold this many
// frames.
constexpr int kStripFrames = 20;
// The sprites and the gnome are drawn smaller than the tiles they stand on.
constexpr float kSpriteScale = 0.4f;
constexpr float kGnomeScale = 0.6f;

// The two scales multiply: at a layout scale of 0.5 a sprite is drawn at 0.2 of its texture's
// size. A missing texture gives an empty result, which callers check before drawing.
std::optional<zolp2021::AnimatedTexture> strip(ulmix::ui::Textures& textures,
                                               const std::string& name, float scale) {
  Texture* texture = textures.ScaledByName(name, kSpriteScale * scale);
  if (texture == nullptr) return std::nullopt;
  return zolp2021::NewAnimatedTexture(*texture, kStripFrames);
}

// Everything one frame draws with, scaled for its layout.
struct frame {
  ulmix::ui::Context& ctx;
  levelController& level;
  levelLayout layout;
  zolp2021::cubeTexture cubes;
  Texture* gnome = nullptr;
  std::optional<zolp2021::AnimatedTexture> star;
  std::optional<zolp2021::AnimatedTexture> heart;
  std::map<zolp2021::MonsterType, zolp2021::AnimatedTexture> monsters;
  // The side of a star frame; every sprite stands on its tile by it.
  float spriteSide = 0;
  Font* scoreFont = nullptr;
  Font* titleFont = nullptr;
  Font* tableFont = nullptr;
  ulmix::Color text;

  frame(ulmix::ui::Context& ctx, levelController& level);

  Renderer& renderer() { return ctx.Renderer(); }
  // The normal cube's size is used for holes too, so both kinds of tile are measured alike.
  geom::PointF32 anchor(geom::Point p, const zolp2021::Tile& tile) const {
    return layout.TileAnchor(p, tile.Inversed, cubes.Normal.Width(), cubes.Normal.Height());
  }
  void sprite(const zolp2021::AnimatedTexture& texture, const std::string& clocks, geom::Point p,
              const zolp2021::Tile& tile);

  void field();
  void tile(geom::Point p, const zolp2021::Tile& tile, const zolp2021::Tiles::StepCounts* steps);
  void gnomeOnTile();
  void monstersOnField();
  void panel();
  void veil();
  void bestScores(float top);
  void centred(Font* font, float y, const std::string& line);
  void centred(Font* font, float y, const std::string& line, ulmix::Color color);
};

frame::frame(ulmix::ui::Context& ctx, levelController& level)
    : ctx(ctx),
      level(level),
      layout(newLevelLayout(level.Bounds().Dx(), level.Bounds().Dy(), level.Level.Bounds)),
      text(ctx.Style().Palette.Text) {
  ulmix::ui::Textures& textures = ctx.Textures();
  const float scale = layout.Scale;
  cubes = level.Cubes.Scaled(textures, scale);
  gnome = textures.ScaledByName("dwarf", kGnomeScale * scale);
  star = strip(textures, "star", scale);
  heart = strip(textures, "heart", scale);
  for (const auto& [type, name] : level.app.MonsterTextureNames) {
    // A type whose texture is missing gets no entry, and monstersOnField passes over it.
    if (auto monster = strip(textures, name, scale)) monsters.emplace(type, *monster);
  }
  // The texture holds the whole strip, so its height, not its width, gives the side of one frame.
  // It stays 0 without a star texture.
  if (star) spriteSide = static_cast<float>(star->Texture->Height());
  scoreFont = ctx.Fonts().Font("score");
  titleFont = ctx.Fonts().Font("title");
  tableFont = ctx.Fonts().Font("scores");
}

void frame::sprite(const zolp2021::AnimatedTexture& texture, const std::string& clocks,
                   geom::Point p, const zolp2021::Tile& tile) {
  // Looked up without inserting, so drawing never adds a set of clocks to the level.
  auto found = level.Animations.find(clocks);
  if (found == level.Animations.end()) return;
  // The frame is asked for by position, so two stars on different tiles need not show the same
  // frame.
  texture.Draw(renderer(), found->second.Frame(p), SpriteTopLeft(anchor(p, tile), spriteSide));
}

// Rows from the top down: a lower row's cubes cover the feet of the sprites above it.
void frame::field() {
  const zolp2021::Level& l = level.Level;
  // The step counts are only shown in the debug display, so only then searched for.
  std::optional<zolp2021::Tiles::StepCounts> steps;
  if (level.app.Debug) steps = l.Tiles.Distances(l.Player);
  for (std::int64_t y = l.Bounds.Min.Y; y < l.Bounds.Max.Y; ++y) {
    for (std::int64_t x = l.Bounds.Min.X; x < l.Bounds.Max.X; ++x) {
      const geom::Point p{x, y};
      // The bounds may contain positions without a tile, which stay empty.
      if (const zolp2021::Tile* t = l.Tiles.Find(p)) tile(p, *t, steps ? &*steps : nullptr);
    }
  }
}

void frame::tile(geom::Point p, const zolp2021::Tile& t, const zolp2021::Tiles::StepCounts* steps) {
  const zolp2021::namedTexture& cube = t.Inversed ? cubes.Inversed : cubes.Normal;
  // The cube comes first, so that the count and the sprites lie on top of it.
  if (cube.Texture != nullptr) renderer().DrawTexturePoint(*cube.Texture, layout.TileOrigin(p));
  if (steps != nullptr) {
    auto count = steps->find(p);
    // A tile missing from the counts is shown as 0, the same as a count of zero.
    const std::int64_t n = count == steps->end() ? 0 : count->second;
    level.SmallFont.TextAlign(renderer(), anchor(p, t), ulmix::Color{0, 0, 0, 255},
                              std::to_string(n), ulmix::ui::HorizontalAlignmentCenter);
  }
  if (t.Star && star) sprite(*star, "star", p, t);
  if (t.Heart && heart) sprite(*heart, "heart", p, t);
}

// Feet a quarter of a tile below the origin on a cube, three quarters in a hole.
void frame::gnomeOnTile() {
  const zolp2021::Level& l = level.Level;
  const zolp2021::Tile* t = l.Tiles.Find(l.Player);
  if (gnome == nullptr || t == nullptr) return;
  const geom::PointF32 origin = layout.TileOrigin(l.Player);
  const float feet = t->Inversed ? 0.75f : 0.25f;
  // Whole pixels: a gnome 41 wide is shifted left by 20.
  const int halfWidth = gnome->Width() / 2;
  // With a tile size of 100 and a gnome 40 by 60, the top-left corner lies 30 right of the origin
  // and 35 above it on a cube, or 15 below it in a hole.
  renderer().DrawTexturePoint(
      *gnome, {origin.X - static_cast<float>(halfWidth) + 0.5f * layout.Size,
               origin.Y - static_cast<float>(gnome->Height()) + feet * layout.Size});
}

// A monster on its way is drawn where it still stands, the tile it is leaving.
void frame::monstersOnField() {
  const zolp2021::Level& l = level.Level;
  for (const auto& [p, monster] : l.Monsters) {
    const zolp2021::Tile* t = l.Tiles.Find(p);
    auto texture = monsters.find(monster->Type());
    if (t == nullptr || texture == monsters.end()) continue;
    // The name is present for certain, as the textures found above were loaded from this same map.
    sprite(texture->second, level.app.MonsterTextureNames.at(monster->Type()), p, *t);
  }
}

void frame::panel() {
  const zolp2021::Level& l = level.Level;
  const float left = layout.Panel.Min.X;
  const float top = layout.Panel.Min.Y;
  const float bottom = layout.Panel.Max.Y;
  const float size = layout.Size;
  // Frame 0 at all times: in the panel the star and the heart are still icons, not animations.
  if (star) star->Draw(renderer(), 0, {left, top});
  if (heart) heart->Draw(renderer(), 0, {left, top + size});
  if (scoreFont == nullptr) return;
  const float fH = scoreFont->Height();
  // Centres the text on the icon's height: a side of 40 and a font height of 20 move it down by
  // 10.
  const float besideSprite = 0.5f * (spriteSide - fH);
  Renderer& r = renderer();
  r.Text(*scoreFont, {left + size, top + besideSprite}, text,
         "x " + std::to_string(l.StarsCollected) + " / " + std::to_string(l.Stars));
  r.Text(*scoreFont, {left + size, top + size + besideSprite}, text,
         "x " + std::to_string(l.Lives));
  // These lines are stacked from the bottom up, each value below its caption. With a bottom of 600
  // and a font height of 20 they stand at 580, 560, 520 and 500, which leaves an empty line at
  // 540.
  r.Text(*scoreFont, {left, bottom - fH}, text, std::to_string(l.Difficulty));
  r.Text(*scoreFont, {left, bottom - 2 * fH}, text, "Difficulty:");
  r.Text(*scoreFont, {left, bottom - 4 * fH}, text, std::to_string(l.Score));
  r.Text(*scoreFont, {left, bottom - 5 * fH}, text, "Score:");
}

void frame::centred(Font* font, float y, const std::string& line) {
  centred(font, y, line, text);
}

void frame::centred(Font* font, float y, const std::string& line, ulmix::Color color) {
  // A font that is missing drops the line but not the rest of the view.
  if (font == nullptr) return;
  renderer().TextAlign(*font, {0.5f * level.Bounds().Dx(), y}, color, line,
                       ulmix::ui::HorizontalAlignmentCenter);
}

// One line per game, all of one length, so that the columns of the monospaced font stand
// one under the other; the game just lost is lit.
void frame::bestScores(float top) {
  if (tableFont == nullptr) return;
  const ulmix::Color lit = ctx.Style().Palette.Secondary;
  const std::vector<zolp2021::BestScore>& entries = level.app.Scores.Table().Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const zolp2021::BestScore& e = entries[i];
    char line[96];
    // The padded fields keep the columns in place for ranks up to 99 and scores up to seven
    // characters, the minus sign included. The date is cut after ten characters, and a line too
    // long for the buffer would be cut as well.
    std::snprintf(line, sizeof line, "%2zu. %7lld   difficulty %-3lld   %.10s", i + 1,
                  static_cast<long long>(e.Score), static_cast<long long>(e.Difficulty),
                  e.Date.c_str());
    centred(tableFont, top + static_cast<float>(i) * tableFont->Height(), line,
            level.FinalPlace == i ? lit : text);
  }
}

void frame::veil() {
  // A paused level still counts for the message, so both conditions are needed.
  if (level.IsPlaying() && !level.IsPaused()) return;
  // Static, so the colour is parsed once and not on every frame.
  static const ulmix::Color shade = ulmix::MustHexColor("#0000007F");
  const zolp2021::Level& l = level.Level;
  const float tH = titleFont != nullptr ? titleFont->Height() : 0;
  const float fH = scoreFont != nullptr ? scoreFont->Height() : 0;
  // In a window 600 high with font heights of 60 and 20, the title stands at 240 and the line
  // below it at 320. For a lost game the news follows at 340, the instruction at 360 and the table
  // at 400.
  const float y0 = 0.5f * level.Bounds().Dy() - tH;
  const float y1 = y0 + tH + fH;
  renderer().FillRectangle(level.Bounds(), shade);
  // Tested first, so a game lost on the last star is shown as lost and not as completed.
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
  // Reached only when the level is neither running, lost nor paused, which leaves completion.
  const float y2 = y1 + 2 * fH;
  centred(titleFont, y0, "COMPLETED");
  centred(scoreFont, y1, "Score: " + std::to_string(l.Score));
  centred(scoreFont, y2, "Press [enter] to continue.");
  centred(scoreFont, y2 + fH, "Press [escape] to quit.");
}

}  // namespace

void renderLevelView(ulmix::ui::Context& ctx, levelController& level) {
  // Built anew each time, so a change of the window's size takes effect with the next drawing.
  frame f(ctx, level);
  f.field();
  f.gnomeOnTile();
  f.monstersOnField();
  f.panel();
  // Must come last, since its shade covers the whole window and darkens what is drawn before it.
  f.veil();
}

}  // namespace app
