#include "game/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <vector>

#include "game/sound_effects.h"

namespace game {
namespace {

constexpr int kRate = 48000;

float Loudest(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// Upward zero crossings in samples [from, to): the periods of a sine there.
int UpwardCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i) n += samples[i - 1] < 0 && samples[i] >= 0;
  return n;
}

double Rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(SoundEffectTest, EveryEffectSoundsWithinHalfASecondAndBelowFullScale) {
  for (int sampleRate : {11025, 22050, 44100, 48000, 96000}) {
    for (SoundEffect effect : kSoundEffects) {
      SCOPED_TRACE(std::string(SoundEffectName(effect)) + " at " + std::to_string(sampleRate));
      const std::vector<float> samples = SynthesiseEffect(effect, sampleRate);
      ASSERT_FALSE(samples.empty());
      EXPECT_LT(samples.size(), static_cast<std::size_t>(sampleRate / 2));
      EXPECT_GT(Rms(samples, 0, samples.size()), 0.02);
      EXPECT_LE(Loudest(samples), 0.5f);
      EXPECT_GT(Loudest(samples), 0.25f);
      EXPECT_TRUE(std::ranges::all_of(samples, [](float s) { return std::isfinite(s); }));
    }
  }
}

// Loudness in dB of full scale over the part of the effect that sounds, from its first
// sample that is not silent to its last.
double LoudnessDb(SoundEffect effect, int sampleRate) {
  const std::vector<float> samples = SynthesiseEffect(effect, sampleRate);
  const auto first = std::ranges::find_if(samples, [](float s) { return s != 0; });
  const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return s != 0; });
  const auto from = static_cast<std::size_t>(first - samples.begin());
  const auto to = static_cast<std::size_t>(last.base() - samples.begin());
  return 20 * std::log10(Rms(samples, from, to));
}

// A refused step repeats while the player tries a way that is shut: it must not shout over
// the steps around it, nor sound like the life lost.
TEST(SoundEffectTest, ARefusedStepIsAsLoudAsAStepAndWellBelowALostLife) {
  for (int sampleRate : {22050, 44100, 48000}) {
    SCOPED_TRACE(sampleRate);
    const double step = LoudnessDb(SoundEffect::Step, sampleRate);
    const double refused = LoudnessDb(SoundEffect::BlockedStep, sampleRate);
    EXPECT_NEAR(refused, step, 2.0);
    EXPECT_LT(refused, LoudnessDb(SoundEffect::LifeLost, sampleRate) - 6);
  }
}

TEST(SoundEffectTest, EachRunGivesTheSameSamples) {
  for (SoundEffect effect : kSoundEffects) {
    EXPECT_EQ(SynthesiseEffect(effect, kRate), SynthesiseEffect(effect, kRate))
        << SoundEffectName(effect);
  }
}

TEST(SoundEffectTest, NoTwoEffectsSoundAlike) {
  for (SoundEffect a : kSoundEffects) {
    for (SoundEffect b : kSoundEffects) {
      if (a == b) continue;
      EXPECT_NE(SynthesiseEffect(a, kRate), SynthesiseEffect(b, kRate))
          << SoundEffectName(a) << " and " << SoundEffectName(b);
    }
  }
}

TEST(EnvelopeTest, LevelsAtTheCornersOfTheShape) {
  struct Case {
    const char* What;
    Envelope Shape;
    double Held;
    double T;
    double Level;
  };
  const Envelope adsr{0.1, 0.2, 0.5, 0.4};
  const Case cases[] = {
      {"before the start", adsr, 1, -0.01, 0},
      {"at the start", adsr, 1, 0, 0},
      {"half the attack", adsr, 1, 0.05, 0.5},
      {"the attack's top", adsr, 1, 0.1, 1},
      {"half the decay", adsr, 1, 0.2, 0.75},
      {"sustained", adsr, 1, 0.7, 0.5},
      {"half the release", adsr, 1, 1.2, 0.25},
      {"the release's end", adsr, 1, 1.4, 0},
      {"after the end", adsr, 1, 2, 0},
      {"released during the attack, from where it got to", adsr, 0.05, 0.05, 0.5},
      {"released during the attack, half way down", adsr, 0.05, 0.25, 0.25},
      {"released during the decay", adsr, 0.2, 0.4, 0.375},
      {"no attack starts at full level", {0, 0.2, 0.5, 0.4}, 1, 0, 1},
      {"no attack and no decay starts at the sustain", {0, 0, 0.5, 0.4}, 1, 0, 0.5},
      {"no decay holds the sustain right after the attack", {0.1, 0, 0.5, 0.4}, 1, 0.1, 0.5},
      {"no sustain is silent once decayed", {0.1, 0.2, 0, 0.4}, 1, 0.5, 0},
      {"no release cuts off when let go", {0.1, 0.2, 0.5, 0}, 1, 1, 0},
      {"never held: a pluck from full level", {0, 0, 1, 0.4}, 0, 0.1, 0.75},
      {"never held, with an attack: silent", {0.1, 0, 1, 0.4}, 0, 0.1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EnvelopeLevel(c.Shape, c.Held, c.T), c.Level, 1e-9) << c.What;
  }
}

TEST(EnvelopeTest, TheSamplesFollowTheEnvelope) {
  const Note note{Waveform::Square, 0, 0.1, 100, 100, {0.05, 0, 1, 0.1}, 1, 0};
  const std::vector<float> samples = Synthesise(std::span(&note, 1), 1.0, kRate);
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(0.2 * kRate));
  // A square's magnitude is its envelope: rising, flat, falling.
  EXPECT_NEAR(std::abs(samples[kRate / 40]), 0.5, 1e-3);
  EXPECT_NEAR(std::abs(samples[kRate / 13]), 1.0, 1e-3);
  EXPECT_NEAR(std::abs(samples[kRate * 3 / 20]), 0.5, 1e-3);
}

TEST(SlideTest, ThePitchMovesFromTheFirstFrequencyToTheLast) {
  struct Case {
    double From;
    double To;
  };
  // A one-second sine: its first and last tenths show the pitch there.
  for (const Case& c : {Case{200, 200}, Case{200, 800}, Case{800, 200}, Case{440, 441}}) {
    SCOPED_TRACE(std::to_string(c.From) + " to " + std::to_string(c.To));
    const Note note{Waveform::Sine, 0, 1, c.From, c.To, {0, 0, 1, 0}, 1, 0};
    const std::vector<float> samples = Synthesise(std::span(&note, 1), 1.0, kRate);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kRate));
    // The geometric mean over a tenth at each end, as the slide is even on a log scale.
    const double early = c.From * std::pow(c.To / c.From, 0.05);
    const double late = c.From * std::pow(c.To / c.From, 0.95);
    EXPECT_NEAR(UpwardCrossings(samples, 0, kRate / 10), early / 10, 1.5);
    EXPECT_NEAR(UpwardCrossings(samples, kRate * 9 / 10, kRate), late / 10, 1.5);
  }
}

TEST(SlideTest, APitchChangeHasNoJumpInTheWave) {
  // A sine sliding two octaves in a tenth of a second changes smoothly from one sample to
  // the next; a phase that restarted with each new frequency would jump.
  const Note note{Waveform::Sine, 0, 0.1, 100, 400, {0, 0, 1, 0}, 1, 0};
  const std::vector<float> samples = Synthesise(std::span(&note, 1), 1.0, kRate);
  float largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  EXPECT_LT(largest, 2 * 3.1416 * 400 / kRate * 1.05);
}

TEST(LowPassTest, TheCutOffTamesAHighSquareAndOnlyBelowHalfTheRate) {
  // Synthesise scales every note to the same peak, so the RMS tells the wave's shape: 1
  // for a square, about 0.58 for the triangle a one-pole filter far below its pitch leaves.
  auto loudness = [](double cutoff) {
    const Note note{Waveform::Square, 0, 0.1, 4000, 4000, {0, 0, 1, 0}, 1, cutoff};
    const std::vector<float> samples = Synthesise(std::span(&note, 1), 1.0, kRate);
    return Rms(samples, 0, samples.size());
  };
  const double unfiltered = loudness(0);
  EXPECT_NEAR(unfiltered, 1.0, 1e-6);
  EXPECT_EQ(loudness(kRate / 2), unfiltered);
  EXPECT_LT(loudness(500), 0.7);
}

// Noise holds a value for one period of its frequency, then draws the next: a tenth of a
// second at 1000 Hz is a hundred values, spread over both signs, not one held throughout.
TEST(NoiseTest, EveryPeriodDrawsAFreshValue) {
  const Note note{Waveform::Noise, 0, 0.1, 1000, 1000, {0, 0, 1, 0}, 1, 0};
  const std::vector<float> samples = Synthesise(std::span(&note, 1), 1.0, kRate);
  ASSERT_GE(samples.size(), static_cast<std::size_t>(kRate / 10) - kRate / 1000);
  int changes = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) changes += samples[i] != samples[i - 1];
  EXPECT_NEAR(changes, 100, 1);
  const std::set<float> values(samples.begin(), samples.end());
  EXPECT_GE(values.size(), 95u);
  const auto positive = std::ranges::count_if(samples, [](float s) { return s > 0.25f; });
  const auto negative = std::ranges::count_if(samples, [](float s) { return s < -0.25f; });
  EXPECT_GT(positive, std::ssize(samples) / 5);
  EXPECT_GT(negative, std::ssize(samples) / 5);
}

TEST(SynthesiseTest, NotesStartAtTheirOwnTimeAndMix) {
  const Note notes[] = {
      {Waveform::Square, 0, 0.01, 1000, 1000, {0, 0, 1, 0}, 1, 0},
      {Waveform::Square, 0.02, 0.01, 1000, 1000, {0, 0, 1, 0}, 0.5, 0},
  };
  const std::vector<float> samples = Synthesise(notes, 0.8, kRate);
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(0.03 * kRate));
  EXPECT_NEAR(Loudest(samples), 0.8, 1e-6);
  EXPECT_NEAR(std::abs(samples[kRate / 200]), 0.8, 1e-6);
  EXPECT_EQ(samples[kRate * 15 / 1000], 0.0f);
  EXPECT_NEAR(std::abs(samples[kRate * 25 / 1000]), 0.4, 1e-6);
}

// The loudest sample comes out at the peak asked for, and never beyond full scale.
TEST(SynthesiseTest, ThePeakIsHeldToFullScale) {
  const Note note{Waveform::Square, 0, 0.01, 1000, 1000, {0, 0, 1, 0}, 1, 0};
  for (auto [asked, loudest] : {std::pair{0.25, 0.25}, {1.0, 1.0}, {1.5, 1.0}, {8.0, 1.0}}) {
    EXPECT_NEAR(Loudest(Synthesise(std::span(&note, 1), asked, kRate)), loudest, 1e-6) << asked;
  }
}

TEST(SynthesiseTest, NothingToPlayGivesNoSamples) {
  EXPECT_TRUE(Synthesise({}, 0.5, kRate).empty());
  const Note silent{Waveform::Sine, 0, 0, 440, 440, {0.1, 0, 1, 0}, 1, 0};
  EXPECT_TRUE(Synthesise(std::span(&silent, 1), 0.5, kRate).empty());
}

}  // namespace
}  // namespace game
