/*
 * Turns queued plays into sound. Play, on the loop thread, puts a clip's index into the ring; the
 * next Mix, on the audio thread, empties the ring into voices, adds their samples into a zeroed
 * buffer and puts the sum through gain and limiter. A side reads its own counter relaxed and the
 * other side's with acquire, which pairs with the release store made after the data is written or
 * read.
 */
#include "ulmix/ui/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ulmix::ui {

float SoftLimit(float x) {
  const float magnitude = std::abs(x);
  if (magnitude <= Mixer::kLimiterKnee) return x;
  // tanh has the slope 1 at 0, so the curve joins the straight part without a kink.
  constexpr float kRoom = 1.0f - Mixer::kLimiterKnee;
  const float bent =
      Mixer::kLimiterKnee + kRoom * std::tanh((magnitude - Mixer::kLimiterKnee) / kRoom);
  // For large input tanh rounds to 1 and bent comes to about 1, so the cap is what keeps the
  // result below full scale.
  return std::copysign(std::min(bent, 0.999f), x);
}

std::optional<std::size_t> Mixer::AddClip(std::vector<float> samples) {
  const std::size_t n = clipCount_.load(std::memory_order_relaxed);
  if (n == kMaxClips) return std::nullopt;
  clips_[n] = std::move(samples);
  clipCount_.store(n + 1, std::memory_order_release);
  return n;
}

void Mixer::Play(std::size_t clip) {
  if (Muted() || clip >= clipCount_.load(std::memory_order_relaxed)) return;
  const std::size_t head = head_.load(std::memory_order_relaxed);
  // The counters grow without wrapping at the ring's size, so their difference is the number of
  // waiting plays: head 70 and tail 6 mean 64, a full ring.
  if (head - tail_.load(std::memory_order_acquire) == kQueueSize) return;
  plays_[head % kQueueSize] = static_cast<std::uint32_t>(clip);
  head_.store(head + 1, std::memory_order_release);
}

void Mixer::SetMuted(bool muted) {
  muted_.store(muted, std::memory_order_relaxed);
}

bool Mixer::Muted() const {
  return muted_.load(std::memory_order_relaxed);
}

void Mixer::SetGain(float gain) {
  gain_.store(ClampGain(gain), std::memory_order_relaxed);
}

float Mixer::Gain() const {
  return gain_.load(std::memory_order_relaxed);
}

void Mixer::Mix(std::span<float> out) {
  std::ranges::fill(out, 0.0f);
  if (muted_.load(std::memory_order_relaxed)) {
    for (Voice& v : voices_) v.Playing = false;
    // Waiting plays are skipped unstarted, so they don't sound after unmuting.
    tail_.store(head_.load(std::memory_order_acquire), std::memory_order_release);
    return;
  }
  StartQueuedPlays();
  AddVoices(out);
  // Turned down before the limiter, so that a quieter sum is bent less.
  const float gain = gain_.load(std::memory_order_relaxed);
  for (float& sample : out) sample = SoftLimit(gain * sample);
}

void Mixer::StartQueuedPlays() {
  const std::size_t head = head_.load(std::memory_order_acquire);
  std::size_t tail = tail_.load(std::memory_order_relaxed);
  for (; tail != head; ++tail) Start(plays_[tail % kQueueSize]);
  tail_.store(tail, std::memory_order_release);
}

void Mixer::Start(std::size_t clip) {
  // A free voice, or else the one that has played longest.
  Voice* chosen = &voices_[0];
  for (Voice& v : voices_) {
    if (!v.Playing) {
      chosen = &v;
      break;
    }
    // Strict, so a tie keeps the lower index: when all 16 voices stand at position 0, the next
    // play takes the first.
    if (v.Position > chosen->Position) chosen = &v;
  }
  *chosen = Voice{clip, 0, true};
}

void Mixer::AddVoices(std::span<float> out) {
  // Acquiring the count makes every clip below it visible, written in full.
  const std::size_t clips = clipCount_.load(std::memory_order_acquire);
  for (Voice& v : voices_) {
    if (!v.Playing || v.Clip >= clips) continue;
    const std::vector<float>& samples = clips_[v.Clip];
    // Position never exceeds the clip's size, so the subtraction can't wrap. A 300-sample clip at
    // 256 adds its last 44 samples to a buffer of 64, then stops.
    const std::size_t n = std::min(out.size(), samples.size() - v.Position);
    for (std::size_t i = 0; i < n; ++i) out[i] += samples[v.Position + i];
    v.Position += n;
    v.Playing = v.Position < samples.size();
  }
}

}  // namespace ulmix::ui
