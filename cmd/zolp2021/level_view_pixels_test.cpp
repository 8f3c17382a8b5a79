// The level screen drawn for real on SDL's software renderer, once from the field's cached
// picture and once tile by tile, in a run of states that change what the picture shows and
// what stands on it (both veils among them). Both drawings must give the same frame, byte
// for byte.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cmd/zolp2021/app.h"
#include "cmd/zolp2021/app_context.h"
#include "cmd/zolp2021/level_controller.h"
#include "cmd/zolp2021/level_view.h"
#include "cmd/zolp2021/palette.h"
#include "cmd/zolp2021/resource_box.h"
#include "ulmix/sdlui/renderer.h"
#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/renderer_factory.h"
#include "ulmix/ui/style.h"
#include "zolp2021/random.h"
#include "zolp2021/settings.h"

namespace app {
namespace {

using Pixels = std::vector<std::uint32_t>;

// How two frames differ, or "" when they are the same.
std::string difference(const Pixels& cached, const Pixels& everyTile, int width) {
  // The loop below reads both frames with the same index, so they must have equal lengths before
  // it starts.
  if (cached.size() != everyTile.size()) return "the frames differ in size";
  std::size_t differing = 0, first = 0;
  for (std::size_t i = 0; i < cached.size(); ++i) {
    if (cached[i] == everyTile[i]) continue;
    // The count goes on over the whole frame, but the position is kept only while the count is
    // still 0.
    if (differing++ == 0) first = i;
  }
  if (differing == 0) return "";
  char text[160];
  // The rows lie one after another, so in a 1024 wide frame index 2053 is the pixel (5, 2),
  // because 2 * 1024 + 5 = 2053.
  std::snprintf(text, sizeof text,
                "%zu pixels differ, the first at (%zu, %zu): %08x instead of %08x", differing,
                first % static_cast<std::size_t>(width), first / static_cast<std::size_t>(width),
                cached[first], everyTile[first]);
  return text;
}

// The game with its own files on a 1024 x 768 window, playing a level of difficulty 0.
class LevelPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed is set before the application is made and Play is called, so that what they draw
    // from this generator repeats from run to run.
    zolp2021::SeedRandom(3);
    auto made = ulmix::ui::NewRenderer("pixels", 1024, 768, {});
    ASSERT_TRUE(made) << made.error().message;
    renderer_ = std::move(*made);
    renderer_->SetResourceProvider(openResources());
    game_ = newApp(settings_);
    ctx_ = ulmix::ui::newContext(*renderer_, style_, game_);
    ASSERT_TRUE(game_->Init(*ctx_));
    game_->AppContext()->Play(*ctx_);
    // The cast gives null when Play has left some other content in place, and the assertion then
    // ends the set-up.
    level_ = std::dynamic_pointer_cast<levelController>(game_->Content);
    ASSERT_NE(level_, nullptr);
  }

  // googletest calls this even when an assertion has cut SetUp short, so the context and the
  // renderer may still be null. The renderer is destroyed last because the context was made on it.
  void TearDown() override {
    level_.reset();
    if (ctx_) ctx_->Destroy();
    ctx_.reset();
    game_.reset();
    if (renderer_) {
      EXPECT_TRUE(renderer_->Destroy());
    }
  }

  // One frame of the level in bounds of `width` x `height` at the window's top-left, as the
  // application draws it: the window cleared, then the level.
  Pixels frame(fieldDrawing drawing, float width, float height) {
    // Clearing removes the previous frame, so a tile that one drawing leaves out shows up as a
    // difference.
    renderer_->Clear(style_.Palette.Background);
    level_->Arrange(*ctx_, geom::RectF32(0, 0, width, height), {0, 0}, nullptr);
    renderLevelView(*ctx_, *level_, drawing);
    const geom::Point size = renderer_->Size();
    // The buffer covers the whole window and not just `width` x `height`, so anything drawn
    // outside the level's bounds is compared as well.
    Pixels pixels(static_cast<std::size_t>(size.X * size.Y));
    auto& sdl = dynamic_cast<ulmix::sdlui::Renderer&>(*renderer_);
    // Each ARGB8888 pixel fills one 32-bit element, which makes a row of the buffer the window's
    // width times 4 bytes long.
    EXPECT_EQ(SDL_RenderReadPixels(sdl.Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   static_cast<int>(size.X) * 4),
              0)
        << SDL_GetError();
    return pixels;
  }

  zolp2021::Level& level() { return level_->Level; }
  void press(ulmix::ui::Key key) { level_->Handle(*ctx_, ulmix::ui::KeyDownEvent(0, key, {})); }
  void setSpriteFrames(int frame) {
    for (const char* clocks : {"star", "heart"}) {
      // Only clocks that already exist are set; a sprite that gets its clock later is not
      // affected.
      for (auto& [p, clock] : level_->Animations.at(clocks).Values) clock.Frame = frame;
    }
  }
  // The sprites of `clocks` at `positions` go on to their next frame, the others stay.
  void nextFrame(const char* clocks, std::initializer_list<geom::Point> positions) {
    auto& values = level_->Animations.at(clocks).Values;
    for (geom::Point p : positions) {
      ASSERT_TRUE(values.contains(p));
      // Frames run from 0 to 19, so 19 is followed by 0.
      values.at(p).Frame = (values.at(p).Frame + 1) % 20;
    }
  }
  void everyOtherNextFrame() {
    for (const char* clocks : {"star", "heart"}) {
      // The flag starts anew for each kind, so the first, third, fifth and so on of the stars
      // advance, and likewise of the hearts, in the order of the map.
      bool advance = true;
      for (auto& [p, clock] : level_->Animations.at(clocks).Values) {
        if (advance) clock.Frame = (clock.Frame + 1) % 20;
        advance = !advance;
      }
    }
  }
  void putStars(std::initializer_list<geom::Point> positions) {
    for (geom::Point p : positions) {
      // Positions without a tile are passed over, which lets callers name whole rows and columns.
      if (zolp2021::Tile* t = level().Tiles.Find(p)) t->Star = true;
    }
  }

  zolp2021::Settings settings_;
  ulmix::ui::Style style_ = GameStyle();
  std::unique_ptr<ulmix::ui::Renderer> renderer_;
  std::shared_ptr<Application> game_;
  std::unique_ptr<ulmix::ui::LoopContext> ctx_;
  std::shared_ptr<levelController> level_;
};

// The states build on each other: each change is made to the level as the earlier ones left it, so
// their order matters. Some need the frames drawn before them, because a sprite has no clock until
// its position has been drawn.
TEST_F(LevelPixelsTest, TheCachedFieldGivesTheFrameOfTheFieldDrawnTileByTile) {
  struct state {
    std::string name;
    std::function<void()> change;
  };
  std::vector<state> states{{"as generated", [] {}}};
  for (int f : {0, 1, 5, 9, 13, 17, 19}) {
    // `f` is captured by value because the change runs only after this loop has ended.
    states.push_back({"sprites at frame " + std::to_string(f), [this, f] { setSpriteFrames(f); }});
  }
  states.insert(
      states.end(),
      {
          {"a monster on its way",
           [this] {
             // A failed assertion leaves only this lambda; the frames of the state are still drawn
             // and compared.
             ASSERT_FALSE(level().Monsters.empty());
             const geom::Point p = level().Monsters.begin()->first;
             level().MonsterTargets[p] = level().Player;
             // Asking for the frame first makes sure that the monster has a clock, since at()
             // throws for a position without one.
             level_->MovingMonsters.Frame(p);
             level_->MovingMonsters.Values.at(p).Frame = 12;
           }},
          {"the gnome in a hole", [this] { level().Tiles.Find(level().Player)->Invert(); }},
          {"the gnome back on a cube", [this] { level().Tiles.Find(level().Player)->Invert(); }},
          {"stars and hearts side by side",
           [this] {
             // The stars fill the square from (5, 5) to (6, 6) with one more below at (5, 7), and
             // the hearts stand against its right side, so sprites have neighbours both beside and
             // below them.
             putStars({{5, 5}, {6, 5}, {5, 6}, {6, 6}, {5, 7}});
             level().Tiles.Find({7, 5})->Heart = true;
             level().Tiles.Find({7, 6})->Heart = true;
           }},
          {"one star of them a frame further",
           [this] {
             // This relies on the clock that (5, 5) got when the previous state was drawn. Its
             // neighbours keep their frames, so repainting this one star must leave them intact.
             nextFrame("star", {{5, 5}});
           }},
          {"the middle one collected",
           [this] {
             // The star at (5, 6) has others above, below and to its right. Taking it away must
             // uncover the tile without cutting into those.
             level().Tiles.Find({5, 6})->Star = false;
           }},
          {"a heart where it was",
           [this] {
             // The position has had a star's clock until now and gets one among the hearts as
             // well.
             level().Tiles.Find({5, 6})->Heart = true;
           }},
          {"every other sprite a frame further", [this] { everyOtherNextFrame(); }},
          {"a star in a hole beside one on a cube",
           [this] {
             putStars({{3, 9}, {4, 9}});
             level().Tiles.Find({3, 9})->Invert();
           }},
          {"stars along the field's edges",
           [this] {
             // The maximum of the bounds is exclusive, so the last row is Max.Y - 1 and the last
             // column Max.X - 1. The column before that is filled too.
             const geom::Rectangle b = level().Bounds;
             for (std::int64_t x = b.Min.X; x < b.Max.X; ++x)
               putStars({{x, b.Min.Y}, {x, b.Max.Y - 1}});
             for (std::int64_t y = b.Min.Y; y < b.Max.Y; ++y)
               putStars({{b.Min.X, y}, {b.Max.X - 1, y}, {b.Max.X - 2, y}});
           }},
          {"sprites at frame 8", [this] { setSpriteFrames(8); }},
          {"debug on", [this] { game_->AppContext()->Debug = true; }},
          {"debug off", [this] { game_->AppContext()->Debug = false; }},
          {"paused",
           [this] {
             // The same key pauses and resumes, so this state and the next must stay a pair.
             press(ulmix::ui::Key::P);
             ASSERT_TRUE(level_->IsPaused());
           }},
          {"played again",
           [this] {
             press(ulmix::ui::Key::P);
             ASSERT_FALSE(level_->IsPaused());
           }},
          {"the level completed", [this] { level().StarsCollected = level().Stars; }},
          {"the game lost", [this] { level().GameOver = true; }},
      });

  for (const state& s : states) {
    SCOPED_TRACE(s.name);
    s.change();
    // One reference serves both comparisons. The first cached frame may have to redraw its picture
    // after the change; the second finds nothing changed and has to reuse it.
    const Pixels everyTile = frame(fieldDrawing::everyTile, 1024, 768);
    EXPECT_EQ(difference(frame(fieldDrawing::cached, 1024, 768), everyTile, 1024), "");
    EXPECT_EQ(difference(frame(fieldDrawing::cached, 1024, 768), everyTile, 1024), "")
        << "again from the same picture";
  }
}

TEST_F(LevelPixelsTest, AResizedWindowGetsItsOwnPictureAtTheNextFrame) {
  setSpriteFrames(4);
  // This frame leaves a picture of the old size behind, which the frames after the resize must not
  // use.
  frame(fieldDrawing::cached, 1024, 768);
  renderer_->Resize(1280, 720);
  ASSERT_EQ(renderer_->Size(), (geom::Point{1280, 720}));
  // The first size returns at the end, so going back to an earlier size is tested as well as
  // leaving it.
  for (geom::PointF32 size :
       {geom::PointF32{1280, 720}, geom::PointF32{801, 599}, geom::PointF32{1280, 720}}) {
    SCOPED_TRACE(std::to_string(size.X) + " x " + std::to_string(size.Y));
    const Pixels everyTile = frame(fieldDrawing::everyTile, size.X, size.Y);
    // The window stays 1280 pixels wide even when the level is given only 801, so positions are
    // worked out with 1280.
    EXPECT_EQ(difference(frame(fieldDrawing::cached, size.X, size.Y), everyTile, 1280), "");
  }
}

}  // namespace
}  // namespace app
