/*
 * Plays the game from screenshots: colours give the gnome's tile and the sprites around it, and
 * the answer is a typed w, a, s or d. StartAGame has to succeed first, because it measures where
 * the beard sits relative to a tile's corner, and Gnome needs that offset to turn later beard
 * positions into tiles. Turn remembers its last tile and key, so that the next Turn can tell when
 * a step had no effect. PlayToTheEnd calls the players in rotation on one thread.
 */
#include "tests/e2e/losing_player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

#include "tests/e2e/screen.h"

namespace e2e {
namespace {

// The level screen at the window's 1024 x 768: tiles of 63 pixels, 55 apart in a row and
// 47 from row to row, the first row's top at 53.25, even rows half a tile to the right.
float TileLeft(Tile t) {
  // Column 1 starts at 55 in row 1 and at 82.5 in row 2.
  return 55.0f * static_cast<float>(t.X) + (t.Y % 2 == 0 ? 27.5f : 0);
}
float TileTop(Tile t) {
  return 53.25f + 47.0f * static_cast<float>(t.Y);
}
bool OnField(Tile t) {
  return t.Y >= 1 && t.Y <= 12 && t.X >= 1 && t.X <= (t.Y % 2 == 0 ? 11 : 12);
}

ulmix::Color At(const ulmix::Image& shot, float x, float y) {
  return shot.ColorAt(kWindowX + static_cast<int>(x), kWindowY + static_cast<int>(y));
}

// The monsters' hexagons: green, blue and purple; nothing on the field is coloured so.
bool IsMonster(ulmix::Color c) {
  const bool green = c.G > 180 && c.R < 180 && c.B < 120;
  const bool bluish = c.B > 200 && c.R < 180 && c.G < 180;
  return green || bluish;
}

// Pixels of `match` in the square of a sprite standing on the tile, on a cube or in a
// hole (25 pixels lower).
int SpritePixels(const ulmix::Image& shot, Tile t, bool (*match)(ulmix::Color)) {
  // Looks at two squares of 16 by 16 pixels, so the count can reach 512.
  int n = 0;
  for (float lower : {0.0f, 25.0f}) {
    for (float dy = -4; dy < 12; ++dy) {
      for (float dx = -8; dx < 8; ++dx) {
        if (match(At(shot, TileLeft(t) + 31.5f + dx, TileTop(t) + 5 + lower + dy))) ++n;
      }
    }
  }
  return n;
}

// The gnome's white beard, a colour of its own.
bool IsBeard(ulmix::Color c) {
  return c.R == 0xF4 && c.G == 0xF1 && c.B == 0xEA;
}

}  // namespace

std::optional<geom::PointF32> Beard(const ulmix::Image& shot) {
  float sumX = 0, sumY = 0, n = 0;
  for (float y = 0; y < 700; ++y) {
    for (float x = 40; x < 740; ++x) {
      if (!IsBeard(At(shot, x, y))) continue;
      sumX += x;
      sumY += y;
      ++n;
    }
  }
  // A handful of matching pixels is not enough to give a position.
  if (n < 10) return std::nullopt;
  return geom::PointF32{sumX / n, sumY / n};
}

bool Veiled(const ulmix::Image& shot) {
  return CountIn(shot, 300, 290, 724, 384, Exactly(kText)) > 200;
}

ulmix::Status LosingPlayer::StartAGame(std::chrono::milliseconds timeout) {
  ULMIX_TRY(desktop_.Keys(window_, "Return"));
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    auto shot = desktop_.Screenshot();
    if (std::optional<geom::PointF32> start = shot ? Beard(*shot) : std::nullopt) {
      // The tile (1, 1) has its corner at (55, 100.25); a beard seen at (85, 110) would give the
      // offset (30, 9.75).
      offset_ = {start->X - TileLeft({1, 1}), start->Y - TileTop({1, 1})};
      return {};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (std::chrono::steady_clock::now() < deadline);
  return ulmix::Fail("never saw the gnome on its first tile");
}

ulmix::Result<std::optional<ulmix::Image>> LosingPlayer::Turn() {
  auto shot = desktop_.Screenshot();
  // A failed screenshot passes the turn without an error, and the caller simply tries again.
  if (!shot) return std::optional<ulmix::Image>();
  if (Veiled(*shot)) {
    if (CountInWindow(*shot, Exactly(kSecondary)) > 100) return std::move(shot).value();
    // A completed level: on to the next, with more monsters.
    ULMIX_TRY(desktop_.Keys(window_, "Return"));
    return std::optional<ulmix::Image>();
  }
  std::optional<Tile> me = Gnome(*shot);
  if (!me) return std::optional<ulmix::Image>();
  // The gnome is where it was when the last key was typed, so that step counts as refused. One
  // refusal is kept, and a newer one replaces it.
  if (before_ && *before_ == *me && !key_.empty()) {
    refusedFrom_ = *me;
    refused_ = key_;
  }
  std::optional<std::string> next = StepTowards(*shot, *me, IsMonster);
  if (!next) next = StepTowards(*shot, *me, IsYellow);
  // With no target or no usable step the keys are tried in turn. The counter moves on only here,
  // so a refused key is followed by a different one.
  if (!next) next = std::string(1, "wasd"[turn_++ % 4]);
  before_ = me;
  key_ = *next;
  ULMIX_TRY(desktop_.Keys(window_, key_));
  return std::optional<ulmix::Image>();
}

ulmix::Result<std::vector<ulmix::Image>> PlayToTheEnd(const std::vector<LosingPlayer*>& players,
                                                      std::chrono::milliseconds limit) {
  std::vector<std::optional<ulmix::Image>> veils(players.size());
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::ranges::any_of(veils, [](const auto& veil) { return !veil; })) {
    // Checked once per round, so a round that has begun is finished even past the limit.
    if (std::chrono::steady_clock::now() > deadline) {
      return ulmix::Fail(
          "a game did not end within " +
          std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) + " s");
    }
    for (std::size_t i = 0; i < players.size(); ++i) {
      // A player whose game is lost gets no more turns, which keeps its veil on screen and its
      // result unchanged.
      if (veils[i]) continue;
      ULMIX_TRY_ASSIGN(auto turn, players[i]->Turn());
      veils[i] = std::move(turn);
    }
  }
  std::vector<ulmix::Image> ended;
  for (auto& veil : veils) ended.push_back(std::move(*veil));
  return ended;
}

// With the offset taken off, a beard in row 2 is at 147.25: (94 + 4) / 47 rounds down to 2. In a
// hole it is 31.5 lower, and 129.5 / 47 still gives 2. The 4 pixels allow for a beard seen
// slightly too high.
std::optional<Tile> LosingPlayer::Gnome(const ulmix::Image& shot) const {
  std::optional<geom::PointF32> b = Beard(shot);
  if (!b) return std::nullopt;
  // A gnome in a hole stands 31.5 pixels lower than on a cube of its row.
  const int row = static_cast<int>(std::floor((b->Y - offset_.Y - 53.25f + 4) / 47));
  const float left = TileLeft(Tile{0, row});
  return Tile{static_cast<int>(std::lround((b->X - offset_.X - left) / 55)), row};
}

std::optional<std::string> LosingPlayer::StepTowards(const ulmix::Image& shot, Tile from,
                                                     bool (*match)(ulmix::Color)) const {
  std::optional<Tile> goal;
  float best = std::numeric_limits<float>::max();
  for (int y = 1; y <= 12; ++y) {
    for (int x = 1; x <= 12; ++x) {
      const Tile t{x, y};
      // The gnome's own tile is left out, since a step cannot lead towards it. Fewer than 12
      // matching pixels do not count as a sprite.
      if (!OnField(t) || t == from || SpritePixels(shot, t, match) < 12) continue;
      const float d = std::hypot(TileLeft(t) - TileLeft(from), TileTop(t) - TileTop(from));
      if (d < best) best = d, goal = t;
    }
  }
  if (!goal) return std::nullopt;
  const bool even = from.Y % 2 == 0;
  // Even rows are shifted right, so the columns of the neighbours depend on the row: s leads from
  // (1, 1) to (1, 2), but from (1, 2) to (2, 3).
  const struct {
    const char* Key;
    Tile To;
  } steps[] = {
      {"w", {from.X - (even ? 0 : 1), from.Y - 1}},
      {"a", {from.X - (even ? 0 : 1), from.Y + 1}},
      {"s", {from.X + (even ? 1 : 0), from.Y + 1}},
      {"d", {from.X + (even ? 1 : 0), from.Y - 1}},
  };
  std::optional<std::string> key;
  best = std::numeric_limits<float>::max();
  for (const auto& step : steps) {
    if (!OnField(step.To) || (from == refusedFrom_ && step.Key == refused_)) continue;
    const float d =
        std::hypot(TileLeft(step.To) - TileLeft(*goal), TileTop(step.To) - TileTop(*goal));
    // The nearest neighbour wins even if it is farther from the goal than the present tile, which
    // lets the gnome walk around a refused step.
    if (d < best) best = d, key = step.Key;
  }
  return key;
}

}  // namespace e2e
