#include "app/level_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/level_controller.h"
#include "app/level_effects.h"
#include "app/level_fixture_test.h"
#include "game/signs.h"
#include "ulmix/ui/testing/draw_calls.h"

namespace app {
namespace {

using geom::Point;
using geom::PointF32;
using ulmix::ui::testing::DrawCall;
using ulmix::ui::testing::DrawTexturePointCall;
using ulmix::ui::testing::FillRectangleCall;
using ulmix::ui::testing::TextCall;

// At 1024 x 768 the tiles are 63 pixels, the star strip's frames 25.
constexpr float kScale = 63.0f / 128;
constexpr float kSpriteSide = 25;

class LevelViewTest : public LevelScreenTest {
 protected:
  ulmix::ui::Texture* Scaled(const std::string& name, float factor) {
    return ctx_->Textures().ScaledByName(name, factor);
  }
  ulmix::ui::Texture* Cube() { return Scaled("cube_#FF9849", kScale); }
  ulmix::ui::Texture* Hole() { return Scaled("cube_#FF9849_inversed", kScale); }
  ulmix::ui::Texture* Strip(const std::string& name) { return Scaled(name, 0.4f * kScale); }
  ulmix::ui::Font* Font(const std::string& name) { return ctx_->Fonts().Font(name); }

  // The texts of the frame, drawn directly or from a text texture made in this frame or an
  // earlier one, in drawing order.
  std::vector<TextCall> TextsDrawn() {
    for (const auto& made : renderer_.CallsOf<ulmix::ui::testing::TextTextureCall>()) {
      madeTexts_[made.Texture] = TextCall{made.Font, {}, made.Color, made.Text};
    }
    std::vector<TextCall> texts;
    for (const DrawCall& call : renderer_.Calls()) {
      if (const auto* t = std::get_if<TextCall>(&call)) texts.push_back(*t);
      const auto* draw = std::get_if<DrawTexturePointCall>(&call);
      if (draw == nullptr) continue;
      auto found = madeTexts_.find(draw->Texture);
      if (found != madeTexts_.end()) {
        TextCall drawn = found->second;
        drawn.Point = draw->TopLeft;
        texts.push_back(drawn);
      }
    }
    return texts;
  }

  std::map<const ulmix::ui::Texture*, TextCall> madeTexts_;

  // A frame that draws every tile anew instead of copying the field's picture, through a
  // view of its own.
  void RenderEveryTile(float width = 1024, float height = 768) {
    if (!everyTile_) everyTile_.emplace(*ctx_);
    controller_->Arrange(*ctx_, geom::RectF32(0, 0, width, height), {0, 0}, nullptr);
    renderer_.ClearCalls();
    controller_->StartSpriteClocks();
    everyTile_->Render(*ctx_, *controller_, FieldDrawing::EveryTile);
  }

  std::optional<LevelView> everyTile_;

  // The index in the frame's calls of each draw of `texture`, in order.
  std::vector<std::size_t> DrawsOf(const ulmix::ui::Texture* texture) const {
    std::vector<std::size_t> found;
    const std::vector<DrawCall>& calls = renderer_.Calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const auto* draw = std::get_if<DrawTexturePointCall>(&calls[i]);
      if (draw != nullptr && draw->Texture == texture) found.push_back(i);
    }
    return found;
  }
  const DrawTexturePointCall& DrawAt(std::size_t index) const {
    return std::get<DrawTexturePointCall>(renderer_.Calls()[index]);
  }
  // The one draw of the strip at `topLeft`, which must show the frame of its clock.
  void ExpectSprite(const std::string& name, const std::string& clocks, Point position,
                    PointF32 topLeft) {
    SCOPED_TRACE(name);
    ulmix::ui::Texture* texture = Strip(name);
    std::vector<std::size_t> draws = DrawsOf(texture);
    auto at = std::find_if(draws.begin(), draws.end(), [&](std::size_t i) {
      return std::abs(DrawAt(i).TopLeft.X - topLeft.X) < 0.01f &&
             std::abs(DrawAt(i).TopLeft.Y - topLeft.Y) < 0.01f;
    });
    ASSERT_NE(at, draws.end()) << "no draw at " << topLeft.X << ", " << topLeft.Y;
    const int frame = controller_->Animations.at(clocks).Values.at(position).Frame;
    const float w = static_cast<float>(texture->Width()) / 20;
    ASSERT_TRUE(DrawAt(*at).Options.Source.has_value());
    const geom::RectangleF32 source = *DrawAt(*at).Options.Source;
    EXPECT_NEAR(source.Min.X, static_cast<float>(frame) * w, 1e-3);
    EXPECT_NEAR(source.Dx(), w, 1e-3);
    EXPECT_EQ(source.Dy(), kSpriteSide);
  }
};

TEST_F(LevelViewTest, DrawsTheFieldRowByRowFromTheTopWithHolesWhereTilesAreHoles) {
  game::Level level = PlayedLevel();
  level.Tiles.Find({4, 2})->Invert();
  Start(std::move(level));
  RenderEveryTile();

  std::vector<std::size_t> cubes = DrawsOf(Cube());
  std::vector<std::size_t> holes = DrawsOf(Hole());
  ASSERT_EQ(cubes.size(), 137u);
  ASSERT_EQ(holes.size(), 1u);
  std::vector<std::size_t> tiles = cubes;
  tiles.insert(std::upper_bound(tiles.begin(), tiles.end(), holes[0]), holes[0]);

  // Odd rows hold 12 tiles from x = 1, even rows 11 from x = 1, shifted half a pitch.
  std::vector<PointF32> expected;
  for (int y = 1; y <= 12; ++y) {
    const bool even = y % 2 == 0;
    for (int x = 1; x <= (even ? 11 : 12); ++x) {
      expected.push_back({55.0f * static_cast<float>(x) + (even ? 27.5f : 0),
                          53.25f + 47.0f * static_cast<float>(y)});
    }
  }
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_THAT(DrawAt(tiles[i]).TopLeft, NearPoint(expected[i])) << "tile " << i;
  }
  EXPECT_THAT(DrawAt(holes[0]).TopLeft, NearPoint(PointF32{247.5f, 147.25f}));
}

TEST_F(LevelViewTest, TheGnomeStandsOnItsCubeOrLowerInAHole) {
  struct Case {
    const char* Name;
    bool InHole;
    float Feet;
  };
  for (const Case& c : {Case{"cube", false, 0.25f * 63}, Case{"hole", true, 0.75f * 63}}) {
    SCOPED_TRACE(c.Name);
    game::Level level = PlayedLevel();
    if (c.InHole) level.Tiles.Find({1, 1})->Invert();
    Start(std::move(level));
    Render();

    ulmix::ui::Texture* gnome = Scaled("dwarf", 0.6f * kScale);
    std::vector<std::size_t> draws = DrawsOf(gnome);
    ASSERT_EQ(draws.size(), 1u);
    const float x = 55.0f - static_cast<float>(gnome->Width() / 2) + 31.5f;
    const float y = 100.25f - static_cast<float>(gnome->Height()) + c.Feet;
    EXPECT_THAT(DrawAt(draws[0]).TopLeft, NearPoint(PointF32{x, y}));
    const std::size_t lastTile =
        std::max(DrawsOf(Cube()).back(), DrawsOf(Hole()).empty() ? 0 : DrawsOf(Hole()).back());
    EXPECT_GT(draws[0], lastTile) << "the gnome is drawn over the field";
  }
}

TEST_F(LevelViewTest, SpritesStandOnTheirTilesShowingTheFramesOfTheirClocks) {
  game::Level level = PlayedLevel();
  level.Tiles.Find({3, 3})->Star = true;
  level.Tiles.Find({4, 4})->Heart = true;
  level.Monsters[{5, 5}] =
      std::make_unique<game::StraightWalkingMonster>(game::kDirectionDownRight);
  level.Tiles.Find({6, 6})->Invert();
  level.Monsters[{6, 6}] = std::make_unique<game::ChasingMonster>();
  Start(std::move(level));
  RenderEveryTile();
  ASSERT_EQ(Strip("star")->Height(), kSpriteSide);

  // Anchor: origin + (31.5, 12.6) on a cube, (31.5, 37.8) in a hole; sprites 12.5 to its
  // left and 20 above it.
  ExpectSprite("star", "star", {3, 3}, {165 + 31.5f - 12.5f, 194.25f + 12.6f - 20});
  ExpectSprite("heart", "heart", {4, 4}, {247.5f + 31.5f - 12.5f, 241.25f + 12.6f - 20});
  ExpectSprite("straight-walking-monster", "straight-walking-monster", {5, 5},
               {275 + 31.5f - 12.5f, 288.25f + 12.6f - 20});
  ExpectSprite("chasing-monster", "chasing-monster", {6, 6},
               {357.5f + 31.5f - 12.5f, 335.25f + 37.8f - 20});

  const std::size_t gnome = DrawsOf(Scaled("dwarf", 0.6f * kScale)).at(0);
  EXPECT_GT(DrawsOf(Strip("chasing-monster")).at(0), gnome) << "monsters are drawn last";
  EXPECT_LT(DrawsOf(Strip("star")).at(0), gnome);
}

// The screen starts a sprite's clock when it first shows it, also for a monster that came
// onto the field after the level started; the view itself only reads the clocks.
TEST_F(LevelViewTest, TheScreenStartsTheClockOfASpriteItShowsFirst) {
  Start(PlayedLevel());
  Render();
  controller_->Level.Monsters[{5, 5}] =
      std::make_unique<game::StraightWalkingMonster>(game::kDirectionDownRight);
  EXPECT_FALSE(controller_->Animations.at("straight-walking-monster").Values.contains({5, 5}));
  Render();
  ExpectSprite("straight-walking-monster", "straight-walking-monster", {5, 5},
               {275 + 31.5f - 12.5f, 288.25f + 12.6f - 20});
}

TEST_F(LevelViewTest, TheFrameOfAPositionStaysWhileNoEventAdvancesTheClocks) {
  game::Level level = PlayedLevel();
  level.Tiles.Find({3, 3})->Star = true;
  Start(std::move(level));
  RenderEveryTile();
  const auto first = DrawAt(DrawsOf(Strip("star")).at(0));
  clock_.Advance(std::chrono::seconds(3));
  RenderEveryTile();
  EXPECT_EQ(DrawAt(DrawsOf(Strip("star")).at(0)), first);
}

// What one frame does with the field's picture: how often it draws the picture into its
// texture and copies it, and how many cubes it draws outside a clip.
struct FieldWork {
  int Repaints = 0;
  int Copies = 0;
  int UnclippedCubes = 0;
  int ClippedCubes = 0;
};

FieldWork WorkOf(const std::vector<DrawCall>& calls, const ulmix::ui::Texture* cube) {
  FieldWork work;
  bool clipped = false;
  for (const DrawCall& call : calls) {
    if (const auto* to = std::get_if<ulmix::ui::testing::RenderToCall>(&call)) {
      if (auto* texture = dynamic_cast<const ulmix::ui::testing::RecordingTexture*>(to->Texture);
          texture != nullptr && texture->Made().IsTarget) {
        ++work.Repaints;
      }
    } else if (const auto* clip = std::get_if<ulmix::ui::testing::ClipCall>(&call)) {
      clipped = clip->Rectangle.has_value();
    } else if (const auto* draw = std::get_if<DrawTexturePointCall>(&call)) {
      const auto* texture =
          dynamic_cast<const ulmix::ui::testing::RecordingTexture*>(draw->Texture);
      if (texture != nullptr && texture->Made().IsTarget) {
        ++work.Copies;
        EXPECT_TRUE(draw->Options.Opaque) << "the picture covers what is under it";
      }
      if (draw->Texture == cube) ++(clipped ? work.ClippedCubes : work.UnclippedCubes);
    }
  }
  return work;
}

// The first frame paints the picture with its two stars; later ones copy it, painting
// again only around the stars that show another frame or go, until the field looks
// different. The debug display draws every tile.
TEST_F(LevelViewTest, FramesCopyTheFieldsPictureAndPaintOnlyWhatChanged) {
  game::Level level = PlayedLevel();
  level.Tiles.Find({3, 3})->Star = true;
  Start(std::move(level));
  struct Step {
    const char* Name;
    std::function<void()> Change;
    int Repaints;
    int UnclippedCubes;
    int StarDraws;
    bool AroundTheStar;
  };
  const Step steps[] = {
      {"first frame", [] {}, 1, 138, 2, false},
      {"nothing changed", [] {}, 0, 0, 0, false},
      {"the clocks moved on",
       [this] {
         clock_.Advance(std::chrono::milliseconds(50));
         Refresh();
       },
       1, 0, 2, true},
      {"a tile turned into a hole",
       [this] {
         controller_->Level.Tiles.Find({7, 7})->Invert();
       },
       1, 137, 2, false},
      {"debug on", [this] { app_.Debug = true; }, 0, 137, 2, false},
      {"debug off", [this] { app_.Debug = false; }, 0, 0, 0, false},
      {"the star collected",
       [this] {
         controller_->Level.Tiles.Find({3, 3})->Star = false;
       },
       1, 0, 0, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.Name);
    s.Change();
    Render();
    const FieldWork work = WorkOf(renderer_.Calls(), Cube());
    EXPECT_EQ(work.Repaints, s.Repaints);
    EXPECT_EQ(work.UnclippedCubes, s.UnclippedCubes);
    EXPECT_EQ(static_cast<int>(DrawsOf(Strip("star")).size()) - 1, s.StarDraws)
        << "besides the panel's star";
    EXPECT_EQ(work.Copies, app_.Debug ? 0 : 1);
    if (s.AroundTheStar) {
      EXPECT_GT(work.ClippedCubes, 0) << "the neighbours of the stars are painted again";
      EXPECT_LT(work.ClippedCubes, 2 * 8) << "and nothing else";
    } else {
      EXPECT_EQ(work.ClippedCubes, 0);
    }
  }
  Render(1920, 1080);
  EXPECT_EQ(WorkOf(renderer_.Calls(), Scaled("cube_#FF9849", 102.0f / 128)).Repaints, 1)
      << "a resized window paints the picture anew";
}

struct PanelCase {
  const char* Name;
  float Width, Height;
  float Size, SpriteSide, Left, Top, Bottom;
  // The score font at the tiles' scale, and its line height.
  const char* Font;
  float TextHeight;
};

class LevelPanelTest : public LevelViewTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(LevelPanelTest, ListsStarsLivesScoreAndDifficultyBesideTheField) {
  const PanelCase& c = GetParam();
  game::Level level = PlayedLevel();
  level.Score = -3;
  level.Difficulty = 2;
  level.Lives = 4;
  Start(std::move(level));
  Render(c.Width, c.Height);

  const ulmix::Color text = style_.Palette.Text;
  const float fH = c.TextHeight;
  const float besideSprite = 0.5f * (c.SpriteSide - fH);
  const struct {
    PointF32 At;
    std::string Text;
  } expected[] = {
      {{c.Left + c.Size, c.Top + besideSprite}, "x 0 / 1"},
      {{c.Left + c.Size, c.Top + c.Size + besideSprite}, "x 4"},
      {{c.Left, c.Bottom - fH}, "2"},
      {{c.Left, c.Bottom - 2 * fH}, "Difficulty:"},
      {{c.Left, c.Bottom - 4 * fH}, "-3"},
      {{c.Left, c.Bottom - 5 * fH}, "Score:"},
  };
  for (int frame = 1; frame <= 2; ++frame) {
    SCOPED_TRACE(frame == 1 ? "first frame" : "the same again");
    std::vector<TextCall> lines = TextsDrawn();
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(expected[i].Text);
      EXPECT_EQ(lines[i].Font, Font(c.Font));
      EXPECT_EQ(lines[i].Color, text);
      EXPECT_EQ(lines[i].Text, expected[i].Text);
      EXPECT_THAT(lines[i].Point, NearPoint(expected[i].At));
    }
    if (frame == 2) {
      EXPECT_TRUE(renderer_.CallsOf<ulmix::ui::testing::TextTextureCall>().empty())
          << "unchanged lines are not rendered again";
      break;
    }
    Render(c.Width, c.Height);
  }

  // Frame 0 of the star and heart strips head the panel.
  const float factor = 0.4f * c.Size / 128;
  const std::size_t star = DrawsOf(Scaled("star", factor)).back();
  const std::size_t heart = DrawsOf(Scaled("heart", factor)).back();
  EXPECT_THAT(DrawAt(star).TopLeft, NearPoint(PointF32{c.Left, c.Top}));
  EXPECT_THAT(DrawAt(heart).TopLeft, NearPoint(PointF32{c.Left, c.Top + c.Size}));
  EXPECT_EQ(DrawAt(star).Options.Source->Min.X, 0);
  EXPECT_EQ(DrawAt(heart).Options.Source->Min.X, 0);
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, LevelPanelTest,
    // At 1920 x 1080 the block is centred and its text grows with the tiles: 16 points
    // times 102 / 63 are 26.
    ::testing::Values(PanelCase{"Start", 1024, 768, 63, 25, 763.8344f, 100.5f, 667.5f, "score",
                                LevelScreenTest::kScoreHeight},
                      PanelCase{"FullHd", 1920, 1080, 102, 41, 1371.6842f, 81, 999, "score@26",
                                LevelScreenTest::kScoreHeight * 26 / 16}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

TEST_F(LevelViewTest, AResizedWindowIsLaidOutAnewAtTheNextFrame) {
  Start(PlayedLevel());
  RenderEveryTile(1024, 768);
  RenderEveryTile(1920, 1080);
  const std::size_t first = DrawsOf(Scaled("cube_#FF9849", 102.0f / 128)).at(0);
  // The field and its panel are centred: 135 pixels to the left of the block.
  EXPECT_THAT(DrawAt(first).TopLeft, NearPoint(PointF32{135 + 88, 81.5f}));
}

// The built-in gnome (210 x 244) on the top row: at 16:9 and wider the tiles come a little
// smaller than the height alone allows, so that its hat stays inside the window.
TEST_F(LevelViewTest, TheGnomeOnTheTopRowStaysWhollyInsideTheWindow) {
  ASSERT_TRUE(ctx_->Textures().CreateTextureFromImage("dwarf", ulmix::Image(210, 244),
                                                      ulmix::ui::KeepSource::Yes));
  game::Level level = PlayedLevel();
  level.Player = {2, 1};
  Start(std::move(level));
  for (const auto& [w, h] : {std::pair{1920.0f, 1080.0f}, {1200, 500}, {400, 300}, {3840, 2160}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    RenderEveryTile(w, h);
    // The one picture taller than wide that is no text.
    const auto gnome = renderer_.CallsOf<ulmix::ui::testing::DrawTexturePointCall>();
    const auto drawn = std::ranges::find_if(gnome, [](const auto& call) {
      const auto* texture = dynamic_cast<const ulmix::ui::testing::RecordingTexture*>(call.Texture);
      return texture != nullptr && texture->Made().Text.empty() &&
             texture->Height() > texture->Width();
    });
    ASSERT_NE(drawn, gnome.end());
    EXPECT_GE(drawn->TopLeft.Y, 0);
    EXPECT_LE(drawn->TopLeft.X + static_cast<float>(drawn->Texture->Width()), w);
  }
}

struct VeilCase {
  const char* Name;
  bool GameOver;
  bool Complete;
  std::vector<std::pair<std::string, std::string>> Lines;  // font and text, top to bottom
  bool Paused = false;
};

class LevelVeilTest : public LevelViewTest, public ::testing::WithParamInterface<VeilCase> {};

TEST_P(LevelVeilTest, AnEndedOrPausedLevelIsVeiledWithItsHeadline) {
  const VeilCase& c = GetParam();
  game::Level level = PlayedLevel();
  level.Score = -3;
  level.GameOver = c.GameOver;
  if (c.Complete) level.StarsCollected = level.Stars;
  Start(std::move(level));
  if (c.Paused) Press(ulmix::ui::Key::P);
  Render();

  const ulmix::Color shade{0, 0, 0, 127};
  std::vector<FillRectangleCall> fills;
  for (const FillRectangleCall& fill : renderer_.CallsOf<FillRectangleCall>()) {
    if (fill.Color == shade) fills.push_back(fill);
  }
  std::vector<TextCall> lines = renderer_.CallsOf<TextCall>();
  if (c.Lines.empty()) {
    EXPECT_TRUE(fills.empty());
    EXPECT_TRUE(lines.empty());
    return;
  }
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].Rectangle, geom::RectF32(0, 0, 1024, 768));
  EXPECT_TRUE(std::holds_alternative<FillRectangleCall>(
      *std::find_if(renderer_.Calls().begin(), renderer_.Calls().end(), [&](const DrawCall& d) {
        const auto* fill = std::get_if<FillRectangleCall>(&d);
        return (fill != nullptr && fill->Color == shade) || std::holds_alternative<TextCall>(d);
      })));
  // The headline's top lies one title height above the middle; a score line and a gap
  // follow, then the instructions line by line.
  const float tops[] = {384 - kTitleHeight, 384 + kScoreHeight, 384 + 3 * kScoreHeight,
                        384 + 4 * kScoreHeight};
  ASSERT_EQ(lines.size(), c.Lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(c.Lines[i].second);
    EXPECT_EQ(lines[i].Font, Font(c.Lines[i].first));
    EXPECT_EQ(lines[i].Text, c.Lines[i].second);
    EXPECT_EQ(lines[i].Alignment, ulmix::ui::HorizontalAlignment::Center);
    EXPECT_EQ(lines[i].Color, style_.Palette.Text);
    EXPECT_THAT(lines[i].Point, NearPoint(PointF32{512, tops[i]}));
  }
}

INSTANTIATE_TEST_SUITE_P(States, LevelVeilTest,
                         ::testing::Values(VeilCase{"Playing", false, false, {}},
                                           VeilCase{"GameOver",
                                                    true,
                                                    false,
                                                    {{"title", "GAME OVER"},
                                                     {"score", "Final score: -3"},
                                                     {"score", "Press [escape] to quit."},
                                                     {"score", "Press [enter] to play again."}}},
                                           VeilCase{"Completed",
                                                    false,
                                                    true,
                                                    {{"title", "COMPLETED"},
                                                     {"score", "Score: -3"},
                                                     {"score", "Press [enter] to continue."},
                                                     {"score", "Press [escape] to quit."}}},
                                           VeilCase{"Paused",
                                                    false,
                                                    false,
                                                    {{"title", "PAUSED"},
                                                     {"score", "Press [p] to continue."}},
                                                    true},
                                           VeilCase{"GameOverWinsOverCompleted",
                                                    true,
                                                    true,
                                                    {{"title", "GAME OVER"},
                                                     {"score", "Final score: -3"},
                                                     {"score", "Press [escape] to quit."},
                                                     {"score", "Press [enter] to play again."}}}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

struct TableCase {
  const char* Name;
  std::int64_t FinalScore;
  // The lines of the veil under "Final score", in the score font first and then the
  // table's, with the place of the lit line in the table.
  std::vector<std::string> News;
  std::vector<std::string> Table;
  std::size_t Lit;
};

class LevelTableTest : public LevelViewTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(LevelTableTest, ALostGameShowsTheBestScoresUnderItsFinalScore) {
  const TableCase& c = GetParam();
  // What the fatal step costs.
  Start(LastLifeLevel(0));
  Press(ulmix::ui::Key::S);
  const std::int64_t cost = -controller_->Level.Score;
  ASSERT_TRUE(app_.Scores.Table().Entries().size() == 1u);
  app_.Scores = ScoreBook();

  app_.Scores.Now = [] { return std::chrono::sys_days{std::chrono::year{2026} / 12 / 21}; };
  for (std::int64_t score : {500, 90, 90, 40}) app_.Scores.Enter(score, 3);
  app_.Scores.Now = [] { return std::chrono::sys_days{std::chrono::year{2026} / 12 / 22}; };
  Start(LastLifeLevel(c.FinalScore + cost));
  Press(ulmix::ui::Key::S);  // onto the walker with the last life
  ASSERT_TRUE(controller_->Level.GameOver);
  Render();

  std::vector<TextCall> lines = renderer_.CallsOf<TextCall>();
  const std::string finalLine = "Final score: " + std::to_string(c.FinalScore);
  auto final = std::find_if(lines.begin(), lines.end(),
                            [&](const TextCall& l) { return l.Text == finalLine; });
  ASSERT_NE(final, lines.end());
  const float y1 = final->Point.Y;
  std::vector<TextCall> below(final + 1, lines.end());
  ASSERT_EQ(below.size(), c.News.size() + c.Table.size());
  for (std::size_t i = 0; i < c.News.size(); ++i) {
    SCOPED_TRACE(c.News[i]);
    EXPECT_EQ(below[i].Text, c.News[i]);
    EXPECT_EQ(below[i].Font, Font("score"));
  }
  // The news on the free line under the score, the instruction where it always is with
  // the new game's under it, and the table from the line below those.
  if (c.News.size() == 3) {
    EXPECT_EQ(below[0].Point.Y, y1 + kScoreHeight);
    EXPECT_EQ(below[0].Color, style_.Palette.Secondary);
  }
  EXPECT_EQ(below[c.News.size() - 2].Point.Y, y1 + 2 * kScoreHeight);
  EXPECT_EQ(below[c.News.size() - 1].Point.Y, y1 + 3 * kScoreHeight);
  for (std::size_t i = 0; i < c.Table.size(); ++i) {
    SCOPED_TRACE(c.Table[i]);
    const TextCall& row = below[c.News.size() + i];
    EXPECT_EQ(row.Text, c.Table[i]);
    EXPECT_EQ(row.Font, Font("scores"));
    EXPECT_EQ(row.Alignment, ulmix::ui::HorizontalAlignment::Center);
    EXPECT_EQ(row.Point.Y, y1 + 4 * kScoreHeight + static_cast<float>(i) * kTableHeight);
    EXPECT_EQ(row.Color, i == c.Lit ? style_.Palette.Secondary : style_.Palette.Text);
    EXPECT_EQ(row.Text.size(), c.Table[0].size()) << "the columns stand one under the other";
  }
}

INSTANTIATE_TEST_SUITE_P(Places, LevelTableTest,
                         ::testing::Values(TableCase{"First",
                                                     600,
                                                     {"New best score!", "Press [escape] to quit.",
                                                      "Press [enter] to play again."},
                                                     {" 1.     600   difficulty 0     2026-12-22",
                                                      " 2.     500   difficulty 3     2026-12-21",
                                                      " 3.      90   difficulty 3     2026-12-21",
                                                      " 4.      90   difficulty 3     2026-12-21",
                                                      " 5.      40   difficulty 3     2026-12-21"},
                                                     0},
                                           TableCase{"AfterTheOlderOfAnEqualScore",
                                                     90,
                                                     {"Press [escape] to quit.",
                                                      "Press [enter] to play again."},
                                                     {" 1.     500   difficulty 3     2026-12-21",
                                                      " 2.      90   difficulty 3     2026-12-21",
                                                      " 3.      90   difficulty 3     2026-12-21",
                                                      " 4.      90   difficulty 0     2026-12-22",
                                                      " 5.      40   difficulty 3     2026-12-21"},
                                                     3}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

// The digits of the debug display, tinted black; each 6 pixels wide in the small font.
std::vector<DrawTexturePointCall> DigitDraws(const std::vector<DrawCall>& calls) {
  std::vector<DrawTexturePointCall> digits;
  for (const auto& draw : ulmix::ui::testing::CallsOf<DrawTexturePointCall>(calls)) {
    if (draw.Options.Tint == ulmix::Color{0, 0, 0, 255}) digits.push_back(draw);
  }
  return digits;
}

float DigitOf(const DrawTexturePointCall& draw) {
  return draw.Options.Source->Min.X / LevelScreenTest::kSmallAdvance;
}

TEST_F(LevelViewTest, TheDebugDisplayWritesEachTilesStepCountOnIt) {
  game::Level level = PlayedLevel();
  // A hole is entered downwards only from a hole and upwards from below; in the bottom row
  // among cubes it cannot be entered at all and counts 0.
  level.Tiles.Find({5, 12})->Invert();
  Start(std::move(level));
  Render();
  EXPECT_TRUE(DigitDraws(renderer_.Calls()).empty());

  app_.Debug = true;
  Render();
  std::vector<DrawTexturePointCall> digits = DigitDraws(renderer_.Calls());
  auto digitAt = [&](PointF32 at) -> float {
    for (const auto& d : digits) {
      if (std::abs(d.TopLeft.X - at.X) < 0.01f && std::abs(d.TopLeft.Y - at.Y) < 0.01f) {
        return DigitOf(d);
      }
    }
    ADD_FAILURE() << "no digit at " << at.X << ", " << at.Y;
    return -1;
  };
  // Centred on the anchor, the digit's top at the anchor.
  EXPECT_EQ(digitAt({86.5f - 3, 112.85f}), 0) << "the gnome's own tile";
  EXPECT_EQ(digitAt({114 - 3, 159.85f}), 1) << "one step down to the right";
  EXPECT_EQ(digitAt({334 - 3, 655.05f}), 0) << "the unreachable hole";
  EXPECT_GE(digits.size(), 137u);
}

}  // namespace
}  // namespace app

namespace app {
namespace {

using namespace std::chrono_literals;
using geom::Point;
using geom::PointF32;
using ulmix::ui::Key;
using ulmix::ui::testing::TextCall;

// The effects of a level in play, drawn at moments of the level's clock after they began.
class LevelEffectsViewTest : public LevelViewTest {
 protected:
  ulmix::ui::Texture* GnomeTexture() { return Scaled("dwarf", 0.6f * kScale); }
  // Where the gnome is drawn this frame; none when it is not.
  std::optional<PointF32> GnomeAt() {
    const std::vector<std::size_t> draws = DrawsOf(GnomeTexture());
    if (draws.empty()) return std::nullopt;
    EXPECT_EQ(draws.size(), 1u);
    return DrawAt(draws[0]).TopLeft;
  }
  // The texts drawn this frame that read `text`.
  std::vector<TextCall> TextsReading(const std::string& text) {
    std::vector<TextCall> found;
    for (const TextCall& t : TextsDrawn()) {
      if (t.Text == text) found.push_back(t);
    }
    return found;
  }
  void At(Moment start, std::chrono::milliseconds after) {
    clock_.Set(start + after);
    Render();
  }
};

TEST_F(LevelEffectsViewTest, ARefusedStepLeansTheGnomeTowardsItAndBack) {
  Start(PlayedLevel());
  Render();
  const PointF32 still = *GnomeAt();
  const Moment start = controller_->Now();
  Press(Key::D);  // up-right from (1, 1): off the field
  ASSERT_TRUE(controller_->Effects.Refused);
  // The tiles' middles lie 27.5 right and 47 up a step apart; the lean goes 0.08 of a tile
  // (5.04 pixels) that way at the nudge's height.
  const float length = std::hypot(27.5f, 47.0f);
  const struct {
    std::chrono::milliseconds After;
    float Share;
  } frames[] = {{0ms, 0}, {25ms, 0.5f}, {75ms, 1}, {125ms, 0.5f}, {150ms, 0}, {400ms, 0}};
  for (const auto& f : frames) {
    SCOPED_TRACE(f.After.count());
    At(start, f.After);
    const float reach = 0.08f * 63 * f.Share;
    EXPECT_THAT(*GnomeAt(), NearPoint(PointF32{still.X + reach * 27.5f / length,
                                               still.Y - reach * 47 / length}));
  }
}

TEST_F(LevelEffectsViewTest, PointsGainedRiseOverTheirTileAndFade) {
  game::Level level = PlayedLevel();
  level.Tiles.Find({1, 2})->Star = true;
  level.Tiles.Find({2, 3})->Heart = true;
  level.Stars = 2;
  Start(std::move(level));
  const Moment start = controller_->Now();
  Press(Key::S);  // the star at (1, 2)
  clock_.Advance(100ms);
  Press(Key::S);  // the heart at (2, 3)
  ASSERT_EQ(controller_->Effects.Gains.size(), 2u);
  // The star's tile (1, 2) has its anchor at (82.5 + 31.5, 147.25 + 12.6); "+25" starts
  // half a tile right of it, its bottom half a tile above it, and rises half a tile.
  const struct {
    std::chrono::milliseconds After;
    float Risen;
    int Alpha;
  } frames[] = {{0ms, 0, 255}, {400ms, 0.5f, 255}, {600ms, 0.75f, 128}, {790ms, 0.9875f, 32}};
  for (const auto& f : frames) {
    SCOPED_TRACE(f.After.count());
    clock_.Set(start + f.After);
    Render();
    const std::vector<TextCall> star = TextsReading("+25");
    ASSERT_EQ(star.size(), 2u) << "a shade and the points over it";
    const float x = std::round(114 + 31.5f);
    const float y = std::round(159.85f - 31.5f - kScoreHeight - f.Risen * 0.5f * 63);
    EXPECT_THAT(star[0].Point, NearPoint(PointF32{x + 1, y + 1}));
    EXPECT_THAT(star[1].Point, NearPoint(PointF32{x, y}));
    EXPECT_EQ(star[0].Color, (ulmix::Color{0, 0, 0, static_cast<std::uint8_t>(f.Alpha)}));
    ulmix::Color text = style_.Palette.Text;
    text.A = static_cast<std::uint8_t>(f.Alpha);
    EXPECT_EQ(star[1].Color, text);
    EXPECT_EQ(star[1].Font, Font("score"));
    EXPECT_EQ(TextsReading("+10").size(), f.After >= 100ms ? 2u : 0u) << "the heart's, later";
  }
  clock_.Set(start + kGainTime);
  Render();
  EXPECT_TRUE(TextsReading("+25").empty());
}

// Where the field fills the window's height, its top row lies just under the window's top:
// the points gained there rise their whole way inside the window all the same.
TEST_F(LevelEffectsViewTest, PointsGainedOnTheTopRowRiseInsideTheWindow) {
  game::Level level = PlayedLevel();
  level.Player = {1, 2};
  level.Tiles.Find({1, 1})->Star = true;
  level.Stars = 2;
  Start(std::move(level));
  const Moment start = controller_->Now();
  Press(Key::W);  // up-left onto the star on the top row
  ASSERT_EQ(controller_->Level.Player, (Point{1, 1}));
  ASSERT_EQ(controller_->Effects.Gains.size(), 1u);
  for (const auto& [w, h] : {std::pair{1920.0f, 1080.0f}, {3840, 2160}, {1200, 500}, {1024, 768}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    // Another size makes its texts anew, and what the last size's were made in may now
    // hold a tile's picture.
    madeTexts_.clear();
    std::optional<float> last;
    for (std::chrono::milliseconds after : {0ms, 200ms, 400ms, 600ms, 790ms}) {
      SCOPED_TRACE(after.count());
      clock_.Set(start + after);
      RenderEveryTile(w, h);
      const std::vector<TextCall> points = TextsReading("+25");
      ASSERT_EQ(points.size(), 2u);
      EXPECT_GE(points[1].Point.Y, 0);
      if (last) {
        EXPECT_LT(points[1].Point.Y, *last) << "still rising";
      }
      last = points[1].Point.Y;
    }
  }
}

TEST_F(LevelEffectsViewTest, ALostLifeBlinksTheGnomeAndTheLivesForASecond) {
  game::Level level = PlayedLevel();
  level.Monsters[{1, 2}] = std::make_unique<game::StraightWalkingMonster>(game::kDirectionUpLeft);
  Start(std::move(level));
  const Moment start = controller_->Now();
  Press(Key::S);  // into the walker
  ASSERT_EQ(controller_->Level.Lives, 2);
  for (int phase = 0; phase < 9; ++phase) {
    SCOPED_TRACE(phase);
    At(start, phase * kBlinkPhase + 10ms);
    const bool hidden = phase < 8 && phase % 2 == 0;
    EXPECT_EQ(GnomeAt().has_value(), !hidden);
    EXPECT_EQ(TextsReading("x 2").size(), hidden ? 0u : 1u);
    EXPECT_EQ(TextsReading("x 0 / 1").size(), 1u) << "the stars stay";
  }
}

// Effects belong to a level in play: under a veil the gnome and its panel stand still.
TEST_F(LevelEffectsViewTest, NoEffectShowsOnceTheLevelIsVeiled) {
  game::Level level = PlayedLevel();
  level.Monsters[{1, 2}] = std::make_unique<game::StraightWalkingMonster>(game::kDirectionUpLeft);
  level.Lives = 1;
  Start(std::move(level));
  Press(Key::S);  // the last life
  ASSERT_TRUE(controller_->Level.GameOver);
  controller_->Effects.Refused = Refusal{game::kDirectionUpLeft, controller_->Now()};
  controller_->Effects.Gains.push_back({{1, 2}, 25, controller_->Now()});
  controller_->Effects.LifeLost = controller_->Now();
  Render();
  EXPECT_TRUE(GnomeAt().has_value());
  EXPECT_EQ(TextsReading("x 0").size(), 1u);
  EXPECT_TRUE(TextsReading("+25").empty());
}

// With the marks on, each monster carries its kind's over its sprite: the walker's bar lies
// along its diagonal, and the chaser's chevron points at the gnome.
TEST_F(LevelEffectsViewTest, MarksStandOnTheMonstersSpritesWhenSwitchedOn) {
  for (const game::Sign& sign : game::GameSigns()) {
    ASSERT_TRUE(
        ctx_->Textures().CreateTextureFromImage(sign.Name, sign.Image, ulmix::ui::KeepSource::Yes));
  }
  game::Level level = PlayedLevel();
  level.Player = {6, 3};
  level.Monsters[{3, 3}] = std::make_unique<game::StraightWalkingMonster>(game::kDirectionUpRight);
  level.Monsters[{5, 5}] = std::make_unique<game::RandomWalkingMonster>();
  level.Monsters[{9, 3}] = std::make_unique<game::ChasingMonster>();
  level.Monsters[{6, 7}] = std::make_unique<game::ChasingMonster>();
  Start(std::move(level));
  const struct {
    Point At;
    const char* Strip;
    const char* Mark;
  } monsters[] = {{{3, 3}, "straight-walking-monster", "mark-straight-1"},
                  {{5, 5}, "random-walking-monster", "mark-random"},
                  // The gnome lies straight left of the one and straight above the other.
                  {{9, 3}, "chasing-monster", "mark-chasing-4"},
                  {{6, 7}, "chasing-monster", "mark-chasing-6"}};
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    app_.Markers = on;
    Render();
    std::size_t marks = 0;
    for (const game::Sign& sign : game::GameSigns()) {
      marks += DrawsOf(Scaled(sign.Name, 0.4f * kScale)).size();
    }
    EXPECT_EQ(marks, on ? std::size(monsters) : 0u);
    if (!on) continue;
    for (const auto& m : monsters) {
      SCOPED_TRACE(m.Mark);
      const std::vector<std::size_t> sprite = DrawsOf(Strip(m.Strip));
      const std::vector<std::size_t> mark = DrawsOf(Scaled(m.Mark, 0.4f * kScale));
      ASSERT_FALSE(mark.empty());
      // Drawn right after a sprite of its kind, at the same place.
      const auto after = std::find(sprite.begin(), sprite.end(), mark[0] - 1);
      ASSERT_NE(after, sprite.end()) << "the mark comes right after its monster";
      EXPECT_EQ(DrawAt(mark[0]).TopLeft, DrawAt(*after).TopLeft);
    }
  }
}

}  // namespace
}  // namespace app
