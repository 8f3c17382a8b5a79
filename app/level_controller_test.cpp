/*
 * Plays small levels through the level screen by sending it events and moving a clock by hand,
 * then checks the level, its clocks, the best scores, the effects and the sounds. Start puts a
 * controller on the given level into controller_, Press and Handle send it events, and Refresh
 * lets it catch up with the clock: time that passes without an event changes nothing in the level.
 * shown_ stays null until the application puts up another screen. The fixtures build on one
 * another, from single steps over the ends of a level to pauses, the help and sounds.
 */
#include "app/level_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/help.h"
#include "app/level_effects.h"
#include "app/level_fixture_test.h"
#include "app/sounds_fixture_test.h"
#include "game/direction.h"
#include "game/monster.h"
#include "game/sound_effects.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/pad_direction.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using geom::Point;
using ulmix::ui::Key;

class LevelControllerTest : public LevelScreenTest {
 protected:
  // The level owns the monster; one already at that place is replaced. Called before Start, the
  // walker gets its rest clock from the schedule's start; put into a running level, it needs one
  // started by hand.
  static void PlaceWalker(game::Level& level, Point at, game::Direction towards) {
    level.Monsters[at] = std::make_unique<game::StraightWalkingMonster>(towards);
  }

  // Lets time pass in rest periods until some monster sets off; the step starts at the
  // clock's time on return.
  void UntilAMonsterSetsOff() {
    // Bounded at 40 periods, 20.4 seconds of the test's clock, so a level in which no monster sets
    // off fails below instead of looping forever.
    for (int period = 0; period < 40 && controller_->Level.MonsterTargets.empty(); ++period) {
      clock_.Advance(510ms);
      Refresh();
    }
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    ASSERT_FALSE(controller_->Level.MonsterTargets.empty());
  }

  // Advances the clock to `sinceStart` after the moment the step began, then refreshes.
  void RefreshAt(std::chrono::milliseconds sinceStart) {
    // Set from the step's start, not advanced from the last refresh, so the times in a test such
    // as 740 and 760 ms are all counted from the same moment.
    clock_.Set(stepStart_ + sinceStart);
    Refresh();
  }

  // The start is read right after the refresh in which the monster set off, with the clock not
  // moved in between, so it is the exact time the step's own clock began.
  void StartWalkerStep(game::Level level) {
    Start(std::move(level));
    UntilAMonsterSetsOff();
    stepStart_ = clock_.Now();
  }

  ulmix::Clock::TimePoint stepStart_;
};

TEST_F(LevelControllerTest, KeysStepTheGnomeDiagonally) {
  // A step taken costs one point, as the -1 for S shows. A refused step and a key that is no step
  // key both leave the score at 0, so the score alone does not tell them apart.
  struct Case {
    Key Pressed;
    Point Player;
    std::int64_t Score;
  };
  // From (1, 1) only the step down to the right stays on the field.
  const Case cases[] = {
      {ulmix::ui::Key::S, {1, 2}, -1}, {ulmix::ui::Key::W, {1, 1}, 0},
      {ulmix::ui::Key::A, {1, 1}, 0},  {ulmix::ui::Key::D, {1, 1}, 0},
      {ulmix::ui::Key::E, {1, 1}, 0},  {ulmix::ui::Key::Down, {1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_underlying(c.Pressed));
    LevelController& level = Start(PlayedLevel());
    Press(c.Pressed);
    EXPECT_EQ(level.Level.Player, c.Player);
    EXPECT_EQ(level.Level.Score, c.Score);
  }
}

// Up on a gamepad is W, left A, down S and right D.
TEST_F(LevelControllerTest, AGamepadStepsLikeTheKeysLaidOutAsItsDirections) {
  const struct {
    ulmix::ui::PadDirection Direction;
    Key Pressed;
  } cases[] = {
      {ulmix::ui::PadDirection::Up, ulmix::ui::Key::W},
      {ulmix::ui::PadDirection::Left, ulmix::ui::Key::A},
      {ulmix::ui::PadDirection::Down, ulmix::ui::Key::S},
      {ulmix::ui::PadDirection::Right, ulmix::ui::Key::D},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_underlying(c.Pressed));
    // Two steps down to the right first, to where every step stays on the field.
    LevelController& byKey = Start(PlayedLevel());
    for (Key key : {ulmix::ui::Key::S, ulmix::ui::Key::S, c.Pressed}) Press(key);
    // Copied, because the next Start puts another controller into the fixture.
    const Point expected = byKey.Level.Player;
    // -3 means that the third step was taken too. Had it been refused, the score would be -2, and
    // the gamepad could match the position without having stepped.
    ASSERT_EQ(byKey.Level.Score, -3);

    LevelController& byPad = Start(PlayedLevel());
    Press(ulmix::ui::Key::S);
    Press(ulmix::ui::Key::S);
    // The controller acts on key presses only, so a gamepad press has to arrive as one. KeyIn then
    // turns its direction into W, A, S or D before Step sees it.
    Handle(ulmix::ui::PadPress(0, c.Direction, ulmix::ui::KeyModifier::None));
    EXPECT_EQ(byPad.Level.Player, expected);
    EXPECT_EQ(byPad.Level.Score, -3);
  }
}

// X changes only on every other row: from (1, 1) the gnome goes to (1, 2), (2, 3) and (2, 4), at
// one point a step. A release is no key press to Handle, so it only lets the clocks run.
TEST_F(LevelControllerTest, EveryAutoRepeatedPressStepsAgainAndReleasesDoNothing) {
  LevelController& level = Start(PlayedLevel());
  for (int i = 0; i < 3; ++i) {
    Press(ulmix::ui::Key::S);
    Handle(ulmix::ui::KeyUpEvent(0, ulmix::ui::Key::S, {}));
  }
  EXPECT_EQ(level.Level.Player, (Point{2, 4}));
  EXPECT_EQ(level.Level.Score, -3);
}

TEST_F(LevelControllerTest, WhilePlayingEveryEventAsksForAnotherFrameAndNoneIsHandled) {
  LevelController& level = Start(PlayedLevel());
  const std::vector<ulmix::ui::Event> events = {
      ulmix::ui::KeyDownEvent(0, ulmix::ui::Key::S, ulmix::ui::KeyModifier::None),
      ulmix::ui::KeyUpEvent(0, ulmix::ui::Key::S, ulmix::ui::KeyModifier::None),
      ulmix::ui::MouseMoveEvent(0, 10.0f, 10.0f),
      ulmix::ui::RefreshEvent(0),
  };
  for (const auto& event : events) {
    EXPECT_FALSE(level.Handle(*ctx_, event));
    // Asking also clears the request, so in this loop each event has to make its own.
    EXPECT_TRUE(AnimateRequested());
  }
}

// The three ways a level can stand, each reached by playing: a star next to the gnome,
// and for the lost game a monster on that star with the last life at stake.
enum class Ending { Playing, Paused, Complete, GameOver, GameOverOnTheLastStar };

// Name becomes the last part of the test's name, so it may hold only letters, digits and
// underscores.
struct EndingCase {
  const char* Name;
  Ending End;
};

class LevelEndingTest : public LevelControllerTest,
                        public ::testing::WithParamInterface<EndingCase> {
 protected:
  // Prepares the level so that the single step from (1, 1) to (1, 2) brings about the ending. The
  // gnome has therefore stepped in all of these states, which EndGame requires before it enters a
  // score.
  LevelController& Reach(Ending ending) {
    game::Level level = PlayedLevel();
    const Point next{1, 2};
    switch (ending) {
      case Ending::Playing:
      case Ending::Paused:
        break;
      case Ending::Complete:
        level.Tiles.Find(next)->Star = true;
        // One star of two is already counted, so the step makes it 2 of 2. Completion goes by
        // these counters, not by the stars still lying on the field.
        level.Stars = 2;
        level.StarsCollected = 1;
        // Not the 3 lives of a new game, so the test of the next level can tell lives carried over
        // from lives set anew.
        level.Lives = 4;
        break;
      case Ending::GameOver:
        PlaceWalker(level, next, game::kDirectionDownRight);
        level.Lives = 1;
        break;
      case Ending::GameOverOnTheLastStar:
        // Star and monster share the tile: the step collects the last star and loses the last life
        // at once. Handle looks at GameOver before IsComplete, so this counts as lost.
        level.Tiles.Find(next)->Star = true;
        level.Stars = 2;
        level.StarsCollected = 1;
        PlaceWalker(level, next, game::kDirectionDownRight);
        level.Lives = 1;
        break;
    }
    LevelController& controller = Start(std::move(level));
    Press(ulmix::ui::Key::S);
    if (ending == Ending::Paused) Press(ulmix::ui::Key::P);
    // Throws away the request for a frame made on the way here, so a later check sees only what
    // the test itself caused.
    AnimateRequested();
    return controller;
  }
};

TEST_P(LevelEndingTest, EnterPlaysTheNextLevelOnlyOnceAllStarsAreCollected) {
  const Ending ending = GetParam().End;
  LevelController& level = Reach(ending);
  // Read before Enter, because the next level replaces Level inside the same controller, and score
  // and lives have to come through that.
  const std::int64_t score = level.Level.Score;
  const std::int64_t lives = level.Level.Lives;
  Press(ulmix::ui::Key::Enter);
  if (ending == Ending::Complete) {
    EXPECT_EQ(level.Level.Difficulty, 1);
    EXPECT_EQ(level.Level.Stars, 5);
    EXPECT_EQ(level.Level.StarsCollected, 0);
    EXPECT_EQ(level.Level.Score, score);
    EXPECT_EQ(level.Level.Lives, lives);
    EXPECT_TRUE(level.IsPlaying());
    EXPECT_EQ(shown_, nullptr) << "the next level is played on the same screen";
  } else {
    EXPECT_EQ(level.Level.Difficulty, 0);
    EXPECT_EQ(level.Level.Score, score);
  }
  // After a lost game Enter starts a new one; while playing it does nothing.
  auto* newGame = dynamic_cast<LevelController*>(shown_.get());
  if (level.Level.GameOver) {
    ASSERT_NE(newGame, nullptr);
    EXPECT_NE(newGame, &level);
    EXPECT_EQ(newGame->Level.Difficulty, 0);
    EXPECT_EQ(newGame->Level.Score, 0);
    EXPECT_EQ(newGame->Level.Lives, 3);
  } else {
    EXPECT_EQ(shown_, nullptr);
  }
}

// Handle deals with Escape before it looks at a lost, complete or paused level, so no state can
// hold the player in the level.
TEST_P(LevelEndingTest, EscapeShowsTheMainMenuInEveryState) {
  Reach(GetParam().End);
  Press(ulmix::ui::Key::Escape);
  ASSERT_NE(shown_, nullptr);
  EXPECT_EQ(dynamic_cast<LevelController*>(shown_.get()), nullptr);
}

// Covers the tests of LevelEndingTest written below as well as those above. Fixtures derived from
// it are suites of their own and need their own instantiation.
INSTANTIATE_TEST_SUITE_P(
    States, LevelEndingTest,
    ::testing::Values(EndingCase{"Playing", Ending::Playing}, EndingCase{"Paused", Ending::Paused},
                      EndingCase{"Complete", Ending::Complete},
                      EndingCase{"GameOver", Ending::GameOver},
                      EndingCase{"GameOverOnTheLastStar", Ending::GameOverOnTheLastStar}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

TEST_P(LevelEndingTest, OnlyALostGameEntersItsFinalScoreAmongTheBestAndOnlyOnce) {
  const Ending ending = GetParam().End;
  LevelController& level = Reach(ending);
  // More time, a refresh and another step after the end: a lost game has entered its score in the
  // handling that lost it, and these must not enter it again.
  clock_.Advance(5s);
  Refresh();
  Press(ulmix::ui::Key::S);
  const auto& entries = app_.Scores.Table().Entries();
  if (!level.Level.GameOver) {
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(level.FinalPlace.has_value());
    return;
  }
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Score, level.Level.Score);
  EXPECT_EQ(entries[0].Difficulty, level.Level.Difficulty);
  // Places count from 0, and the table was empty before.
  EXPECT_EQ(level.FinalPlace, 0u);
}

// However it ends, a game enters its score among the best once: lost, or left with Escape
// in any state, or ended by the run's end. A game in which the gnome never stepped is none.
TEST_P(LevelEndingTest, EscapeEndsTheGameAsLostAndEntersItsScoreOnce) {
  const Ending ending = GetParam().End;
  LevelController& level = Reach(ending);
  // Taken before the Escape. The lost games have entered their score by now and the others have
  // not, yet one entry is expected for all of them afterwards.
  const std::int64_t score = level.Level.Score;
  const std::int64_t difficulty = level.Level.Difficulty;
  Press(ulmix::ui::Key::Escape);
  const auto& entries = app_.Scores.Table().Entries();
  ASSERT_EQ(entries.size(), 1u) << "entered by the Escape";
  EXPECT_EQ(entries[0].Score, score);
  EXPECT_EQ(entries[0].Difficulty, difficulty);
  EXPECT_EQ(level.FinalPlace, 0u);
  // Ended again, by itself or by the run's end, it enters nothing more.
  level.EndGame();
  app_.EndRun();
  EXPECT_EQ(app_.Scores.Table().Entries().size(), 1u);
}

TEST_F(LevelControllerTest, AGameWithoutAStepEntersNothing) {
  game::Level level = PlayedLevel();
  PlaceWalker(level, {1, 2}, game::kDirectionUpLeft);
  LevelController& controller = Start(std::move(level));
  Press(Key::W);  // refused: off the field
  // Lives and score as a played game might have them. EndGame asks only whether the gnome has
  // stepped, and the refused W did not count as a step.
  controller.Level.Lives = 1;
  controller.Level.Score = -4;
  Press(Key::Escape);
  EXPECT_TRUE(app_.Scores.Table().Entries().empty());
  EXPECT_FALSE(controller.FinalPlace.has_value());
}

TEST_F(LevelControllerTest, TheRunsEndEndsTheGameOfTheLastPlayWhileItIsOnShow) {
  app_.EndRun();
  EXPECT_TRUE(app_.Scores.Table().Entries().empty()) << "no game was played";
  app_.Play(*ctx_);
  auto game = std::dynamic_pointer_cast<LevelController>(shown_);
  ASSERT_NE(game, nullptr);
  // Sent straight to the new game: it is the application's own controller, not the fixture's.
  // Without a step EndRun would find nothing to enter.
  game->Handle(*ctx_, ulmix::ui::KeyDownEvent(0, Key::S, {}));
  game->Handle(*ctx_, ulmix::ui::KeyDownEvent(0, Key::S, {}));
  const std::int64_t score = game->Level.Score;
  app_.EndRun();
  app_.EndRun();
  ASSERT_EQ(app_.Scores.Table().Entries().size(), 1u);
  EXPECT_EQ(app_.Scores.Table().Entries()[0].Score, score);
  // Once the game is dropped (left for the menu), there is none to end.
  shown_.reset();
  // The test's own share of the game. With shown_ reset as well, neither of them keeps the
  // controller alive when EndRun looks for it.
  game.reset();
  app_.EndRun();
  EXPECT_EQ(app_.Scores.Table().Entries().size(), 1u);
}

// The two ends of a level, and both at once.
class LevelEndedTest : public LevelEndingTest {};

TEST_P(LevelEndedTest, TakesNoStepsAndFreezesItsClocks) {
  const Ending ending = GetParam().End;
  LevelController& level = Reach(ending);
  EXPECT_FALSE(level.IsPlaying());
  // IsComplete is true as well when the last star cost the last life, so a won level is one that
  // is complete and not lost.
  EXPECT_EQ(level.IsComplete() && !level.Level.GameOver, ending == Ending::Complete);
  const Point player = level.Level.Player;
  const std::int64_t score = level.Level.Score;
  level.Animations.at("star").Frame({3, 3});
  // Clocks start at a random frame, so the frame is read here and compared later instead of being
  // a fixed number.
  const int frame = level.Animations.at("star").Values.at({3, 3}).Frame;
  clock_.Advance(2s);
  for (Key key : {ulmix::ui::Key::W, ulmix::ui::Key::A, ulmix::ui::Key::S, ulmix::ui::Key::D,
                  ulmix::ui::Key::P}) {
    Press(key);
  }
  // An ended level returns from Handle before SwitchPause is reached, so neither P above nor the
  // lost focus pauses it.
  Handle(ulmix::ui::DisplayFocusLostEvent(0));
  Refresh();
  EXPECT_FALSE(level.IsPaused()) << "only a level in play pauses";
  EXPECT_EQ(level.Level.Player, player);
  EXPECT_EQ(level.Level.Score, score);
  EXPECT_EQ(level.Animations.at("star").Values.at({3, 3}).Frame, frame);
  EXPECT_FALSE(AnimateRequested());
}

INSTANTIATE_TEST_SUITE_P(States, LevelEndedTest,
                         ::testing::Values(EndingCase{"Complete", Ending::Complete},
                                           EndingCase{"GameOver", Ending::GameOver},
                                           EndingCase{"GameOverOnTheLastStar",
                                                      Ending::GameOverOnTheLastStar}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

TEST_F(LevelControllerTest, TheNextLevelStartsWithFreshClocksForItsOwnMonsters) {
  game::Level level = PlayedLevel();
  level.Tiles.Find({1, 2})->Star = true;
  level.Stars = 2;
  level.StarsCollected = 1;
  PlaceWalker(level, {5, 5}, game::kDirectionDownRight);
  LevelController& controller = Start(std::move(level));
  // Leaves a step in progress on the old level. Its clock in Moving must not live on in the next
  // one, where (5, 5) may mean something else.
  UntilAMonsterSetsOff();
  Press(ulmix::ui::Key::S);
  Press(ulmix::ui::Key::Enter);

  ASSERT_EQ(controller.Level.Difficulty, 1);
  EXPECT_TRUE(controller.Schedule.Moving.Values.empty());
  // One rest clock for each monster. They come from the schedule's start: Handle returns right
  // after Play, before the schedule runs.
  EXPECT_EQ(controller.Schedule.Resting.Values.size(), controller.Level.Monsters.size());
  for (const auto& [position, monster] : controller.Level.Monsters) {
    ASSERT_TRUE(controller.Schedule.Resting.Values.contains(position));
    EXPECT_EQ(controller.Schedule.Resting.Values.at(position).Frame, 0);
  }
  // The three monster kinds get a set of clocks whether or not the level has such a monster.
  for (const char* clocks :
       {"star", "heart", "straight-walking-monster", "random-walking-monster", "chasing-monster"}) {
    EXPECT_TRUE(controller.Animations.contains(clocks)) << clocks;
  }
}

// A walker at (5, 5) heading for (5, 6), with the gnome waiting there.
class MonsterStepTest : public LevelControllerTest {
 protected:
  static constexpr Point kFrom{5, 5};
  static constexpr Point kTo{5, 6};

  // The gnome is put on the walker's next tile before Start. A monster sets off towards a tile the
  // gnome stands on, so the catch falls within the step.
  LevelController& WalkerTowardsTheGnome() {
    game::Level level = PlayedLevel();
    level.Player = kTo;
    PlaceWalker(level, kFrom, game::kDirectionDownRight);
    StartWalkerStep(std::move(level));
    EXPECT_EQ(controller_->Level.MonsterTargets.at(kFrom), kTo);
    return *controller_;
  }
};

// What a player sees of a level: where the gnome and the monsters stand, the score, and
// the frames of a sprite, of the steps in progress and of the resting monsters.
struct Snapshot {
  using Frames = std::vector<std::pair<Point, int>>;

  Point Player;
  std::int64_t Score = 0;
  std::vector<Point> Monsters;
  int StarFrame = 0;
  Frames Moving;
  Frames Resting;

  // Compares member by member, the lists in order. That is why whoever fills a Snapshot sorts them
  // first.
  bool operator==(const Snapshot&) const = default;
};

// GoogleTest calls this to print a Snapshot in a failed comparison, so the message tells which
// part moved.
void PrintTo(const Snapshot& s, std::ostream* out) {
  const auto point = [out](Point p) { *out << " (" << p.X << ", " << p.Y << ")"; };
  *out << "gnome";
  point(s.Player);
  *out << " score " << s.Score << ", monsters";
  for (Point p : s.Monsters) point(p);
  *out << ", star frame " << s.StarFrame;
  for (const auto* frames : {&s.Moving, &s.Resting}) {
    *out << (frames == &s.Moving ? ", moving" : ", resting");
    for (const auto& [p, frame] : *frames) {
      point(p);
      *out << " at " << frame;
    }
  }
}

// A strict order by X, then Y, as std::sort needs it: (1, 9) comes before (2, 0), and a point does
// not come before itself.
bool Before(Point a, Point b) {
  return a.X != b.X ? a.X < b.X : a.Y < b.Y;
}

// Sorted by position, so that two snapshots are equal whatever order the clocks are stored in. A
// position occurs once, so the frame need not take part in the order.
Snapshot::Frames FramesOf(const game::Animations& clocks) {
  Snapshot::Frames frames;
  for (const auto& [p, clock] : clocks.Values) frames.emplace_back(p, clock.Frame);
  std::sort(frames.begin(), frames.end(),
            [](const auto& a, const auto& b) { return Before(a.first, b.first); });
  return frames;
}

class PauseTest : public LevelControllerTest, public ::testing::WithParamInterface<EndingCase> {
 protected:
  static constexpr Point kStar{3, 3};

  // A walker at (5, 5) halfway through its step down to (5, 6), and another that came to
  // rest at (8, 3) a quarter of a second into that step.
  LevelController& MidStep() {
    game::Level level = PlayedLevel();
    PlaceWalker(level, {5, 5}, game::kDirectionDownRight);
    StartWalkerStep(std::move(level));
    // The clock is set before the second walker gets its rest clock, which starts at the time it
    // is created. At the 510 ms below that walker has rested 260 ms.
    clock_.Set(stepStart_ + 250ms);
    PlaceWalker(controller_->Level, {8, 3}, game::kDirectionUpRight);
    controller_->Schedule.Resting.Frame({8, 3});
    controller_->Animations.at("star").Frame(kStar);
    RefreshAt(510ms);
    // A step's frame lasts 50 ms and turns just after its time is up, so 510 ms gives frame 10. At
    // exactly 500 ms it would still be 9.
    EXPECT_EQ(controller_->Schedule.Moving.Values.at({5, 5}).Frame, 10);
    return *controller_;
  }

  // Only reads and sends no event, so taking a snapshot moves no clock. MidStep has to come first:
  // `at` throws if the star at kStar has no clock.
  Snapshot Now() const {
    const LevelController& c = *controller_;
    Snapshot s;
    s.Player = c.Level.Player;
    s.Score = c.Level.Score;
    for (const auto& [p, monster] : c.Level.Monsters) s.Monsters.push_back(p);
    std::sort(s.Monsters.begin(), s.Monsters.end(), Before);
    s.StarFrame = c.Animations.at("star").Values.at(kStar).Frame;
    s.Moving = FramesOf(c.Schedule.Moving);
    s.Resting = FramesOf(c.Schedule.Resting);
    return s;
  }

  // The parameter says how to pause: Paused stands for P, anything else for the window losing the
  // focus.
  void Pause() {
    if (GetParam().End == Ending::Paused) {
      Press(ulmix::ui::Key::P);
    } else {
      Handle(ulmix::ui::DisplayFocusLostEvent(0));
    }
  }
};

TEST_P(PauseTest, NothingMovesWhilePausedAndNothingJumpsAfter) {
  LevelController& level = MidStep();
  const Snapshot before = Now();
  AnimateRequested();
  Pause();
  EXPECT_TRUE(level.IsPaused());
  EXPECT_FALSE(AnimateRequested()) << "a paused level needs no frames";

  // Ten seconds of refreshes, steps, a second loss of focus and the mouse coming back.
  for (int tick = 0; tick < 10; ++tick) {
    // This moves the clock beneath the level's own, which stands still. If paused time counted,
    // the walker would reach (5, 6) during the first of these seconds.
    clock_.Advance(1s);
    Refresh();
    Press(ulmix::ui::Key::S);
    Press(ulmix::ui::Key::D);
  }
  Handle(ulmix::ui::DisplayFocusLostEvent(0));
  Handle(ulmix::ui::MouseEnterEvent(0, 5, 5));
  EXPECT_TRUE(level.IsPaused()) << "only P resumes";
  EXPECT_EQ(Now(), before);
  EXPECT_FALSE(AnimateRequested());

  // P resumes a level paused by the lost focus too, since both ways set the same flag.
  Press(ulmix::ui::Key::P);
  EXPECT_FALSE(level.IsPaused());
  // The P that resumes is handled to the end: the clocks run, with no level time gone by, and the
  // next frame is asked for.
  EXPECT_TRUE(AnimateRequested());
  EXPECT_EQ(Now(), before) << "no clock catches up on the paused time";

  // The step goes on where it stopped, with half a second to go; the walker at rest has
  // waited a quarter of a second and keeps waiting for the rest of its period.
  clock_.Advance(240ms);
  Refresh();
  // 510 + 240 = 750 ms of level time. Frame 15 begins just after 750 ms, so it is still 14. The
  // other walker has rested 260 + 240 = 500 ms and is not past that either.
  EXPECT_EQ(level.Schedule.Moving.Values.at({5, 5}).Frame, 14);
  EXPECT_FALSE(level.Level.MonsterTargets.contains({8, 3}));
  clock_.Advance(250ms);
  Refresh();
  EXPECT_TRUE(level.Level.Monsters.contains({5, 5})) << "arrives at frame 20, not before";
  clock_.Advance(10ms);
  // 1010 ms of level time: past the full second, at which frame 20 begins and the walker moves to
  // its new key in Monsters.
  Refresh();
  EXPECT_TRUE(level.Level.Monsters.contains({5, 6}));
  EXPECT_FALSE(level.Level.Monsters.contains({5, 5}));
}

TEST_F(LevelControllerTest, AHeldPSwitchesOnceAndAHeldStepKeyStepsAgain) {
  LevelController& level = Start(PlayedLevel());
  // The first press pauses, and the three repeats leave it so. Without the check of Repeat the
  // second event would resume the level.
  for (bool held : {false, true, true, true}) {
    Handle(ulmix::ui::KeyDownEvent(0, ulmix::ui::Key::P, {}, held));
    EXPECT_TRUE(level.IsPaused());
  }
  Press(ulmix::ui::Key::P);
  // Step does not look at Repeat, so a held S goes on stepping: (1, 2), (2, 3), (2, 4).
  for (bool held : {false, true, true})
    Handle(ulmix::ui::KeyDownEvent(0, ulmix::ui::Key::S, {}, held));
  EXPECT_FALSE(level.IsPaused());
  EXPECT_EQ(level.Level.Player, (Point{2, 4}));
}

INSTANTIATE_TEST_SUITE_P(Ways, PauseTest,
                         ::testing::Values(EndingCase{"P", Ending::Paused},
                                           EndingCase{"LostFocus", Ending::Playing}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

// The help over a level holds it as a pause does, from the first event under it and
// without the pause's veil; once it is hidden the next event lets the level go on where it
// stopped.
class HelpHoldTest : public PauseTest {
 protected:
  // Only switches the overlay and sends the level no event. The level asks for the overlay's
  // visibility while it handles its next one, so a Refresh or another event has to follow.
  void Help(bool shown) { ctx_->Overlays().SetVisibility(std::string(kHelpOverlayName), shown); }
};

TEST_P(HelpHoldTest, TheHelpHoldsTheLevelStillWithoutAVeilUntilItIsHidden) {
  LevelController& level = MidStep();
  Help(true);
  // The first event under the help holds it; the refresh the level asked for is the next.
  Refresh();
  // Taken after the first event under the help, with the clock not moved since MidStep. From here
  // on nothing in it may change.
  const Snapshot before = Now();
  AnimateRequested();
  for (int tick = 0; tick < 5; ++tick) {
    clock_.Advance(1s);
    Refresh();
    Press(ulmix::ui::Key::S);
  }
  // Held and paused are separate flags that stop the same clock; only the pause has the veil.
  // IsPlaying looks at neither of them.
  EXPECT_TRUE(level.IsHeld());
  EXPECT_FALSE(level.IsPaused()) << "no veil of its own under the help";
  EXPECT_TRUE(level.IsPlaying());
  EXPECT_EQ(Now(), before);
  EXPECT_FALSE(AnimateRequested());

  Help(false);
  Refresh();
  EXPECT_FALSE(level.IsHeld());
  EXPECT_TRUE(AnimateRequested());
  EXPECT_EQ(Now(), before) << "no clock catches up on the held time";
  clock_.Advance(240ms);
  Refresh();
  EXPECT_EQ(level.Schedule.Moving.Values.at({5, 5}).Frame, 14);

  // A pause while held stays once the help goes.
  Help(true);
  // Loses the focus while the help already holds the level: the pause is remembered beside the
  // hold and keeps the clock still when the hold ends.
  Handle(ulmix::ui::DisplayFocusLostEvent(0));
  Help(false);
  Refresh();
  EXPECT_TRUE(level.IsPaused());
}

// The fixture is parameterized through PauseTest and so needs one value; the test itself does not
// read it.
INSTANTIATE_TEST_SUITE_P(Help, HelpHoldTest,
                         ::testing::Values(EndingCase{"Shown", Ending::Playing}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

// What shows for a moment of each step and catch, by the level's clock.
TEST_F(LevelControllerTest, ARefusalPointsGainedAndALifeLostAreRememberedForTheView) {
  const Point next{1, 2};
  struct Case {
    const char* What;
    std::function<void(game::Level&)> Arrange;
    Key Pressed;
    std::optional<game::Direction> Refused;
    std::vector<std::pair<Point, std::int64_t>> Gains;
    bool LifeLost;
  };
  const Case cases[] = {
      {"a plain step", [](game::Level&) {}, Key::S, std::nullopt, {}, false},
      {"off the field", [](game::Level&) {}, Key::D, game::kDirectionUpRight, {}, false},
      {"a step up out of a hole",
       [](game::Level& l) {
         l.Tiles.Find({1, 1})->Invert();
       },
       Key::W,
       game::kDirectionUpLeft,
       {},
       false},
      {"a star",
       [next](game::Level& l) {
         // A second star beside the one at (11, 11), and Stars is raised to match. With Stars left
         // at 1 this step would complete the level, and a complete level no longer prunes its
         // effects.
         l.Tiles.Find(next)->Star = true;
         l.Stars = 2;
       },
       Key::S,
       std::nullopt,
       {{next, 25}},
       false},
      {"a heart",
       [next](game::Level& l) { l.Tiles.Find(next)->Heart = true; },
       Key::S,
       std::nullopt,
       {{next, 10}},
       false},
      {"into a monster",
       [next](game::Level& l) { PlaceWalker(l, next, game::kDirectionUpLeft); },
       Key::S,
       std::nullopt,
       {},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    game::Level level = PlayedLevel();
    c.Arrange(level);
    LevelController& controller = Start(std::move(level));
    // Moves the clock away from the level's start, so that an effect stamped with the start time
    // would be noticed. Handle steps the gnome before it runs the monsters, so the walker is still
    // met on its tile.
    clock_.Advance(3s);
    const Moment at = controller.Now();
    Press(c.Pressed);
    const LevelEffects& effects = controller.Effects;
    // Asserted before the refusal is read below, since an empty optional must not be dereferenced.
    ASSERT_EQ(effects.Refused.has_value(), c.Refused.has_value());
    if (c.Refused) {
      EXPECT_EQ(effects.Refused->Towards, *c.Refused);
      EXPECT_EQ(effects.Refused->At, at);
    }
    ASSERT_EQ(effects.Gains.size(), c.Gains.size());
    for (std::size_t i = 0; i < c.Gains.size(); ++i) {
      EXPECT_EQ(effects.Gains[i].Tile, c.Gains[i].first);
      EXPECT_EQ(effects.Gains[i].Points, c.Gains[i].second);
      EXPECT_EQ(effects.Gains[i].At, at);
    }
    EXPECT_EQ(effects.LifeLost, c.LifeLost ? std::optional<Moment>(at) : std::nullopt);
    // They are forgotten once over, and a new level starts without them.
    clock_.Advance(kGainTime);
    Refresh();
    EXPECT_TRUE(controller.Effects.Gains.empty());
    EXPECT_FALSE(controller.Effects.Refused);
    // A fresh refusal, and a level made complete through its counters. Handle returns for a
    // complete level before it prunes, so only the start of the next level can clear the refusal.
    controller.Effects.Refused = Refusal{game::kDirectionUpLeft, controller.Now()};
    controller.Level.StarsCollected = controller.Level.Stars;
    Press(Key::Enter);  // the next level
    ASSERT_EQ(controller.Level.StarsCollected, 0);
    EXPECT_FALSE(controller.Effects.Refused);
  }
}

// The level's sounds, heard through the recording renderer's audio.
class LevelSoundTest : public MonsterStepTest {
 protected:
  LevelSoundTest() { app_.Sounds = SoundBoard(renderer_.Audio()); }

  // What played since the last call.
  std::vector<game::SoundEffect> Played() {
    // Read before the record is cleared, so a call gives only what is new. PlayedEffects needs the
    // very board that played the sounds.
    auto effects = PlayedEffects(app_.Sounds, renderer_.AudioRecord());
    renderer_.AudioRecord().ClearPlays();
    return effects;
  }
};

TEST_F(LevelSoundTest, EachStepSoundsAsWhatItLandsOn) {
  using enum game::SoundEffect;
  struct Case {
    const char* What;
    std::function<void(game::Level&)> Arrange;
    Key Pressed;
    std::vector<game::SoundEffect> Sounds;
  };
  const Point next{1, 2};
  // Raises Stars to 2 along with the added star, so that collecting it sounds as a star and not as
  // the end of the level.
  auto extraStar = [next](game::Level& l) {
    l.Tiles.Find(next)->Star = true;
    l.Stars = 2;
  };
  const Case cases[] = {
      {"a plain step", [](game::Level&) {}, Key::S, {Step}},
      {"a step off the field", [](game::Level&) {}, Key::W, {BlockedStep}},
      {"a key that is no step", [](game::Level&) {}, Key::M, {}},
      {"a star", extraStar, Key::S, {Star}},
      {"a heart", [next](game::Level& l) { l.Tiles.Find(next)->Heart = true; }, Key::S, {Heart}},
      {"a monster",
       [next](game::Level& l) { PlaceWalker(l, next, game::kDirectionUpLeft); },
       Key::S,
       {LifeLost}},
      {"a monster with the last life",
       [next](game::Level& l) {
         PlaceWalker(l, next, game::kDirectionUpLeft);
         // With one life the same monster ends the game: the end's sound is played alone, without
         // the one for the lost life.
         l.Lives = 1;
       },
       Key::S,
       {GameOver}},
      {"the last star",
       [next](game::Level& l) {
         // The field's only star moves next to the gnome and Stars stays 1, so the step collects 1
         // of 1 and only the end of the level is heard.
         l.Tiles.Find({11, 11})->Star = false;
         l.Tiles.Find(next)->Star = true;
       },
       Key::S,
       {LevelCompleted}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    game::Level level = PlayedLevel();
    c.Arrange(level);
    Start(std::move(level));
    Press(c.Pressed);
    EXPECT_EQ(Played(), c.Sounds);
    // The frames that follow are silent, and so are keys once the level is over.
    Refresh();
    Press(Key::S);
    Refresh();
    // In a level still in play the S above steps again and makes its own sound, so silence is
    // expected only of an ended one.
    if (!controller_->IsPlaying()) {
      EXPECT_EQ(Played(), std::vector<game::SoundEffect>{});
    }
    // Empties the record for the next case, as the cases share one sound board.
    Played();
  }
}

TEST_F(LevelSoundTest, AMonsterThatCatchesTheGnomeSoundsOnce) {
  WalkerTowardsTheGnome();
  // The catch comes with frame 15, just after 750 ms and before the walker arrives: 740 ms is
  // still frame 14, 760 ms is past the turn.
  RefreshAt(740ms);
  EXPECT_TRUE(Played().empty());
  EXPECT_FALSE(controller_->Effects.LifeLost);
  RefreshAt(760ms);
  EXPECT_EQ(Played(), std::vector{game::SoundEffect::LifeLost});
  EXPECT_EQ(controller_->Effects.LifeLost, controller_->Now()) << "and blinks";
  // The walker arrives after a full second, on the tile where it has already caught the gnome, and
  // that is silent.
  RefreshAt(1010ms);
  EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace app
