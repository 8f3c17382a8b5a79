#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/direction.h"
#include "geom/point.h"
#include "ulmix/clock.h"

namespace app {

using Moment = ulmix::Clock::TimePoint;

// How long each effect of the level screen shows, by the level's clock (which stands still
// while the game is paused).
inline constexpr std::chrono::milliseconds kNudgeTime{150};
inline constexpr std::chrono::milliseconds kGainTime{800};
inline constexpr std::chrono::milliseconds kBlinkTime{1000};
// The gnome and the lives counter are hidden in every other phase of a blink.
inline constexpr std::chrono::milliseconds kBlinkPhase{125};

// A step the rules refused: the gnome leans towards it and back.
struct Refusal {
  game::Direction Towards;
  Moment At;
};

// Points gained on a tile, rising over it as they fade.
struct Gain {
  geom::Point Tile;
  std::int64_t Points = 0;
  Moment At;
};

// How a gain looks at a moment: how far it has risen (0 to 1 of its way) and its opacity,
// in eight steps so that a few text textures serve the whole fade.
struct GainLook {
  float Risen = 0;
  std::uint8_t Alpha = 255;
};

// How far the gnome leans at `now`, as a share of its greatest lean: 0 at the refusal, 1
// halfway through the nudge, 0 again at its end and afterwards.
float NudgeShare(const Refusal& refusal, Moment now);
// The gain's look at `now`; none before it and once it has faded.
std::optional<GainLook> GainAt(const Gain& gain, Moment now);
// Whether the gnome and the lives counter are hidden at `now` by the blink of a life lost
// at `lost`.
bool BlinkedOff(std::optional<Moment> lost, Moment now);

// What a level in play shows for a moment after it happened, newest last.
struct LevelEffects {
  std::optional<Refusal> Refused;
  std::vector<Gain> Gains;
  std::optional<Moment> LifeLost;

  // Forgets what has ended by `now`.
  void Prune(Moment now);
};

}  // namespace app
