#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace game {

// The game's sounds, each shorter than half a second.
enum class SoundEffect {
  Step,
  BlockedStep,
  Star,
  Heart,
  LifeLost,
  LevelCompleted,
  GameOver,
  MenuMove,
  MenuConfirm,
};

inline constexpr std::array<SoundEffect, 9> kSoundEffects{
    SoundEffect::Step,     SoundEffect::BlockedStep, SoundEffect::Star,
    SoundEffect::Heart,    SoundEffect::LifeLost,    SoundEffect::LevelCompleted,
    SoundEffect::GameOver, SoundEffect::MenuMove,    SoundEffect::MenuConfirm,
};

// A name for logs and test messages: "step", "blocked step", ...
std::string_view SoundEffectName(SoundEffect effect);

// The effect's mono samples at `sampleRate`. No effect is louder than half of full scale,
// which leaves room for a few of them to sound at once.
std::vector<float> SynthesiseEffect(SoundEffect effect, int sampleRate);

}  // namespace game
