#pragma once

#include <vector>

#include "game/animations.h"
#include "game/level.h"
#include "game/random.h"
#include "geom/point.h"
#include "ulmix/clock.h"

namespace game {

// What the monsters did in one run of their schedule.
struct MonsterMoves {
  // Where each monster that caught the gnome stood: it is gone, and took a life.
  std::vector<geom::Point> Caught;
  // Where each monster that ended its step now stands.
  std::vector<geom::Point> Arrived;
};

// When the monsters of a level rest, set off, catch the gnome and arrive. A monster at rest
// waits out periods of 500 ms, at most 100 of them piled up; each period is one chance,
// nine in ten, of being asked for a step, and a refused or missed chance uses it up. A step
// takes 20 frames of 50 ms; the monster stands on its old tile meanwhile, catches a gnome
// standing on its destination from frame 15 on and arrives there at frame 20.
class MonsterSchedule {
 public:
  // No monster scheduled; the clocks read `clock`, which must outlive the schedule.
  explicit MonsterSchedule(const ulmix::Clock& clock);

  // Every monster of `level` at rest from now on, the clocks of any other level gone.
  void Start(const Level& level);
  // The clocks run up to now. Then monsters on their way catch the gnome or arrive, and
  // resting monsters use their waited periods to set off, drawing their chances from
  // `random`.
  MonsterMoves Run(Level& level, RandomSource& random);

  // The 500 ms periods each resting monster has waited and not yet used, by its position.
  Animations Resting;
  // The 50 ms frames of each step in progress, by the position the monster is leaving.
  Animations Moving;

 private:
  void FinishSteps(Level& level, MonsterMoves& moves);
  void StartSteps(Level& level, RandomSource& random);
};

}  // namespace game
