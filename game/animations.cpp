/*
 * Keeps a frame clock for each grid position it has been asked about. Frame makes a missing clock
 * and otherwise only reads, while Update moves all clocks forward by whole intervals until they
 * have caught up. The time source is held by address and must outlive the set.
 */
#include "game/animations.h"

#include "game/random.h"

namespace game {

Animations::Animations(ulmix::Clock::Duration interval, int frames, Loop loop,
                       RandomSource* randomStart, const ulmix::Clock& clock)
    : Interval(interval),
      Frames(frames),
      Looping(loop),
      randomStart_(randomStart),
      clock_(&clock) {}

int Animations::Frame(geom::Point position) {
  auto found = Values.find(position);
  if (found != Values.end()) return found->second.Frame;
  Animation animation{clock_->Now(), 0};
  if (randomStart_ != nullptr) {
    // Backdating puts the new clock part-way through its frame. The phase is drawn before the
    // frame number; swapping the two draws would change what a seeded source yields.
    animation.LastUpdate -= RandomDuration(*randomStart_, Interval);
    animation.Frame = static_cast<int>(RandomInt(*randomStart_, Frames));
  }
  Values.emplace(position, animation);
  return animation.Frame;
}

void Animations::Update() {
  // A clock without a positive interval would never catch up.
  if (Interval <= ulmix::Clock::Duration::zero()) return;
  ulmix::Clock::TimePoint threshold = clock_->Now() - Interval;
  for (auto& [position, animation] : Values) Advance(animation, threshold);
}

void Animations::Advance(Animation& animation, ulmix::Clock::TimePoint threshold) const {
  if (animation.Frame == Frames) return;
  // Stepping by Interval instead of jumping to the present keeps the schedule free of drift. With
  // an interval of 50 ms and 120 ms gone, the threshold is 70: LastUpdate goes 0, 50, 100 and the
  // frame rises by 2. The comparison is strict, so after exactly 50 ms nothing moves yet.
  while (animation.LastUpdate < threshold) {
    animation.LastUpdate += Interval;
    ++animation.Frame;
    if (animation.Frame == Frames) {
      if (Looping == Loop::Once) return;
      animation.Frame = 0;
    }
  }
}

}  // namespace game
