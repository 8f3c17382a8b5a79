#include "app/level_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {
namespace {

constexpr int kFadeSteps = 8;

// The share of `length` that has passed from `at` to `now`; below 0 before, 1 or more after.
float Passed(Moment at, Moment now, std::chrono::milliseconds length) {
  return std::chrono::duration<float>(now - at) / std::chrono::duration<float>(length);
}

}  // namespace

float NudgeShare(const Refusal& refusal, Moment now) {
  const float passed = Passed(refusal.At, now, kNudgeTime);
  if (passed <= 0 || passed >= 1) return 0;
  return std::sin(std::numbers::pi_v<float> * passed);
}

std::optional<GainLook> GainAt(const Gain& gain, Moment now) {
  const float passed = Passed(gain.At, now, kGainTime);
  if (passed < 0 || passed >= 1) return std::nullopt;
  // Whole for the first half of its way, then fading out.
  const float left = std::min(1.0f, 2 * (1 - passed));
  const int step = static_cast<int>(std::ceil(left * kFadeSteps));
  return GainLook{passed, static_cast<std::uint8_t>(std::min(255, step * 256 / kFadeSteps))};
}

bool BlinkedOff(std::optional<Moment> lost, Moment now) {
  if (!lost || now < *lost || now - *lost >= kBlinkTime) return false;
  return (now - *lost) / kBlinkPhase % 2 == 0;
}

void LevelEffects::Prune(Moment now) {
  if (Refused && now - Refused->At >= kNudgeTime) Refused.reset();
  std::erase_if(Gains, [now](const Gain& g) { return now - g.At >= kGainTime; });
  if (LifeLost && now - *LifeLost >= kBlinkTime) LifeLost.reset();
}

}  // namespace app
