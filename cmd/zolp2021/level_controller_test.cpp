/*
 * Drives a level controller with key presses and a clock set by hand, and checks the level's state
 * after each. Steps of the gnome follow from a press at once, while monsters move only when time
 * has passed and an event is handled, so the tests advance the clock and then refresh. Times
 * within a monster's step are measured from the moment it set off. The parameterized suites first
 * play a level to a chosen ending and then check what keys and time still do.
 */
#include "cmd/zolp2021/level_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cmd/zolp2021/level_fixture_test.h"
#include "zolp2021/direction.h"
#include "zolp2021/monster.h"

namespace app {
namespace {

using namespace std::chrono_literals;
using geom::Point;
using ulmix::ui::Key;

// Adds monsters and control over the time of their steps to the level fixture. A test that uses
// refreshAt must have called startWalkerStep first, since that records the start of the step.
class LevelControllerTest : public LevelScreenTest {
 protected:
  static void placeWalker(zolp2021::Level& level, Point at, zolp2021::Direction towards) {
    level.Monsters[at] = std::make_unique<zolp2021::StraightWalkingMonster>(towards);
  }

  // Lets time pass in rest periods until some monster sets off; the step starts at the
  // clock's time on return.
  void untilAMonsterSetsOff() {
    // A rest period gives a monster a chance to move, not a certain step, so several may be
    // needed. The limit of 40 periods, 20.4 seconds of clock time, makes a monster that stays put
    // fail the test instead of hanging it.
    for (int period = 0; period < 40 && controller_->Level.MonsterTargets.empty(); ++period) {
      clock_.Advance(510ms);
      refresh();
    }
    // A fatal assertion in a helper leaves only the helper; the calling test goes on.
    ASSERT_FALSE(controller_->Level.MonsterTargets.empty());
  }

  // Advances the clock to `sinceStart` after the moment the step began, then refreshes.
  void refreshAt(std::chrono::milliseconds sinceStart) {
    // Sets the time from the recorded start instead of adding to the present time, so successive
    // calls do not add up: 740 ms and then 760 ms are 20 ms apart.
    clock_.Set(stepStart_ + sinceStart);
    refresh();
  }

  void startWalkerStep(zolp2021::Level level) {
    start(std::move(level));
    untilAMonsterSetsOff();
    // Must be read before the clock moves again, as the step began at the last refresh.
    stepStart_ = clock_.Now();
  }

  ulmix::Clock::TimePoint stepStart_;
};

TEST_F(LevelControllerTest, KeysStepTheGnomeDiagonally) {
  struct Case {
    Key key;
    Point player;
    std::int64_t score;
  };
  // From (1, 1) only the step down to the right stays on the field.
  const Case cases[] = {
      {ulmix::ui::KeyS, {1, 2}, -1}, {ulmix::ui::KeyW, {1, 1}, 0}, {ulmix::ui::KeyA, {1, 1}, 0},
      {ulmix::ui::KeyD, {1, 1}, 0},  {ulmix::ui::KeyE, {1, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A new level for each key, so that a case does not start where the one before it ended.
    levelController& level = start(playedLevel());
    press(c.key);
    EXPECT_EQ(level.Level.Player, c.player);
    EXPECT_EQ(level.Level.Score, c.score);
  }
}

TEST_F(LevelControllerTest, EveryAutoRepeatedPressStepsAgainAndReleasesDoNothing) {
  levelController& level = start(playedLevel());
  for (int i = 0; i < 3; ++i) {
    press(ulmix::ui::KeyS);
    handle(ulmix::ui::KeyUpEvent(0, ulmix::ui::KeyS, {}));
  }
  // A step down to the right keeps X from an odd row and adds one from an even row: (1, 1), (1,
  // 2), (2, 3), (2, 4).
  EXPECT_EQ(level.Level.Player, (Point{2, 4}));
  EXPECT_EQ(level.Level.Score, -3);
}

TEST_F(LevelControllerTest, WhilePlayingEveryEventAsksForAnotherFrameAndNoneIsHandled) {
  levelController& level = start(playedLevel());
  const std::vector<std::shared_ptr<ulmix::ui::Event>> events = {
      std::make_shared<ulmix::ui::KeyDownEvent>(0, ulmix::ui::KeyS, ulmix::ui::KeyModifierNone),
      std::make_shared<ulmix::ui::KeyUpEvent>(0, ulmix::ui::KeyS, ulmix::ui::KeyModifierNone),
      std::make_shared<ulmix::ui::MouseMoveEvent>(0, 10.0f, 10.0f),
      std::make_shared<ulmix::ui::RefreshEvent>(0),
  };
  for (const auto& event : events) {
    EXPECT_FALSE(level.Handle(*ctx_, *event));
    EXPECT_TRUE(animateRequested());
  }
}

// The three ways a level can stand, each reached by playing: a star next to the gnome,
// and for the lost game a monster on that star with the last life at stake.
enum class Ending { Playing, Complete, GameOver, GameOverOnTheLastStar };

// The name becomes the last part of the test's name, so it must be unique within a suite.
struct EndingCase {
  const char* name;
  Ending ending;
};

class LevelEndingTest : public LevelControllerTest,
                        public ::testing::WithParamInterface<EndingCase> {
 protected:
  // Plays one step down to the right from (1, 1) onto a tile prepared to bring about the ending.
  // Everything is set before start takes over the level; afterwards only the returned controller
  // holds it.
  levelController& reach(Ending ending) {
    zolp2021::Level level = playedLevel();
    const Point next{1, 2};
    switch (ending) {
      case Ending::Playing:
        break;
      case Ending::Complete:
        level.Tiles.Find(next)->Star = true;
        // With one of two stars collected, the star on the next tile is the last one.
        level.Stars = 2;
        level.StarsCollected = 1;
        // Other than the 3 lives a level otherwise has here, so that lives carried over to the
        // next level can be told from lives set anew.
        level.Lives = 4;
        break;
      case Ending::GameOver:
        // Walking into the monster costs a life, and with a single one left that loses the game.
        placeWalker(level, next, zolp2021::DirectionDownRight);
        level.Lives = 1;
        break;
      case Ending::GameOverOnTheLastStar:
        level.Tiles.Find(next)->Star = true;
        level.Stars = 2;
        level.StarsCollected = 1;
        placeWalker(level, next, zolp2021::DirectionDownRight);
        level.Lives = 1;
        break;
    }
    levelController& controller = start(std::move(level));
    press(ulmix::ui::KeyS);
    // Takes up the frame request left by the step, so that later checks see only requests made
    // after the ending.
    animateRequested();
    return controller;
  }
};

TEST_P(LevelEndingTest, EnterPlaysTheNextLevelOnlyOnceAllStarsAreCollected) {
  const Ending ending = GetParam().ending;
  levelController& level = reach(ending);
  // Read after the ending is reached, because the step there has already changed the score.
  const std::int64_t score = level.Level.Score;
  const std::int64_t lives = level.Level.Lives;
  press(ulmix::ui::KeyEnter);
  if (ending == Ending::Complete) {
    EXPECT_EQ(level.Level.Difficulty, 1);
    EXPECT_EQ(level.Level.Stars, 5);
    EXPECT_EQ(level.Level.StarsCollected, 0);
    EXPECT_EQ(level.Level.Score, score);
    EXPECT_EQ(level.Level.Lives, lives);
    EXPECT_TRUE(level.IsPlaying());
    EXPECT_EQ(shown_, nullptr) << "the next level is played on the same screen";
  } else {
    // In the other states the level stays the same one, lost games included, even when the last
    // star was collected too.
    EXPECT_EQ(level.Level.Difficulty, 0);
    EXPECT_EQ(level.Level.Score, score);
  }
}

TEST_P(LevelEndingTest, EscapeShowsTheMainMenuInEveryState) {
  reach(GetParam().ending);
  press(ulmix::ui::KeyEscape);
  ASSERT_NE(shown_, nullptr);
  // Only the kind of screen is checked: whatever is shown must not be another level.
  EXPECT_EQ(dynamic_cast<levelController*>(shown_.get()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(States, LevelEndingTest,
                         ::testing::Values(EndingCase{"Playing", Ending::Playing},
                                           EndingCase{"Complete", Ending::Complete},
                                           EndingCase{"GameOver", Ending::GameOver},
                                           EndingCase{"GameOverOnTheLastStar",
                                                      Ending::GameOverOnTheLastStar}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two ends of a level, and both at once.
class LevelEndedTest : public LevelEndingTest {};

TEST_P(LevelEndedTest, TakesNoStepsAndFreezesItsClocks) {
  const Ending ending = GetParam().ending;
  levelController& level = reach(ending);
  EXPECT_FALSE(level.IsPlaying());
  // A level can be complete and lost at once, so completion alone does not tell the endings apart.
  EXPECT_EQ(level.IsComplete() && !level.Level.GameOver, ending == Ending::Complete);
  const Point player = level.Level.Player;
  const std::int64_t score = level.Level.Score;
  // Asking for a frame gives the star clock an entry for this tile; without it the lookup below
  // would throw.
  level.Animations.at("star").Frame({3, 3});
  const int frame = level.Animations.at("star").Values.at({3, 3}).Frame;
  clock_.Advance(2s);
  for (Key key : {ulmix::ui::KeyW, ulmix::ui::KeyA, ulmix::ui::KeyS, ulmix::ui::KeyD}) press(key);
  refresh();
  EXPECT_EQ(level.Level.Player, player);
  EXPECT_EQ(level.Level.Score, score);
  EXPECT_EQ(level.Animations.at("star").Values.at({3, 3}).Frame, frame);
  // A level that has ended no longer changes by itself, so it needs no further frames.
  EXPECT_FALSE(animateRequested());
}

INSTANTIATE_TEST_SUITE_P(States, LevelEndedTest,
                         ::testing::Values(EndingCase{"Complete", Ending::Complete},
                                           EndingCase{"GameOver", Ending::GameOver},
                                           EndingCase{"GameOverOnTheLastStar",
                                                      Ending::GameOverOnTheLastStar}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaves a level while one of its monsters is under way, the case in which an old clock could
// reach the next level.
TEST_F(LevelControllerTest, TheNextLevelStartsWithFreshClocksForItsOwnMonsters) {
  zolp2021::Level level = playedLevel();
  level.Tiles.Find({1, 2})->Star = true;
  level.Stars = 2;
  level.StarsCollected = 1;
  placeWalker(level, {5, 5}, zolp2021::DirectionDownRight);
  levelController& controller = start(std::move(level));
  // Without a monster on the move, the check for no moving clocks below would prove nothing.
  untilAMonsterSetsOff();
  press(ulmix::ui::KeyS);
  press(ulmix::ui::KeyEnter);

  ASSERT_EQ(controller.Level.Difficulty, 1);
  EXPECT_TRUE(controller.MovingMonsters.Values.empty());
  // Equal sizes, together with the lookup of each monster's position, show that no clock of the
  // old level is left over.
  EXPECT_EQ(controller.IdleMonsters.Values.size(), controller.Level.Monsters.size());
  for (const auto& [position, monster] : controller.Level.Monsters) {
    ASSERT_TRUE(controller.IdleMonsters.Values.contains(position));
    EXPECT_EQ(controller.IdleMonsters.Values.at(position).Frame, 0);
  }
  for (const char* clocks :
       {"star", "heart", "straight-walking-monster", "random-walking-monster", "chasing-monster"}) {
    EXPECT_TRUE(controller.Animations.contains(clocks)) << clocks;
  }
}

TEST_F(LevelControllerTest, AMonsterRestsMoreThanHalfASecondBeforeItsFirstStep) {
  zolp2021::Level level = playedLevel();
  placeWalker(level, {5, 5}, zolp2021::DirectionDownRight);
  levelController& controller = start(std::move(level));
  // Exactly half a second is still too short, as the rest has to be longer than that.
  clock_.Advance(500ms);
  refresh();
  EXPECT_TRUE(controller.Level.MonsterTargets.empty());
  // Ten seconds without events pile up twenty chances, used in one handling until one
  // starts a step.
  clock_.Advance(10s);
  refresh();
  EXPECT_EQ(controller.Level.MonsterTargets.at({5, 5}), (Point{5, 6}));
}

// A walker at (5, 5) heading for (5, 6), with the gnome waiting there.
class MonsterStepTest : public LevelControllerTest {
 protected:
  static constexpr Point kFrom{5, 5};
  static constexpr Point kTo{5, 6};

  // The gnome stands on the destination before the monster sets off, so its presence does not keep
  // the tile from being chosen.
  levelController& walkerTowardsTheGnome() {
    zolp2021::Level level = playedLevel();
    level.Player = kTo;
    placeWalker(level, kFrom, zolp2021::DirectionDownRight);
    startWalkerStep(std::move(level));
    EXPECT_EQ(controller_->Level.MonsterTargets.at(kFrom), kTo);
    return *controller_;
  }
};

// A step's frames last 50 ms, so frame 15 begins at 750 ms; the test looks 10 ms before and after
// it.
TEST_F(MonsterStepTest, CatchesAGnomeOnItsDestinationFromFrameFifteen) {
  levelController& level = walkerTowardsTheGnome();
  refreshAt(740ms);
  EXPECT_TRUE(level.Level.Monsters.contains(kFrom));
  EXPECT_EQ(level.Level.Lives, 3);

  refreshAt(760ms);
  // The catch uses up the monster as well as a life, and its target and clock must go with it.
  EXPECT_TRUE(level.Level.Monsters.empty());
  EXPECT_TRUE(level.Level.MonsterTargets.empty());
  EXPECT_TRUE(level.MovingMonsters.Values.empty());
  EXPECT_EQ(level.Level.Lives, 2);
}

TEST_F(MonsterStepTest, AGnomeThatLeftInTimeIsMissedAndTheMonsterArrivesAtFrameTwenty) {
  levelController& level = walkerTowardsTheGnome();
  refreshAt(740ms);
  // Moves from (5, 6) to (6, 7) at the last moment, before frame 15 begins.
  press(ulmix::ui::KeyS);
  ASSERT_NE(level.Level.Player, kTo);

  refreshAt(990ms);
  EXPECT_TRUE(level.Level.Monsters.contains(kFrom));
  // Frame 20 begins at 1000 ms, and only then does the monster change its position in the level.
  refreshAt(1010ms);
  EXPECT_FALSE(level.Level.Monsters.contains(kFrom));
  EXPECT_TRUE(level.Level.Monsters.contains(kTo));
  EXPECT_TRUE(level.Level.MonsterTargets.empty());
  EXPECT_TRUE(level.MovingMonsters.Values.empty());
  EXPECT_EQ(level.Level.Lives, 3);

  // Come to rest, it waits a full period again.
  refreshAt(1500ms);
  // Only 490 ms have passed since the arrival was handled at 1010 ms, less than the rest a monster
  // needs.
  EXPECT_TRUE(level.Level.MonsterTargets.empty());
}

TEST_F(MonsterStepTest, AMonsterDestroyedOnItsWayFreesItsDestinationForGood) {
  zolp2021::Level level = playedLevel();
  level.Player = {5, 4};
  placeWalker(level, kFrom, zolp2021::DirectionDownRight);
  startWalkerStep(std::move(level));
  levelController& controller = *controller_;

  // The step down to the left from (5, 4) leads onto (5, 5), the tile the monster is still
  // leaving.
  press(ulmix::ui::KeyA);
  ASSERT_EQ(controller.Level.Player, kFrom);
  EXPECT_EQ(controller.Level.Lives, 2);
  EXPECT_TRUE(controller.Level.MonsterTargets.empty());
  EXPECT_TRUE(controller.Level.CanMonsterMoveTo(kTo));

  // Late enough for both the catch at 750 ms and the arrival at 1000 ms, so a step that was still
  // alive would show up here.
  refreshAt(1100ms);
  EXPECT_TRUE(controller.Level.Monsters.empty());
  EXPECT_EQ(controller.Level.Lives, 2);
  EXPECT_TRUE(controller.MovingMonsters.Values.empty());
}

TEST_F(LevelControllerTest, TwoRestingMonstersNeverReserveTheSameTile) {
  // Both walkers head for (5, 6): one from above, one from below.
  ASSERT_EQ(zolp2021::AdjacentPosition({5, 5}, zolp2021::DirectionDownRight), (Point{5, 6}));
  // Both assertions check the setup: if the walkers did not share a destination, the test would
  // pass without testing anything.
  ASSERT_EQ(zolp2021::AdjacentPosition({6, 7}, zolp2021::DirectionUpLeft), (Point{5, 6}));
  // Each run draws other numbers from the random source.
  for (int run = 0; run < 5; ++run) {
    SCOPED_TRACE(run);
    zolp2021::Level level = playedLevel();
    placeWalker(level, {5, 5}, zolp2021::DirectionDownRight);
    placeWalker(level, {6, 7}, zolp2021::DirectionUpLeft);
    levelController& controller = start(std::move(level));
    // Many piled-up periods: both get their chances in the same handling.
    clock_.Advance(10s);
    refresh();
    int toTheSharedTile = 0;
    for (const auto& [from, to] : controller.Level.MonsterTargets) {
      if (to == Point{5, 6}) ++toTheSharedTile;
    }
    // Exactly one: at least one walker must have set off, and the other must have found the tile
    // taken.
    EXPECT_EQ(toTheSharedTile, 1);
  }
}

}  // namespace
}  // namespace app
