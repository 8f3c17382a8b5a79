#pragma once

#include <unordered_map>

#include "game/random.h"
#include "geom/point.h"
#include "ulmix/clock.h"

namespace game {

// One frame clock.
struct Animation {
  // When the current frame began, on the clock's own schedule.
  ulmix::Clock::TimePoint LastUpdate;
  int Frame = 0;
};

// Whether a clock runs through its frames once or over and over.
enum class Loop { Once, Forever };

// Frame clocks by grid position, all running at one interval over one number of frames.
// Running once, a clock stops at Frames, one past the last frame, which its users take
// as "finished". With a random start, new clocks start at a frame and phase drawn from that
// source, which must outlive the set.
class Animations {
 public:
  Animations(ulmix::Clock::Duration interval, int frames, Loop loop, RandomSource* randomStart,
             const ulmix::Clock& clock = ulmix::SystemClock());

  // The frame of the clock at `position`, made there first if there is none: at frame 0
  // now, or with a random start at a random frame and a random phase within one interval.
  // Reading never advances a clock.
  int Frame(geom::Point position);
  // Advances every clock one frame for each whole interval passed since its frame began.
  void Update();

  // Users delete the clocks of positions they are done with, and may lower a Frame.
  std::unordered_map<geom::Point, Animation> Values;
  ulmix::Clock::Duration Interval;
  int Frames;
  Loop Looping;

 private:
  void Advance(Animation& animation, ulmix::Clock::TimePoint threshold) const;

  RandomSource* randomStart_;
  const ulmix::Clock* clock_;
};

}  // namespace game
