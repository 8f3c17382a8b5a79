/*
 * Turns each sound effect into samples by way of a recipe: a short list of notes and the peak they
 * are to reach together. EffectRecipe holds the sound design as plain data, and SynthesiseEffect
 * hands it to the synthesiser with the sample rate. Nothing is kept between calls, so an effect is
 * worked out anew each time it is asked for.
 */
#include "game/sound_effects.h"

#include <vector>

#include "game/synth.h"

namespace game {
namespace {

// The loudest an effect gets: half of full scale.
constexpr double kEffectPeak = 0.5;
// Quieter sounds that come often.
constexpr double kTickPeak = 0.3;

// Notes of the equal-tempered scale, in Hz.
constexpr double kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kC6 = 1046.50, kE6 = 1318.51;
// An octave below the notes above, at half their frequency: 783.99 / 2 is about 392.00.
constexpr double kG4 = 392.00, kE4 = 329.63, kC4 = 261.63;

struct Recipe {
  std::vector<Note> Notes;
  double Peak;
};

// Takes the low-pass before the volume, the reverse of their order in Note, so that a filtered
// note at full volume can leave the volume out. Swapping the two would still compile, both being
// doubles.
Note Tone(Waveform wave, double start, double held, double from, double to, Envelope shape,
          double lowPass = 0, double volume = 1) {
  return Note{wave, start, held, from, to, shape, volume, lowPass};
}

// A plucked note: full at once, dying away over `length`.
Envelope Pluck(double length) {
  // The callers pass the note's held time as `length` too, as Step does with 0.05 for both; change
  // the two together.
  return Envelope{0.002, length, 0, 0.01};
}

Recipe EffectRecipe(SoundEffect effect) {
  using enum Waveform;
  // There is no default: a new effect needs a case here and another in SoundEffectName, or it
  // falls through to the empty recipe and to "unknown".
  switch (effect) {
    case SoundEffect::Step:
      return {{Tone(Triangle, 0, 0.05, 240, 160, Pluck(0.05), 4000)}, kTickPeak};
    case SoundEffect::BlockedStep:
      // A dull knock below the step's tick, about as loud: it comes again and again while
      // a player tries a way that is shut.
      return {{Tone(Triangle, 0, 0.07, 150, 95, Pluck(0.07), 1200),
               Tone(Noise, 0, 0.015, 1500, 1500, Pluck(0.015), 1200, 0.25)},
              kTickPeak};
    case SoundEffect::Star:
      // The second tone starts at 0.07, just when the first one's held time ends, and is an octave
      // above C6: 2 * 1046.50 = 2093 Hz.
      return {{Tone(Square, 0, 0.07, kE6, kE6, {0.002, 0.05, 0.5, 0.05}, 6000, 0.6),
               Tone(Sine, 0.07, 0.12, 2 * kC6, 2 * kC6, {0.002, 0.1, 0.4, 0.15})},
              kEffectPeak};
    case SoundEffect::Heart:
      return {{Tone(Triangle, 0, 0.08, kC5, kC5, {0.005, 0.04, 0.7, 0.04}),
               Tone(Triangle, 0.09, 0.08, kE5, kE5, {0.005, 0.04, 0.7, 0.04}),
               Tone(Triangle, 0.18, 0.12, kG5, kG5, {0.005, 0.06, 0.6, 0.12})},
              kEffectPeak};
    case SoundEffect::LifeLost:
      // The square wave falls two octaves, from 440 to 110 Hz, with noise over its first third.
      return {{Tone(Square, 0, 0.3, 440, 110, {0.005, 0.1, 0.7, 0.1}, 2000),
               Tone(Noise, 0, 0.1, 4000, 800, Pluck(0.1), 3000, 0.6)},
              kEffectPeak};
    case SoundEffect::LevelCompleted:
      // Each note is held for 0.07 but the next starts 0.09 after it, so the rising notes are
      // heard apart.
      return {{Tone(Square, 0, 0.07, kC5, kC5, {0.002, 0.04, 0.6, 0.03}, 5000),
               Tone(Square, 0.09, 0.07, kE5, kE5, {0.002, 0.04, 0.6, 0.03}, 5000),
               Tone(Square, 0.18, 0.07, kG5, kG5, {0.002, 0.04, 0.6, 0.03}, 5000),
               Tone(Square, 0.27, 0.1, kC6, kC6, {0.002, 0.05, 0.6, 0.12}, 5000)},
              kEffectPeak};
    case SoundEffect::GameOver:
      // The heart's three notes an octave down and in falling order, the last sliding on down a
      // further octave.
      return {{Tone(Triangle, 0, 0.1, kG4, kG4, {0.005, 0.05, 0.7, 0.04}),
               Tone(Triangle, 0.14, 0.1, kE4, kE4, {0.005, 0.05, 0.7, 0.04}),
               Tone(Triangle, 0.28, 0.08, kC4, kC4 / 2, {0.005, 0.05, 0.7, 0.1})},
              kEffectPeak};
    case SoundEffect::MenuMove:
      return {{Tone(Sine, 0, 0.02, 1200, 1200, Pluck(0.02))}, kTickPeak};
    case SoundEffect::MenuConfirm:
      // A ratio of 1.5 is a pure fifth: 659.26 * 1.5 = 988.89 Hz.
      return {{Tone(Square, 0, 0.05, kE5, kE5, {0.002, 0.03, 0.5, 0.02}, 4000),
               Tone(Square, 0.06, 0.06, kE5 * 1.5, kE5 * 1.5, {0.002, 0.03, 0.5, 0.06}, 4000)},
              kEffectPeak};
  }
  // Reached only by a value that has no case above: no notes and a peak of 0.
  return {{}, 0};
}

}  // namespace

std::string_view SoundEffectName(SoundEffect effect) {
  switch (effect) {
    case SoundEffect::Step:
      return "step";
    case SoundEffect::BlockedStep:
      return "blocked step";
    case SoundEffect::Star:
      return "star";
    case SoundEffect::Heart:
      return "heart";
    case SoundEffect::LifeLost:
      return "life lost";
    case SoundEffect::LevelCompleted:
      return "level completed";
    case SoundEffect::GameOver:
      return "game over";
    case SoundEffect::MenuMove:
      return "menu move";
    case SoundEffect::MenuConfirm:
      return "menu confirm";
  }
  return "unknown";
}

std::vector<float> SynthesiseEffect(SoundEffect effect, int sampleRate) {
  const Recipe r = EffectRecipe(effect);
  return Synthesise(r.Notes, r.Peak, sampleRate);
}

}  // namespace game
