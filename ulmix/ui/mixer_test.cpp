#include "ulmix/ui/mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace ulmix::ui {
namespace {

std::vector<float> Constant(std::size_t n, float value) {
  return std::vector<float>(n, value);
}

// What the mixer gives for `frames` samples, asked for in pieces of `piece`.
std::vector<float> Mix(Mixer& mixer, std::size_t frames, std::size_t piece = 64) {
  std::vector<float> out(frames);
  for (std::size_t at = 0; at < frames; at += piece) {
    mixer.Mix(std::span(out).subspan(at, std::min(piece, frames - at)));
  }
  return out;
}

TEST(MixerTest, AClipComesOutSampleForSampleAcrossTheDevicesPieces) {
  Mixer mixer(48000);
  std::vector<float> ramp;
  for (int i = 0; i < 300; ++i) ramp.push_back(0.002f * static_cast<float>(i - 150));
  auto clip = mixer.AddClip(ramp);
  ASSERT_TRUE(clip);
  for (std::size_t piece : {1u, 7u, 64u, 512u}) {
    SCOPED_TRACE(piece);
    mixer.Play(*clip);
    std::vector<float> out = Mix(mixer, 400, piece);
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 300), ramp);
    EXPECT_EQ(std::vector<float>(out.begin() + 300, out.end()), Constant(100, 0));
  }
}

TEST(MixerTest, ClipsPlayedTogetherAddUp) {
  Mixer mixer(48000);
  auto a = mixer.AddClip(Constant(100, 0.25f));
  auto b = mixer.AddClip(Constant(50, -0.125f));
  mixer.Play(*a);
  mixer.Play(*b);
  std::vector<float> out = Mix(mixer, 100);
  EXPECT_EQ(out[0], 0.125f);
  EXPECT_EQ(out[49], 0.125f);
  EXPECT_EQ(out[50], 0.25f);
  // The same clip twice is two voices.
  mixer.Play(*a);
  mixer.Play(*a);
  EXPECT_EQ(Mix(mixer, 1)[0], 0.5f);
}

TEST(MixerTest, ManyLoudClipsAtOnceStayBelowFullScale) {
  Mixer mixer(48000);
  auto up = mixer.AddClip(Constant(1000, 0.5f));
  auto down = mixer.AddClip(Constant(1000, -0.5f));
  // More plays at once than the ring between the threads holds.
  for (int i = 0; i < 100; ++i) mixer.Play(*up);
  for (float s : Mix(mixer, 1000)) EXPECT_LT(s, 1.0f);
  for (int i = 0; i < 100; ++i) mixer.Play(*down);
  for (float s : Mix(mixer, 1000)) EXPECT_GT(s, -1.0f);
}

// Plays beyond what the ring between the threads holds are dropped, the latest ones: a
// loud clip played after a long burst of quiet ones never sounds, and the voices play
// the quiet clip only.
TEST(MixerTest, PlaysBeyondTheRingAreDroppedNotWrittenOverEarlierOnes) {
  Mixer mixer(48000);
  auto quiet = mixer.AddClip(Constant(100, 0.001f));
  auto loud = mixer.AddClip(Constant(100, 0.5f));
  for (int i = 0; i < 1000; ++i) mixer.Play(*quiet);
  mixer.Play(*loud);
  EXPECT_NEAR(Mix(mixer, 1)[0], 0.001f * Mixer::kMaxVoices, 1e-6);
}

// The ring holds kQueueSize plays between two mixes: the last of that many sounds, and one
// more is dropped rather than written over the oldest play still waiting.
TEST(MixerTest, TheRingTakesAsManyPlaysAsItHoldsAndDropsTheNextOne) {
  for (std::size_t quietPlays : {Mixer::kQueueSize - 1, Mixer::kQueueSize}) {
    SCOPED_TRACE(quietPlays);
    Mixer mixer(48000);
    auto quiet = mixer.AddClip(Constant(100, 0.001f));
    auto loud = mixer.AddClip(Constant(100, 0.5f));
    for (std::size_t i = 0; i < quietPlays; ++i) mixer.Play(*quiet);
    mixer.Play(*loud);
    // The voices hold the latest plays started: the loud one among them if it was taken.
    const float expected = quietPlays < Mixer::kQueueSize ? 0.001f * (Mixer::kMaxVoices - 1) + 0.5f
                                                          : 0.001f * Mixer::kMaxVoices;
    EXPECT_NEAR(Mix(mixer, 1)[0], expected, 1e-6);
  }
}

TEST(MixerTest, TheLimiterLeavesQuietSumsAloneAndBendsLoudOnesSmoothly) {
  struct Case {
    float In;
    float Out;
  };
  for (Case c :
       {Case{0, 0}, Case{0.3f, 0.3f}, Case{-0.6f, -0.6f}, Case{0.61f, 0.61f},
        Case{1.0f, 0.6f + 0.4f * std::tanh(1.0f)}, Case{-8.0f, -0.999f}, Case{1e30f, 0.999f}}) {
    EXPECT_NEAR(SoftLimit(c.In), c.Out, 1e-4) << c.In;
  }
  float previous = SoftLimit(0);
  for (float x = 0.01f; x < 1.5f; x += 0.01f) {
    EXPECT_GT(SoftLimit(x), previous) << "louder in, louder out at " << x;
    EXPECT_EQ(SoftLimit(-x), -SoftLimit(x));
    previous = SoftLimit(x);
  }
}

TEST(MixerTest, APlayBeyondTheVoicesReplacesTheOneThatPlayedLongest) {
  Mixer mixer(48000);
  auto first = mixer.AddClip(Constant(1000, 0.001f));
  auto others = mixer.AddClip(Constant(1000, 0.01f));
  auto last = mixer.AddClip(Constant(1000, 0.02f));
  mixer.Play(*first);
  Mix(mixer, 10);
  for (std::size_t i = 1; i < Mixer::kMaxVoices; ++i) mixer.Play(*others);
  Mix(mixer, 10);
  mixer.Play(*last);
  EXPECT_NEAR(Mix(mixer, 1)[0], 0.01f * (Mixer::kMaxVoices - 1) + 0.02f, 1e-6);
}

TEST(MixerTest, MutingSilencesWhatPlaysAndWhatIsPlayedAfterwards) {
  Mixer mixer(48000);
  auto clip = mixer.AddClip(Constant(1000, 0.25f));
  mixer.Play(*clip);
  EXPECT_EQ(Mix(mixer, 10)[9], 0.25f);
  mixer.SetMuted(true);
  EXPECT_TRUE(mixer.Muted());
  mixer.Play(*clip);
  EXPECT_EQ(Mix(mixer, 100), Constant(100, 0));
  // What was cut off does not come back.
  mixer.SetMuted(false);
  EXPECT_EQ(Mix(mixer, 100), Constant(100, 0));
  mixer.Play(*clip);
  EXPECT_EQ(Mix(mixer, 1)[0], 0.25f);
}

// A clip played while the sound is off is not kept for later: the device may ask for no
// samples until the sound is on again.
TEST(MixerTest, AClipPlayedWhileMutedNeverSounds) {
  Mixer mixer(48000);
  auto clip = mixer.AddClip(Constant(100, 0.25f));
  mixer.SetMuted(true);
  mixer.Play(*clip);
  mixer.SetMuted(false);
  EXPECT_EQ(Mix(mixer, 100), Constant(100, 0));
}

TEST(MixerTest, TheGainTurnsDownWhatPlaysAndWhatIsPlayedAfterwardsBeforeTheLimiter) {
  Mixer mixer(48000);
  EXPECT_EQ(mixer.Gain(), 1.0f);
  auto clip = mixer.AddClip(Constant(1000, 0.5f));
  mixer.Play(*clip);
  EXPECT_EQ(Mix(mixer, 10)[9], 0.5f);
  mixer.SetGain(0.25f);
  EXPECT_EQ(Mix(mixer, 10)[9], 0.125f) << "the voice that plays already";
  // Four voices sum to 2, far into the limiter at full gain; turned down they stay below
  // its knee and come out unbent.
  for (int i = 0; i < 3; ++i) mixer.Play(*clip);
  EXPECT_EQ(Mix(mixer, 1)[0], 0.5f);
  mixer.SetGain(1);
  EXPECT_EQ(Mix(mixer, 1)[0], SoftLimit(2.0f));
  mixer.SetGain(0);
  EXPECT_EQ(Mix(mixer, 10), Constant(10, 0));
  EXPECT_FALSE(mixer.Muted()) << "silent by its gain, not muted";
}

TEST(MixerTest, GainsBeyondTheRangeAreTakenAsItsNearerEnd) {
  struct Case {
    float Set;
    float Kept;
  };
  for (Case c : {Case{-0.5f, 0}, Case{0.3f, 0.3f}, Case{1.5f, 1}, Case{1e30f, 1},
                 Case{std::numeric_limits<float>::quiet_NaN(), 1}}) {
    Mixer mixer(48000);
    mixer.SetGain(c.Set);
    EXPECT_EQ(mixer.Gain(), c.Kept) << c.Set;
  }
}

TEST(MixerTest, UnknownClipsPlayNothingAndTheClipTableHasAnEnd) {
  Mixer mixer(48000);
  mixer.Play(0);
  EXPECT_EQ(Mix(mixer, 10), Constant(10, 0));
  for (std::size_t i = 0; i < Mixer::kMaxClips; ++i) {
    EXPECT_EQ(mixer.AddClip(Constant(10, 0.1f)), i);
  }
  EXPECT_EQ(mixer.AddClip(Constant(10, 0.1f)), std::nullopt);
  mixer.Play(Mixer::kMaxClips);
  EXPECT_EQ(Mix(mixer, 10), Constant(10, 0));
  auto empty = Mixer(8000).AddClip({});
  EXPECT_EQ(empty, 0u);
}

// The loop thread keeps clips, plays and mutes while the audio thread mixes, as in the
// game. Run under ThreadSanitizer, this shows the two share nothing unguarded.
TEST(MixerThreadTest, TheLoopThreadPlaysWhileTheAudioThreadMixes) {
  Mixer mixer(48000);
  std::atomic<bool> done{false};
  std::atomic<int> beyondFullScale{0};
  std::thread audio([&] {
    std::vector<float> out(256);
    while (!done.load()) {
      mixer.Mix(out);
      for (float s : out) beyondFullScale += std::abs(s) >= 1.0f;
    }
  });
  for (int round = 0; round < 2000; ++round) {
    if (round % 100 == 0) (void)mixer.AddClip(Constant(200 + round, 0.5f));
    mixer.Play(static_cast<std::size_t>(round % 25));
    if (round % 300 == 0) mixer.SetMuted(!mixer.Muted());
  }
  done = true;
  audio.join();
  EXPECT_EQ(beyondFullScale.load(), 0);
  // Muting cuts off what the rounds left playing.
  mixer.SetMuted(true);
  Mix(mixer, 1);
  mixer.SetMuted(false);
  mixer.Play(0);
  EXPECT_EQ(Mix(mixer, 1)[0], 0.5f);
}

}  // namespace
}  // namespace ulmix::ui
