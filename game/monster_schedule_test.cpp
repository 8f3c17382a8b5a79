#include "game/monster_schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/direction.h"
#include "game/level.h"
#include "game/monster.h"
#include "game/random.h"
#include "ulmix/clock.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using geom::Point;

// The monsters of a level on their schedule, as the level screen runs it at every event.
// Time stands still until a test advances the clock; the random source starts from a known
// seed.
class MonsterScheduleTest : public ::testing::Test {
 protected:
  static void PlaceWalker(Level& level, Point at, Direction towards) {
    level.Monsters[at] = std::make_unique<StraightWalkingMonster>(towards);
  }

  // An all-cube field with the gnome at (1, 1).
  Level& Start(Level level) {
    level_ = std::move(level);
    schedule_.Start(level_);
    return level_;
  }

  MonsterMoves Run() { return schedule_.Run(level_, random_); }

  // A step of the gnome, after which the schedule runs as after every key.
  void Step(Direction d) {
    level_.MovePlayer(d);
    Run();
  }

  // Lets time pass in rest periods until some monster sets off; the step starts at the
  // clock's time on return.
  void UntilAMonsterSetsOff() {
    for (int period = 0; period < 40 && level_.MonsterTargets.empty(); ++period) {
      clock_.Advance(510ms);
      Run();
    }
    ASSERT_FALSE(level_.MonsterTargets.empty());
  }

  // Advances the clock to `sinceStart` after the moment the step began, then runs.
  MonsterMoves RunAt(std::chrono::milliseconds sinceStart) {
    clock_.Set(stepStart_ + sinceStart);
    return Run();
  }

  void StartWalkerStep(Level level) {
    Start(std::move(level));
    UntilAMonsterSetsOff();
    stepStart_ = clock_.Now();
  }

  ulmix::ManualClock clock_;
  RandomSource random_{7};
  MonsterSchedule schedule_{clock_};
  Level level_;
  ulmix::Clock::TimePoint stepStart_;
};

TEST_F(MonsterScheduleTest, AMonsterRestsMoreThanHalfASecondBeforeItsFirstStep) {
  Level level;
  PlaceWalker(level, {5, 5}, kDirectionDownRight);
  Level& played = Start(std::move(level));
  clock_.Advance(500ms);
  Run();
  EXPECT_TRUE(played.MonsterTargets.empty());
  // Ten seconds without events pile up twenty chances, used in one run until one starts a
  // step.
  clock_.Advance(10s);
  Run();
  EXPECT_EQ(played.MonsterTargets.at({5, 5}), (Point{5, 6}));
}

// A monster that never has a step to take, and counts how often it is asked for one.
class AskedMonster final : public Monster {
 public:
  explicit AskedMonster(int& asked) : asked_(asked) {}
  std::optional<Point> FindTarget(Level&, Point, RandomSource&) override {
    ++asked_;
    return std::nullopt;
  }
  MonsterType Type() const override { return MonsterType::Chasing; }

 private:
  int& asked_;
};

class ChanceTest : public MonsterScheduleTest {
 protected:
  ChanceTest() {
    Level level;
    level.Monsters[{5, 5}] = std::make_unique<AskedMonster>(asked_);
    Start(std::move(level));
  }

  // How many of the next `draws` chances a source in the state of `random` would take.
  static int ChancesTaken(RandomSource random, int draws) {
    int taken = 0;
    for (int i = 0; i < draws; ++i) taken += RandomInt(random, 10) != 0 ? 1 : 0;
    return taken;
  }

  int asked_ = 0;
};

// Every rest period is one chance, nine in ten, of being asked for a step. Each run below
// comes after the 100 periods a resting clock keeps at most. Over 20 000 periods the share
// asked lies within 0.75 % of 90 %, three and a half standard deviations (the seed makes it
// the same share every run): a chance of four in five, or eight in nine, falls outside.
TEST_F(ChanceTest, ARestingMonsterIsAskedForAStepNineTimesInTen) {
  constexpr int kRuns = 200, kPeriodsEach = 100;
  for (int i = 0; i < kRuns; ++i) {
    clock_.Advance(kPeriodsEach * 500ms);
    Run();
  }
  EXPECT_NEAR(asked_ / double{kRuns * kPeriodsEach}, 0.9, 0.0075) << asked_ << " times";
}

// Each period draws one number from the source passed in, and the monster is asked exactly
// when it is not 0; nothing else draws.
TEST_F(ChanceTest, EachPeriodDrawsOnceFromTheSourceAndAsksUnlessItDrewZero) {
  const RandomSource before = random_;
  constexpr int kRuns = 30, kPeriodsEach = 7;
  for (int i = 0; i < kRuns; ++i) {
    clock_.Advance(kPeriodsEach * 500ms + 1ms);
    Run();
  }
  EXPECT_EQ(asked_, ChancesTaken(before, kRuns * kPeriodsEach));
  RandomSource replayed = before;
  replayed.discard(kRuns * kPeriodsEach);
  EXPECT_EQ(random_, replayed) << "the schedule drew another number of times";
}

// Periods pile up while no run comes, but one run uses 100 of them at most.
TEST_F(ChanceTest, AtMostAHundredWaitedPeriodsAreUsedInOneRun) {
  const RandomSource before = random_;
  clock_.Advance(60s);
  Run();
  EXPECT_EQ(asked_, ChancesTaken(before, 100));
}

// A walker at (5, 5) heading for (5, 6), with the gnome waiting there.
class MonsterStepTest : public MonsterScheduleTest {
 protected:
  static constexpr Point kFrom{5, 5};
  static constexpr Point kTo{5, 6};

  Level& WalkerTowardsTheGnome() {
    Level level;
    level.Player = kTo;
    PlaceWalker(level, kFrom, kDirectionDownRight);
    StartWalkerStep(std::move(level));
    EXPECT_EQ(level_.MonsterTargets.at(kFrom), kTo);
    return level_;
  }
};

TEST_F(MonsterStepTest, CatchesAGnomeOnItsDestinationFromFrameFifteen) {
  Level& level = WalkerTowardsTheGnome();
  RunAt(740ms);
  EXPECT_TRUE(level.Monsters.contains(kFrom));
  EXPECT_EQ(level.Lives, 3);

  RunAt(760ms);
  EXPECT_TRUE(level.Monsters.empty());
  EXPECT_TRUE(level.MonsterTargets.empty());
  EXPECT_TRUE(schedule_.Moving.Values.empty());
  EXPECT_EQ(level.Lives, 2);
}

TEST_F(MonsterStepTest, AGnomeThatLeftInTimeIsMissedAndTheMonsterArrivesAtFrameTwenty) {
  Level& level = WalkerTowardsTheGnome();
  RunAt(740ms);
  Step(kDirectionDownRight);
  ASSERT_NE(level.Player, kTo);

  RunAt(990ms);
  EXPECT_TRUE(level.Monsters.contains(kFrom));
  RunAt(1010ms);
  EXPECT_FALSE(level.Monsters.contains(kFrom));
  EXPECT_TRUE(level.Monsters.contains(kTo));
  EXPECT_TRUE(level.MonsterTargets.empty());
  EXPECT_TRUE(schedule_.Moving.Values.empty());
  EXPECT_EQ(level.Lives, 3);

  // Come to rest, it waits a full period again.
  RunAt(1500ms);
  EXPECT_TRUE(level.MonsterTargets.empty());
}

TEST_F(MonsterStepTest, AMonsterDestroyedOnItsWayFreesItsDestinationForGood) {
  Level start;
  start.Player = {5, 4};
  PlaceWalker(start, kFrom, kDirectionDownRight);
  StartWalkerStep(std::move(start));
  Level& level = level_;

  Step(kDirectionDownLeft);
  ASSERT_EQ(level.Player, kFrom);
  EXPECT_EQ(level.Lives, 2);
  EXPECT_TRUE(level.MonsterTargets.empty());
  EXPECT_TRUE(level.CanMonsterMoveTo(kTo));

  RunAt(1100ms);
  EXPECT_TRUE(level.Monsters.empty());
  EXPECT_EQ(level.Lives, 2);
  EXPECT_TRUE(schedule_.Moving.Values.empty());
}

// A run tells where the monsters that caught the gnome stood and where those that arrived
// stand now, and nothing while they are on their way.
TEST_F(MonsterStepTest, ARunTellsWhoCaughtTheGnomeAndWhoArrived) {
  using Points = std::vector<Point>;
  WalkerTowardsTheGnome();
  MonsterMoves moves = RunAt(740ms);
  EXPECT_EQ(moves.Caught, Points{});
  EXPECT_EQ(moves.Arrived, Points{});
  moves = RunAt(760ms);
  EXPECT_EQ(moves.Caught, Points{kFrom});
  EXPECT_EQ(moves.Arrived, Points{});

  WalkerTowardsTheGnome();
  Step(kDirectionDownRight);
  moves = RunAt(1010ms);
  EXPECT_EQ(moves.Caught, Points{});
  EXPECT_EQ(moves.Arrived, Points{kTo});
  EXPECT_EQ(RunAt(1020ms).Arrived, Points{}) << "an arrival is told once";
}

TEST_F(MonsterScheduleTest, TwoRestingMonstersNeverReserveTheSameTile) {
  // Both walkers head for (5, 6): one from above, one from below.
  ASSERT_EQ(AdjacentPosition({5, 5}, kDirectionDownRight), (Point{5, 6}));
  ASSERT_EQ(AdjacentPosition({6, 7}, kDirectionUpLeft), (Point{5, 6}));
  // Each run draws other numbers from the random source.
  for (int run = 0; run < 5; ++run) {
    SCOPED_TRACE(run);
    Level level;
    PlaceWalker(level, {5, 5}, kDirectionDownRight);
    PlaceWalker(level, {6, 7}, kDirectionUpLeft);
    Level& played = Start(std::move(level));
    // Many piled-up periods: both get their chances in the same run.
    clock_.Advance(10s);
    Run();
    int toTheSharedTile = 0;
    for (const auto& [from, to] : played.MonsterTargets) {
      if (to == Point{5, 6}) ++toTheSharedTile;
    }
    EXPECT_EQ(toTheSharedTile, 1);
  }
}

}  // namespace
}  // namespace game
