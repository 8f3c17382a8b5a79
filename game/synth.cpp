/*
 * Turns a list of notes into mono samples. Synthesise makes a buffer of doubles long enough for
 * the note that ends last, lets AddNote add each note into it, cuts the zeros off the end and
 * scales the rest to the peak. Each note has its own oscillator phase, filter and noise state, so
 * notes affect each other only through the sum and the common scaling.
 */
#include "game/synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace game {
namespace {

// A small, fast generator of its own, so that noise is the same on every run and does not
// draw from the game's random source.
class NoiseSource {
 public:
  // The state must not be zero, as shifts and exclusive-ors would keep it there for good; setting
  // the lowest bit rules that out.
  explicit NoiseSource(std::uint32_t seed) : state_(seed | 1u) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 maps the state to between -1 and 1: 3221225472 gives 1.5 - 1 = 0.5.
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

class OnePoleLowPass {
 public:
  OnePoleLowPass(double cutoff, int sampleRate) {
    if (cutoff > 0 && cutoff < 0.5 * sampleRate) {
      // The share of the distance to the input covered per sample: 500 Hz at 48000 gives about
      // 0.063. Any cutoff outside the range leaves it at 1, which Filter takes as no filtering.
      gain_ = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate);
    }
  }
  double Filter(double x) {
    if (gain_ == 1.0) return x;
    y_ += gain_ * (x - y_);
    return y_;
  }

 private:
  double gain_ = 1.0;
  double y_ = 0;
};

double Oscillator(Waveform wave, double phase, double held) {
  switch (wave) {
    case Waveform::Square:
      return phase < 0.5 ? 1.0 : -1.0;
    case Waveform::Triangle:
      // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives the top, 1.
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Waveform::Sine:
      return std::sin(2.0 * std::numbers::pi * phase);
    case Waveform::Noise:
      return held;
  }
  return 0;
}

// Adds one note into `out`, which is long enough for it.
void AddNote(const Note& note, std::size_t index, int sampleRate, std::vector<double>& out) {
  const double rate = sampleRate;
  const auto first = static_cast<std::size_t>(std::lround(note.Start * rate));
  const auto count = static_cast<std::size_t>(std::lround(NoteLength(note) * rate));
  // A note that rounds to no samples would divide by zero in the step below.
  if (count == 0) return;
  // The pitch changes by the same factor every sample: an even slide on a musical scale.
  const double step = std::pow(note.To / note.From, 1.0 / static_cast<double>(count));
  NoiseSource noise(static_cast<std::uint32_t>(2654435761u * (index + 1)));
  OnePoleLowPass lowPass(note.LowPass, sampleRate);
  double frequency = note.From;
  double phase = 0;
  double noiseValue = noise.Next();
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double level = EnvelopeLevel(note.Shape, note.Held, t);
    const double x = Oscillator(note.Wave, phase, noiseValue);
    // The level is applied after the filter, so the filter's lag does not blur the attack or
    // release.
    out[first + i] += note.Volume * level * lowPass.Filter(x);
    // The phase is accumulated, not computed from the time, so a changing frequency bends the wave
    // without a jump.
    phase += frequency / rate;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      noiseValue = noise.Next();
    }
    frequency *= step;
  }
}

}  // namespace

double EnvelopeLevel(const Envelope& envelope, double held, double t) {
  auto whileHeld = [&envelope](double at) {
    // Strict comparisons here and for the decay mean that a zero length is skipped and never
    // divided by.
    if (at < envelope.Attack) return at / envelope.Attack;
    const double sinceAttack = at - envelope.Attack;
    if (sinceAttack < envelope.Decay) {
      return 1.0 - (1.0 - envelope.Sustain) * sinceAttack / envelope.Decay;
    }
    return envelope.Sustain;
  };
  if (t < 0) return 0;
  if (t < held) return whileHeld(t);
  const double sinceRelease = t - held;
  if (sinceRelease >= envelope.Release) return 0;
  // The fall starts from the level at release: let go at 0.05 s of a 0.1 s attack, it starts from
  // 0.5.
  return whileHeld(held) * (1.0 - sinceRelease / envelope.Release);
}

double NoteLength(const Note& note) {
  return note.Held + note.Shape.Release;
}

std::vector<float> Synthesise(std::span<const Note> notes, double peak, int sampleRate) {
  double length = 0;
  for (const Note& note : notes) length = std::max(length, note.Start + NoteLength(note));
  // Each note rounds its own start and length; the longest rounding of both still fits.
  std::vector<double> mixed(static_cast<std::size_t>(std::lround(length * sampleRate)) + 2, 0.0);
  for (std::size_t i = 0; i < notes.size(); ++i) AddNote(notes[i], i, sampleRate, mixed);
  while (!mixed.empty() && mixed.back() == 0) mixed.pop_back();

  double loudest = 0;
  for (double x : mixed) loudest = std::max(loudest, std::abs(x));
  // Silence gets a gain of 0 instead of a division by zero.
  const double gain = loudest > 0 ? std::min(peak, 1.0) / loudest : 0;
  std::vector<float> samples(mixed.size());
  std::ranges::transform(mixed, samples.begin(),
                         [gain](double x) { return static_cast<float>(x * gain); });
  return samples;
}

}  // namespace game
