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

float tileLeft(Tile t) {
  return 55.0f * static_cast<float>(t.X) + (t.Y % 2 == 0 ? 27.5f : 0);
}
float tileTop(Tile t) {
  return 53.25f + 47.0f * static_cast<float>(t.Y);
}
bool onField(Tile t) {
  return t.Y >= 1 && t.Y <= 12 && t.X >= 1 && t.X <= (t.Y % 2 == 0 ? 11 : 12);
}

ulmix::Color at(const ulmix::Image& shot, float x, float y) {
  return shot.ColorAt(kWindowX + static_cast<int>(x), kWindowY + static_cast<int>(y));
}

// The monsters' hexagons: green, blue and purple; nothing on the field is coloured so.
bool isMonster(ulmix::Color c) {
  const bool green = c.G > 180 && c.R < 180 && c.B < 120;
  const bool bluish = c.B > 200 && c.R < 180 && c.G < 180;
  return green || bluish;
}

// Pixels of `match` in the square of a sprite standing on the tile, on a cube or in a
// hole (25 pixels lower).
int spritePixels(const ulmix::Image& shot, Tile t, bool (*match)(ulmix::Color)) {
  int n = 0;
  for (float lower : {0.0f, 25.0f}) {
    for (float dy = -4; dy < 12; ++dy) {
      for (float dx = -8; dx < 8; ++dx) {
        if (match(at(shot, tileLeft(t) + 31.5f + dx, tileTop(t) + 5 + lower + dy))) ++n;
      }
    }
  }
  return n;
}

// The gnome's white beard, a colour of its own.
bool isBeard(ulmix::Color c) {
  return c.R == 0xF4 && c.G == 0xF1 && c.B == 0xEA;
}

// The middle of the beard over the field.
std::optional<geom::PointF32> beard(const ulmix::Image& shot) {
  float sumX = 0, sumY = 0, n = 0;
  for (float y = 0; y < 700; ++y) {
    for (float x = 40; x < 740; ++x) {
      if (!isBeard(at(shot, x, y))) continue;
      sumX += x;
      sumY += y;
      ++n;
    }
  }
  if (n < 10) return std::nullopt;
  return geom::PointF32{sumX / n, sumY / n};
}

// "GAME OVER", "COMPLETED" or "PAUSED": the title font just above the window's middle.
bool veiled(const ulmix::Image& shot) {
  return countIn(shot, 300, 290, 724, 384, exactly(kText)) > 200;
}

// The lines of text under the veil's headline, top to bottom, each "lit" when drawn in
// Secondary and "text" when in the text colour. Under the veil nothing else has either.
std::string linesUnderTheHeadline(const ulmix::Image& shot) {
  std::string lines;
  const char* previous = nullptr;
  for (int y = 400; y < kWindowH; ++y) {
    const bool lit = countIn(shot, 0, y, 760, y + 1, exactly(kSecondary)) > 0;
    const bool plain = countIn(shot, 0, y, 760, y + 1, exactly(kText)) > 0;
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
    ASSERT_NO_FATAL_FAILURE(startDesktop(1280, 1024));
    storeWindowLocation(kWindowX, kWindowY);
    // Two older games, both worse than any this player can lose with.
    WriteFile(scratch_.ConfigHome() / "zolp2021_hexaloo" / "scores.json",
              "{\"Scores\":[{\"Score\":-5000,\"Difficulty\":0,\"Date\":\"2026-01-02T03:04:05Z\"},"
              "{\"Score\":-6000,\"Difficulty\":1,\"Date\":\"2026-01-01T00:00:00Z\"}]}\n");
    ASSERT_NO_FATAL_FAILURE(startGame(displayEnv()));
    auto menu = desktop_->WaitForColor(kWindowX + 4, kWindowY + 764, kBackground, 20s);
    ASSERT_TRUE(menu.has_value()) << menu.error().message;
  }

  // The tile the gnome stands on, from where its beard was on the first tile.
  std::optional<Tile> gnome(const ulmix::Image& shot) const {
    std::optional<geom::PointF32> b = beard(shot);
    if (!b) return std::nullopt;
    // A gnome in a hole stands 31.5 pixels lower than on a cube of its row.
    const int row = static_cast<int>(std::floor((b->Y - offset_.Y - 53.25f + 4) / 47));
    const float left = tileLeft(Tile{0, row});
    return Tile{static_cast<int>(std::lround((b->X - offset_.X - left) / 55)), row};
  }

  // The step towards the nearest tile where a sprite of `match` stands; a step that was
  // refused last time (a hole's edge) is not tried again from the same tile.
  std::optional<std::string> stepTowards(const ulmix::Image& shot, Tile from,
                                         bool (*match)(ulmix::Color)) const {
    std::optional<Tile> goal;
    float best = std::numeric_limits<float>::max();
    for (int y = 1; y <= 12; ++y) {
      for (int x = 1; x <= 12; ++x) {
        const Tile t{x, y};
        if (!onField(t) || t == from || spritePixels(shot, t, match) < 12) continue;
        const float d = std::hypot(tileLeft(t) - tileLeft(from), tileTop(t) - tileTop(from));
        if (d < best) best = d, goal = t;
      }
    }
    if (!goal) return std::nullopt;
    const bool even = from.Y % 2 == 0;
    const struct {
      const char* key;
      Tile to;
    } steps[] = {
        {"w", {from.X - (even ? 0 : 1), from.Y - 1}},
        {"a", {from.X - (even ? 0 : 1), from.Y + 1}},
        {"s", {from.X + (even ? 1 : 0), from.Y + 1}},
        {"d", {from.X + (even ? 1 : 0), from.Y - 1}},
    };
    std::optional<std::string> key;
    best = std::numeric_limits<float>::max();
    for (const auto& step : steps) {
      if (!onField(step.to) || (from == refusedFrom_ && step.key == refused_)) continue;
      const float d =
          std::hypot(tileLeft(step.to) - tileLeft(*goal), tileTop(step.to) - tileTop(*goal));
      if (d < best) best = d, key = step.key;
    }
    return key;
  }

  // Plays until the game-over veil shows the new entry lit, and returns that screen.
  std::optional<ulmix::Image> playToTheEnd() {
    // Within the five minutes the end-to-end tests have.
    const auto deadline = std::chrono::steady_clock::now() + 4min;
    std::optional<Tile> before;
    std::string key;
    while (std::chrono::steady_clock::now() < deadline && !HasFatalFailure()) {
      auto shot = desktop_->Screenshot();
      if (!shot) continue;
      if (veiled(*shot)) {
        if (countInWindow(*shot, exactly(kSecondary)) > 100) return std::move(*shot);
        keys("Return");  // a completed level: on to the next, with more monsters
        continue;
      }
      std::optional<Tile> me = gnome(*shot);
      if (!me) continue;
      if (before && *before == *me && !key.empty()) {
        refusedFrom_ = *me;
        refused_ = key;
      }
      std::optional<std::string> next = stepTowards(*shot, *me, isMonster);
      if (!next) next = stepTowards(*shot, *me, isYellow);
      if (!next) next = std::string(1, "wasd"[turn_++ % 4]);
      before = me;
      key = *next;
      keys(key);
    }
    return std::nullopt;
  }

  geom::PointF32 offset_;
  Tile refusedFrom_;
  std::string refused_;
  int turn_ = 0;
};

TEST_F(GameOver, AGamePlayedToItsEndShowsTheBestScoresOnTheVeilAndStoresThem) {
  ASSERT_NO_FATAL_FAILURE(keys("Return"));
  auto first = waitForScreen([](const ulmix::Image& shot) { return beard(shot).has_value(); },
                             "the gnome on its first tile");
  ASSERT_TRUE(first.has_value());
  const geom::PointF32 start = *beard(*first);
  offset_ = {start.X - tileLeft({1, 1}), start.Y - tileTop({1, 1})};

  std::optional<ulmix::Image> over = playToTheEnd();
  ASSERT_TRUE(over.has_value()) << "the game never ended\n" << game_->Stderr();
  // The veil's lines from under the headline down, whatever the fonts' heights: the final
  // score, the news lit in Secondary, the instruction, then the table with the new game
  // first and lit and the two older ones under it.
  EXPECT_EQ(linesUnderTheHeadline(*over), "text lit text lit text text");

  ASSERT_NO_FATAL_FAILURE(keys("Escape"));
  EXPECT_EQ(closeAndWait(), 0) << game_->Stderr();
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
