#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.h"
#include "tests/e2e/game_session.h"
#include "tests/e2e/screen.h"
#include "ulmix/image.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The level screen at the window's 1024 x 768: tiles of 63 pixels, 55 apart in a row and
// 47 from row to row, the first row's top at 53.25, even rows half a tile to the right.
struct Tile {
  int X = 0, Y = 0;
  bool operator==(const Tile&) const = default;
};

float TileLeft(Tile t) {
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

// The middle of the beard over the field.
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
  if (n < 10) return std::nullopt;
  return geom::PointF32{sumX / n, sumY / n};
}

// "GAME OVER", "COMPLETED" or "PAUSED": the title font just above the window's middle.
bool Veiled(const ulmix::Image& shot) {
  return CountIn(shot, 300, 290, 724, 384, Exactly(kText)) > 200;
}

// The lines of text under the veil's headline, top to bottom, each "lit" when drawn in
// Secondary and "text" when in the text colour. Under the veil nothing else has either.
std::string LinesUnderTheHeadline(const ulmix::Image& shot) {
  std::string lines;
  const char* previous = nullptr;
  for (int y = 400; y < kWindowH; ++y) {
    const bool lit = CountIn(shot, 0, y, 760, y + 1, Exactly(kSecondary)) > 0;
    const bool plain = CountIn(shot, 0, y, 760, y + 1, Exactly(kText)) > 0;
    const char* kind = lit ? "lit" : plain ? "text" : nullptr;
    if (kind != nullptr && kind != previous)
      lines += (lines.empty() ? "" : " ") + std::string(kind);
    previous = kind;
  }
  return lines;
}

// A player who goes for the nearest monster, or for the nearest star when none is left,
// until the game is lost: the one way to play a game to its end on purpose.
class GameOver : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
    // Two older games, both worse than any this player can lose with.
    WriteFile(scratch_.ConfigHome() / "zolp2021_hexaloo" / "scores.json",
              "{\"Scores\":[{\"Score\":-5000,\"Difficulty\":0,\"Date\":\"2026-01-02T03:04:05Z\"},"
              "{\"Score\":-6000,\"Difficulty\":1,\"Date\":\"2026-01-01T00:00:00Z\"}]}\n");
    ASSERT_NO_FATAL_FAILURE(StartGame(DisplayEnv()));
    auto menu = desktop_->WaitForColor(kWindowX + 4, kWindowY + 764, kBackground, 20s);
    ASSERT_TRUE(menu.has_value()) << menu.error().Message;
  }

  // The tile the gnome stands on, from where its beard was on the first tile.
  std::optional<Tile> Gnome(const ulmix::Image& shot) const {
    std::optional<geom::PointF32> b = Beard(shot);
    if (!b) return std::nullopt;
    // A gnome in a hole stands 31.5 pixels lower than on a cube of its row.
    const int row = static_cast<int>(std::floor((b->Y - offset_.Y - 53.25f + 4) / 47));
    const float left = TileLeft(Tile{0, row});
    return Tile{static_cast<int>(std::lround((b->X - offset_.X - left) / 55)), row};
  }

  // The step towards the nearest tile where a sprite of `match` stands; a step that was
  // refused last time (a hole's edge) is not tried again from the same tile.
  std::optional<std::string> StepTowards(const ulmix::Image& shot, Tile from,
                                         bool (*match)(ulmix::Color)) const {
    std::optional<Tile> goal;
    float best = std::numeric_limits<float>::max();
    for (int y = 1; y <= 12; ++y) {
      for (int x = 1; x <= 12; ++x) {
        const Tile t{x, y};
        if (!OnField(t) || t == from || SpritePixels(shot, t, match) < 12) continue;
        const float d = std::hypot(TileLeft(t) - TileLeft(from), TileTop(t) - TileTop(from));
        if (d < best) best = d, goal = t;
      }
    }
    if (!goal) return std::nullopt;
    const bool even = from.Y % 2 == 0;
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
      if (d < best) best = d, key = step.Key;
    }
    return key;
  }

  // Plays until the game-over veil shows the new entry lit, and returns that screen.
  std::optional<ulmix::Image> PlayToTheEnd() {
    // Within the five minutes the end-to-end tests have.
    const auto deadline = std::chrono::steady_clock::now() + 4min;
    std::optional<Tile> before;
    std::string key;
    while (std::chrono::steady_clock::now() < deadline && !HasFatalFailure()) {
      auto shot = desktop_->Screenshot();
      if (!shot) continue;
      if (Veiled(*shot)) {
        if (CountInWindow(*shot, Exactly(kSecondary)) > 100) return std::move(*shot);
        Keys("Return");  // a completed level: on to the next, with more monsters
        continue;
      }
      std::optional<Tile> me = Gnome(*shot);
      if (!me) continue;
      if (before && *before == *me && !key.empty()) {
        refusedFrom_ = *me;
        refused_ = key;
      }
      std::optional<std::string> next = StepTowards(*shot, *me, IsMonster);
      if (!next) next = StepTowards(*shot, *me, IsYellow);
      if (!next) next = std::string(1, "wasd"[turn_++ % 4]);
      before = me;
      key = *next;
      Keys(key);
    }
    return std::nullopt;
  }

  geom::PointF32 offset_;
  Tile refusedFrom_;
  std::string refused_;
  int turn_ = 0;
};

TEST_F(GameOver, AGamePlayedToItsEndShowsTheBestScoresOnTheVeilAndStoresThem) {
  ASSERT_NO_FATAL_FAILURE(Keys("Return"));
  auto first = WaitForScreen([](const ulmix::Image& shot) { return Beard(shot).has_value(); },
                             "the gnome on its first tile");
  ASSERT_TRUE(first.has_value());
  const geom::PointF32 start = *Beard(*first);
  offset_ = {start.X - TileLeft({1, 1}), start.Y - TileTop({1, 1})};

  std::optional<ulmix::Image> over = PlayToTheEnd();
  ASSERT_TRUE(over.has_value()) << "the game never ended\n" << game_->Stderr();
  // The veil's lines from under the headline down, whatever the fonts' heights: the final
  // score, the news lit in Secondary, the instruction, then the table with the new game
  // first and lit and the two older ones under it.
  EXPECT_EQ(LinesUnderTheHeadline(*over), "text lit text lit text text");

  ASSERT_NO_FATAL_FAILURE(Keys("Escape"));
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
  const auto stored = nlohmann::json::parse(
      ReadFile(scratch_.ConfigHome() / "zolp2021_hexaloo" / "scores.json"), nullptr, false);
  ASSERT_TRUE(stored.contains("Scores")) << stored.dump();
  ASSERT_EQ(stored["Scores"].size(), 3u) << stored.dump();
  EXPECT_GT(stored["Scores"][0]["Score"].get<int>(), -5000);
  EXPECT_EQ(stored["Scores"][1]["Score"], -5000);
  EXPECT_EQ(stored["Scores"][2]["Score"], -6000);
  EXPECT_EQ(stored["Scores"][0]["Date"].get<std::string>().size(), 20u) << "UTC, to the second";
}

}  // namespace
}  // namespace e2e
