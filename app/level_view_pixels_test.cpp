// The level screen drawn for real on SDL's software renderer, once from the field's cached
// picture and once tile by tile, in a run of states that change what the picture shows and
// what stands on it (both veils among them). Both drawings must give the same frame, byte
// for byte. So must frames drawn one over the last, in a game played on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_context.h"
#include "app/level_controller.h"
#include "app/level_layout.h"
#include "app/level_view.h"
#include "app/palette.h"
#include "app/pixels_fixture_test.h"
#include "game/direction.h"
#include "game/monster.h"
#include "game/random.h"
#include "tests/support/grey_shapes.h"
#include "ulmix/clock.h"
#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/ticker.h"

namespace app {
namespace {

// The game playing a level of difficulty 0 whose clocks move only when the test moves them
// on.
class LevelPixelsTest : public GameOnSdlTest {
 protected:
  void SetUp() override {
    GameOnSdlTest::SetUp();
    if (HasFatalFailure()) return;
    game::RandomSource& random = game_->AppContext()->Random;
    random.seed(3);
    game::Level level;
    level.Randomize(0, game::kStarsPerLevel, random);
    level_ =
        std::make_shared<LevelController>(*game_->AppContext(), *ctx_, std::move(level), clock_);
    game_->Content = level_;
    everyTile_.emplace(*ctx_);
  }

  void TearDown() override {
    everyTile_.reset();
    level_.reset();
    GameOnSdlTest::TearDown();
  }

  // The level drawn as the game draws it, or every tile anew through a view of the test's
  // own, which keeps nothing of the game's view.
  void Render(FieldDrawing drawing) {
    if (drawing == FieldDrawing::Cached) {
      level_->Render(*ctx_);
      return;
    }
    level_->StartSpriteClocks();
    everyTile_->Render(*ctx_, *level_, FieldDrawing::EveryTile);
  }

  // One frame of the level in bounds of `width` x `height` at the window's top-left, as the
  // application draws it: the window cleared, then the level.
  FramePixels Frame(FieldDrawing drawing, float width, float height) {
    renderer_->Clear(style_.Palette.Background);
    level_->Arrange(*ctx_, geom::RectF32(0, 0, width, height), {0, 0}, nullptr);
    Render(drawing);
    return Pixels();
  }

  // The level's next frame in the window as the application draws it where the window keeps
  // its frames: over the last one where it can, else the window cleared and the frame drawn
  // whole. Whether it was drawn over.
  bool FrameOverLast() {
    Arrange();
    if (level_->RenderOverLastFrame(*ctx_)) return true;
    renderer_->Clear(style_.Palette.Background);
    level_->Render(*ctx_);
    return false;
  }

  // The same frame drawn whole, tile by tile, into a picture as large as the window; the
  // window and what the game's view remembers of its last frame stay as they are.
  FramePixels WholeFrame() {
    const geom::Point size = renderer_->Size();
    auto made =
        renderer_->CreateTextureTarget(static_cast<float>(size.X), static_cast<float>(size.Y));
    EXPECT_TRUE(made) << made.error().Message;
    if (!made) return {};
    renderer_->RenderTo(**made);
    renderer_->Clear(style_.Palette.Background);
    Arrange();
    Render(FieldDrawing::EveryTile);
    FramePixels whole = Pixels();
    renderer_->RenderToDisplay();
    return whole;
  }

  void Arrange() {
    const geom::PointF32 size = renderer_->Size().ToF32();
    level_->Arrange(*ctx_, geom::RectF32(0, 0, size.X, size.Y), {0, 0}, nullptr);
  }

  // One pass of the game: its clock a refresh later, then the refresh handled.
  void Refresh() {
    clock_.Advance(ulmix::ui::RefreshTicker::kPeriod);
    level_->Handle(*ctx_, ulmix::ui::RefreshEvent(0));
  }
  // A step of the gnome onto the next tile it may enter, made with its key; that tile gets
  // what `onto` puts there first.
  void StepOnwards(const std::function<void(geom::Point)>& onto) {
    const std::pair<game::Direction, ulmix::ui::Key> keys[] = {
        {game::kDirectionUpLeft, ulmix::ui::Key::W},
        {game::kDirectionDownLeft, ulmix::ui::Key::A},
        {game::kDirectionDownRight, ulmix::ui::Key::S},
        {game::kDirectionUpRight, ulmix::ui::Key::D}};
    for (const auto& [direction, key] : keys) {
      const std::optional<geom::Point> to = Level().CanPlayerMove(direction);
      if (!to || Level().Monsters.contains(*to)) continue;
      if (onto) onto(*to);
      Press(key);
      ASSERT_EQ(Level().Player, *to);
      return;
    }
    FAIL() << "the gnome cannot step anywhere";
  }
  void StepOnwards(bool star) {
    StepOnwards([this, star](geom::Point to) { Level().Tiles.Find(to)->Star = star; });
  }
  // The gnome put on a free tile of the top row, and its step up off the field refused.
  void RefuseAStep() {
    for (std::int64_t x = Level().Bounds.Min.X; x < Level().Bounds.Max.X; ++x) {
      const geom::Point p{x, Level().Bounds.Min.Y};
      const game::Tile* t = Level().Tiles.Find(p);
      if (t == nullptr || t->Occupied() || Level().Monsters.contains(p)) continue;
      Level().Player = p;
      Press(ulmix::ui::Key::W);
      ASSERT_EQ(Level().Player, p);
      ASSERT_TRUE(level_->Effects.Refused);
      return;
    }
    FAIL() << "no free tile on the top row";
  }
  // A monster set on its way to a free tile beside it; where it goes.
  geom::Point SendAMonster() {
    for (const auto& [from, monster] : Level().Monsters) {
      if (Level().MonsterTargets.contains(from)) continue;
      for (game::Direction d : game::kDirections) {
        if (auto to = Level().CanMonsterMove(from, d); to && *to != Level().Player) {
          Level().MonsterTargets[from] = *to;
          level_->Schedule.Moving.Frame(from);
          level_->Schedule.Resting.Values.erase(from);
          return *to;
        }
      }
    }
    ADD_FAILURE() << "no monster can move";
    return {};
  }

  game::Level& Level() { return level_->Level; }
  void Press(ulmix::ui::Key key) { level_->Handle(*ctx_, ulmix::ui::KeyDownEvent(0, key, {})); }
  void SetSpriteFrames(int frame) {
    for (const char* clocks : {"star", "heart"}) {
      for (auto& [p, clock] : level_->Animations.at(clocks).Values) clock.Frame = frame;
    }
  }
  // The sprites of `clocks` at `positions` go on to their next frame, the others stay.
  void NextFrame(const char* clocks, std::initializer_list<geom::Point> positions) {
    auto& values = level_->Animations.at(clocks).Values;
    for (geom::Point p : positions) {
      ASSERT_TRUE(values.contains(p));
      values.at(p).Frame = (values.at(p).Frame + 1) % 20;
    }
  }
  void EveryOtherNextFrame() {
    for (const char* clocks : {"star", "heart"}) {
      bool advance = true;
      for (auto& [p, clock] : level_->Animations.at(clocks).Values) {
        if (advance) clock.Frame = (clock.Frame + 1) % 20;
        advance = !advance;
      }
    }
  }
  void PutStars(std::initializer_list<geom::Point> positions) {
    for (geom::Point p : positions) {
      if (game::Tile* t = Level().Tiles.Find(p)) t->Star = true;
    }
  }

  ulmix::ManualClock clock_;
  std::shared_ptr<LevelController> level_;
  std::optional<LevelView> everyTile_;
};

TEST_F(LevelPixelsTest, TheCachedFieldGivesTheFrameOfTheFieldDrawnTileByTile) {
  struct State {
    std::string Name;
    std::function<void()> Change;
  };
  std::vector<State> states{{"as generated", [] {}}};
  for (int f : {0, 1, 5, 9, 13, 17, 19}) {
    states.push_back({"sprites at frame " + std::to_string(f), [this, f] { SetSpriteFrames(f); }});
  }
  states.insert(
      states.end(),
      {
          {"a monster on its way",
           [this] {
             ASSERT_FALSE(Level().Monsters.empty());
             const geom::Point p = Level().Monsters.begin()->first;
             Level().MonsterTargets[p] = Level().Player;
             level_->Schedule.Moving.Frame(p);
             level_->Schedule.Moving.Values.at(p).Frame = 12;
           }},
          {"the gnome in a hole", [this] { Level().Tiles.Find(Level().Player)->Invert(); }},
          {"the gnome back on a cube", [this] { Level().Tiles.Find(Level().Player)->Invert(); }},
          {"stars and hearts side by side",
           [this] {
             PutStars({{5, 5}, {6, 5}, {5, 6}, {6, 6}, {5, 7}});
             Level().Tiles.Find({7, 5})->Heart = true;
             Level().Tiles.Find({7, 6})->Heart = true;
           }},
          {"one star of them a frame further",
           [this] {
             NextFrame("star", {{5, 5}});
           }},
          {"the middle one collected",
           [this] {
             Level().Tiles.Find({5, 6})->Star = false;
           }},
          {"a heart where it was",
           [this] {
             Level().Tiles.Find({5, 6})->Heart = true;
           }},
          {"every other sprite a frame further", [this] { EveryOtherNextFrame(); }},
          {"a star in a hole beside one on a cube",
           [this] {
             PutStars({{3, 9}, {4, 9}});
             Level().Tiles.Find({3, 9})->Invert();
           }},
          {"stars along the field's edges",
           [this] {
             const geom::Rectangle b = Level().Bounds;
             for (std::int64_t x = b.Min.X; x < b.Max.X; ++x)
               PutStars({{x, b.Min.Y}, {x, b.Max.Y - 1}});
             for (std::int64_t y = b.Min.Y; y < b.Max.Y; ++y)
               PutStars({{b.Min.X, y}, {b.Max.X - 1, y}, {b.Max.X - 2, y}});
           }},
          {"sprites at frame 8", [this] { SetSpriteFrames(8); }},
          {"debug on", [this] { game_->AppContext()->Debug = true; }},
          {"debug off", [this] { game_->AppContext()->Debug = false; }},
          {"paused",
           [this] {
             Press(ulmix::ui::Key::P);
             ASSERT_TRUE(level_->IsPaused());
           }},
          {"played again",
           [this] {
             Press(ulmix::ui::Key::P);
             ASSERT_FALSE(level_->IsPaused());
           }},
          {"the level completed", [this] { Level().StarsCollected = Level().Stars; }},
          {"the game lost", [this] { Level().GameOver = true; }},
      });

  for (const State& s : states) {
    SCOPED_TRACE(s.Name);
    s.Change();
    const FramePixels everyTile = Frame(FieldDrawing::EveryTile, 1024, 768);
    EXPECT_EQ(Difference(Frame(FieldDrawing::Cached, 1024, 768), everyTile, 1024), "");
    EXPECT_EQ(Difference(Frame(FieldDrawing::Cached, 1024, 768), everyTile, 1024), "")
        << "again from the same picture";
  }
}

TEST_F(LevelPixelsTest, AResizedWindowGetsItsOwnPictureAtTheNextFrame) {
  SetSpriteFrames(4);
  Frame(FieldDrawing::Cached, 1024, 768);
  renderer_->Resize(1280, 720);
  ASSERT_EQ(renderer_->Size(), (geom::Point{1280, 720}));
  for (geom::PointF32 size :
       {geom::PointF32{1280, 720}, geom::PointF32{801, 599}, geom::PointF32{1280, 720}}) {
    SCOPED_TRACE(std::to_string(size.X) + " x " + std::to_string(size.Y));
    const FramePixels everyTile = Frame(FieldDrawing::EveryTile, size.X, size.Y);
    EXPECT_EQ(Difference(Frame(FieldDrawing::Cached, size.X, size.Y), everyTile, 1280), "");
  }
}

// Frame after frame drawn over the last one, as the window that keeps its frames shows them,
// each compared with the same frame drawn whole. A frame that cannot be drawn over draws
// whole, and the next one draws over it again.
TEST_F(LevelPixelsTest, FramesDrawnOverTheLastOneGiveTheWholeFrames) {
  struct State {
    std::string Name;
    std::function<void()> Change;
    bool DrawnOver;
  };
  geom::Point sent, cube, hole;
  std::vector<State> states{
      {"the first frame", [] {}, false},
      {"the same again", [] {}, true},
      {"every sprite a frame further",
       [this] {
         for (const char* clocks : {"star", "heart"}) {
           for (auto& [p, clock] : level_->Animations.at(clocks).Values) {
             clock.Frame = (clock.Frame + 1) % 20;
           }
         }
       },
       true},
      {"every other sprite a frame further", [this] { EveryOtherNextFrame(); }, true},
      {"a monster sent on its way", [this, &sent] { sent = SendAMonster(); }, true},
  };
  // A second of play: sprites move on by the clock, the monster arrives, others set off.
  for (int pass = 1; pass <= 40; ++pass) {
    states.push_back({"played, refresh " + std::to_string(pass), [this] { Refresh(); }, true});
  }
  states.insert(states.end(),
                {
                    {"the monster arrived",
                     [this, &sent] { ASSERT_TRUE(Level().Monsters.contains(sent)); }, true},
                    {"a step onto a cube", [this] { StepOnwards(false); }, true},
                    {"a star collected",
                     [this] {
                       const std::int64_t collected = Level().StarsCollected;
                       StepOnwards(true);
                       ASSERT_EQ(Level().StarsCollected, collected + 1);
                     },
                     true},
                });
  // The star's points rise and fade over its tile; a refused step leans the gnome and back;
  // a heart's points rise; walking into a monster blinks the gnome and the lives. Each is
  // seen frame by frame to its end, with the monsters' marks on.
  auto played = [&](const std::string& what, int refreshes) {
    for (int pass = 1; pass <= refreshes; ++pass) {
      states.push_back({what + ", refresh " + std::to_string(pass), [this] { Refresh(); }, true});
    }
  };
  played("the star's points", 28);
  states.push_back(
      {"the monsters' marks on", [this] { game_->AppContext()->Markers = true; }, true});
  states.push_back({"a step refused", [this] { RefuseAStep(); }, true});
  played("the refused step", 6);
  states.push_back({"a heart collected",
                    [this] {
                      const std::int64_t lives = Level().Lives;
                      StepOnwards([this](geom::Point to) { Level().Tiles.Find(to)->Heart = true; });
                      ASSERT_EQ(Level().Lives, lives + 1);
                      ASSERT_EQ(level_->Effects.Gains.size(), 1u);
                    },
                    true});
  played("the heart's points", 4);
  states.push_back({"into a monster",
                    [this] {
                      const std::int64_t lives = Level().Lives;
                      StepOnwards([this](geom::Point to) {
                        Level().Monsters[to] = std::make_unique<game::RandomWalkingMonster>();
                        level_->Schedule.Resting.Frame(to);
                      });
                      ASSERT_EQ(Level().Lives, lives - 1);
                      ASSERT_TRUE(level_->Effects.LifeLost);
                    },
                    true});
  played("the blink", 36);
  states.push_back(
      {"the monsters' marks off", [this] { game_->AppContext()->Markers = false; }, true});
  states.insert(
      states.end(),
      {
          {"a hole made",
           [this, &hole] {
             for (const auto& [p, tile] : Level().Tiles) {
               if (p != Level().Player && !tile.Occupied() && !Level().Monsters.contains(p)) {
                 hole = p;
               }
             }
             Level().Tiles.Find(hole)->Invert();
           },
           false},
          {"the gnome in the hole",
           [this, &cube, &hole] {
             cube = Level().Player;
             Level().Player = hole;
           },
           true},
          {"the gnome back on its cube", [this, &cube] { Level().Player = cube; }, true},
          {"a life lost: x 3 to x 2", [this] { Level().Lives = 2; }, true},
          {"a score of 90", [this] { Level().Score = 90; }, true},
          {"a score of 100, wider", [this] { Level().Score = 100; }, true},
          {"a score of 7, narrower", [this] { Level().Score = 7; }, true},
          {"debug on", [this] { game_->AppContext()->Debug = true; }, false},
          {"debug still on", [this] { Refresh(); }, false},
          {"debug off", [this] { game_->AppContext()->Debug = false; }, false},
          {"the frame after the debug display", [this] { Refresh(); }, true},
          {"the window resized",
           [this] {
             renderer_->Resize(1280, 720);
             ASSERT_EQ(renderer_->Size(), (geom::Point{1280, 720}));
           },
           false},
          {"the frame after the resize", [this] { Refresh(); }, true},
          {"paused",
           [this] {
             Press(ulmix::ui::Key::P);
             ASSERT_TRUE(level_->IsPaused());
           },
           false},
          {"played again",
           [this] {
             Press(ulmix::ui::Key::P);
             ASSERT_FALSE(level_->IsPaused());
           },
           false},
          {"the frame after the pause", [this] { Refresh(); }, true},
          {"the level completed", [this] { Level().StarsCollected = Level().Stars; }, false},
          {"the next level",
           [this] {
             Press(ulmix::ui::Key::Enter);
             ASSERT_EQ(Level().Difficulty, 1);
           },
           false},
          {"the next level played on", [this] { Refresh(); }, true},
          {"and on", [this] { EveryOtherNextFrame(); }, true},
      });

  for (const State& s : states) {
    SCOPED_TRACE(s.Name);
    s.Change();
    EXPECT_EQ(FrameOverLast(), s.DrawnOver);
    const geom::Point size = renderer_->Size();
    const FramePixels window = Pixels();
    EXPECT_EQ(Difference(window, WholeFrame(), static_cast<int>(size.X)), "");
  }
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// The greys of a square of the frame, made alike in brightness: its shape.
std::vector<double> Shape(const FramePixels& frame, int width, geom::PointF32 topLeft, int side) {
  std::vector<double> greys;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const std::uint32_t argb = frame[static_cast<std::size_t>(
          (static_cast<int>(topLeft.Y) + y) * width + static_cast<int>(topLeft.X) + x)];
      greys.push_back(hexaloo_testing::Grey({static_cast<std::uint8_t>(argb >> 16),
                                             static_cast<std::uint8_t>(argb >> 8),
                                             static_cast<std::uint8_t>(argb), 255}));
    }
  }
  return hexaloo_testing::Shape(std::move(greys));
}

// The three kinds side by side on cubes, in the same frame of their strips, read back from
// the window and seen in grey. Without their marks they are the same hexagon in three
// brightnesses, alike in shape; with them no two are alike.
TEST_F(LevelPixelsTest, TheMarksKeepTheThreeKindsApartInGrey) {
  Level().Monsters.clear();
  Level().MonsterTargets.clear();
  const geom::Point at[] = {{3, 3}, {6, 3}, {9, 3}};
  Level().Monsters[at[0]] =
      std::make_unique<game::StraightWalkingMonster>(game::kDirectionDownLeft);
  Level().Monsters[at[1]] = std::make_unique<game::RandomWalkingMonster>();
  Level().Monsters[at[2]] = std::make_unique<game::ChasingMonster>();
  Level().Player = {6, 9};
  for (geom::Point p : at) {
    game::Tile* t = Level().Tiles.Find(p);
    ASSERT_NE(t, nullptr);
    ASSERT_FALSE(t->Hole);
    t->Star = t->Heart = false;
  }
  for (const auto& [type, name] : game_->AppContext()->MonsterTextureNames) {
    for (geom::Point p : at) level_->Animations.at(name).Frame(p);
    for (auto& [p, clock] : level_->Animations.at(name).Values) clock.Frame = 0;
  }
  // At 1024 x 768 a sprite's frame is 25 pixels square, standing on its tile's anchor.
  const LevelLayout layout(1024, 768, Level().Bounds);
  auto square = [&](geom::Point p) {
    const int cube = static_cast<int>(std::lround(128 * layout.Scale));
    return SpriteTopLeft(layout.TileAnchor(p, false, cube, cube), 25);
  };
  double mostAlike[2] = {-1, -1};
  for (bool marked : {false, true}) {
    game_->AppContext()->Markers = marked;
    const FramePixels frame = Frame(FieldDrawing::Cached, 1024, 768);
    std::vector<double> shapes[3];
    for (int k = 0; k < 3; ++k) shapes[k] = Shape(frame, 1024, square(at[k]), 25);
    for (int a = 0; a < 3; ++a) {
      for (int b = a + 1; b < 3; ++b) {
        mostAlike[marked] =
            std::max(mostAlike[marked], hexaloo_testing::Alike(shapes[a], shapes[b]));
      }
    }
  }
  EXPECT_GT(mostAlike[0], 0.9) << "without marks the kinds differ only by colour";
  EXPECT_LT(mostAlike[1], 0.6) << "with them every two differ in shape";
}

}  // namespace
}  // namespace app
