#pragma once

#include <span>
#include <vector>

namespace game {

// The shape of one oscillator period. Noise holds a new pseudo-random value for each
// period, so its frequency sets how rough it sounds.
enum class Waveform { Square, Triangle, Sine, Noise };

// An attack-decay-sustain-release envelope. Times are seconds, Sustain a level from 0 to 1.
struct Envelope {
  double Attack = 0;
  double Decay = 0;
  double Sustain = 1;
  double Release = 0;
};

// The envelope's level `t` seconds after a note that is held for `held` seconds started:
// it rises from 0 to 1 over the attack, falls to the sustain level over the decay and stays
// there while the note is held; then it falls linearly from wherever it got to, to 0 over
// the release. Zero before the start and after the release.
double EnvelopeLevel(const Envelope& envelope, double held, double t);

// One note of an effect.
struct Note {
  Waveform Wave = Waveform::Square;
  // Seconds from the effect's start to the note's.
  double Start = 0;
  // Seconds the note is held before its release begins.
  double Held = 0;
  // The frequency in Hz at the note's start, and at the end of its release: the pitch
  // slides between them, by the same ratio in every second.
  double From = 440;
  double To = 440;
  Envelope Shape;
  // The note's share of the effect's loudness.
  double Volume = 1;
  // The cut-off in Hz of a one-pole low-pass; 0, or one at or above half the sample rate,
  // filters nothing.
  double LowPass = 0;
};

// The note's length in seconds: held, then released.
double NoteLength(const Note& note);

// The notes mixed into mono samples at `sampleRate`, scaled so that the loudest sample
// has the magnitude `peak` (at most 1, full scale). As long as the last note lasts; the
// same samples for the same notes on every call.
std::vector<float> Synthesise(std::span<const Note> notes, double peak, int sampleRate);

}  // namespace game
