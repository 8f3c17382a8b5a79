#include "ulmix/sdlui/audio_device.h"

#include <SDL.h>
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/scoped_env.h"
#include "ulmix/files.h"

namespace ulmix::sdlui {
namespace {

using namespace std::chrono_literals;

using hexaloo_testing::ScopedEnv;

// (Not on Windows, where SDL's disk driver keeps its file for itself: nobody may read it
// while the device plays.)
#if !defined(_WIN32)
// SDL's disk driver, which writes what the device plays into a file at the pace a sound
// card would take it.
class DiskAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto dir = Dir::CreateTemporary("audio-test");
    ASSERT_TRUE(dir) << dir.error().Message;
    dir_ = std::move(*dir);
    file_ = dir_.FilePath("out.raw");
  }
  void TearDown() override { SDL_Quit(); }

  void StartAudio(const std::filesystem::path& file) {
    driver_.emplace("SDL_AUDIODRIVER", "disk");
    output_.emplace("SDL_DISKAUDIOFILE", file.string());
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  }

  // The samples written so far, as the float frames the disk device takes.
  std::vector<float> Written() const {
    std::ifstream in(file_, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }

  // Waits until the device has played at least `samples` samples.
  std::vector<float> WaitForSamples(std::size_t samples) const {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    std::vector<float> got = Written();
    while (got.size() < samples && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(10ms);
      got = Written();
    }
    return got;
  }

  Dir dir_;
  std::filesystem::path file_;
  std::optional<ScopedEnv> driver_;
  std::optional<ScopedEnv> output_;
};

TEST_F(DiskAudioTest, AClipPlaysOnEveryChannelExactlyOnce) {
  ASSERT_NO_FATAL_FAILURE(StartAudio(file_));
  auto device = AudioDevice::Open();
  ASSERT_EQ(device->Obtained().format, AUDIO_F32SYS);
  ASSERT_EQ(device->Obtained().channels, 2);
  ui::AudioOutput& out = device->Output();
  EXPECT_EQ(out.SampleRate(), 48000);
  auto clip = out.AddClip(std::vector<float>(1000, 0.25f));
  ASSERT_TRUE(clip);
  out.Play(*clip);
  // The play lands in some buffer of the device; a second of sound holds it whole.
  std::vector<float> samples = WaitForSamples(2 * 48000);
  device->Close();
  ASSERT_GE(samples.size(), 2u * 48000);
  std::size_t loud = 0, other = 0;
  for (float s : samples) (s == 0.25f ? loud : other) += 1;
  EXPECT_EQ(loud, 2u * 1000);
  EXPECT_EQ(samples.size() - loud, other);
  EXPECT_TRUE(std::ranges::all_of(samples, [](float s) { return s == 0 || s == 0.25f; }));
}

TEST_F(DiskAudioTest, AMutedDevicePlaysSilence) {
  ASSERT_NO_FATAL_FAILURE(StartAudio(file_));
  auto device = AudioDevice::Open();
  ui::AudioOutput& out = device->Output();
  auto clip = out.AddClip(std::vector<float>(1000, 0.25f));
  out.SetMuted(true);
  out.Play(*clip);
  std::vector<float> samples = WaitForSamples(2 * 48000);
  device->Close();
  ASSERT_GE(samples.size(), 2u * 48000);
  EXPECT_TRUE(std::ranges::all_of(samples, [](float s) { return s == 0; }));
  // Closed, the device is silent and still muted; what was handed out before still takes
  // plays, which nobody hears.
  EXPECT_EQ(device->Output().SampleRate(), 0);
  EXPECT_TRUE(device->Output().Muted());
  out.SetMuted(false);
  out.Play(*clip);
  device->Close();
}

TEST_F(DiskAudioTest, ATurnedDownDevicePlaysQuieterAndKeepsItsGainOnceClosed) {
  ASSERT_NO_FATAL_FAILURE(StartAudio(file_));
  auto device = AudioDevice::Open();
  ui::AudioOutput& out = device->Output();
  auto clip = out.AddClip(std::vector<float>(1000, 0.25f));
  out.SetGain(0.5f);
  out.Play(*clip);
  std::vector<float> samples = WaitForSamples(2 * 48000);
  device->Close();
  ASSERT_GE(samples.size(), 2u * 48000);
  EXPECT_EQ(std::ranges::count(samples, 0.125f), 2 * 1000);
  EXPECT_TRUE(std::ranges::all_of(samples, [](float s) { return s == 0 || s == 0.125f; }));
  EXPECT_EQ(device->Output().Gain(), 0.5f);
}

TEST_F(DiskAudioTest, ADeviceThatCannotOpenIsLoggedOnceAndSilent) {
  ASSERT_NO_FATAL_FAILURE(StartAudio(dir_.FilePath("missing/out.raw")));
  hexaloo_testing::LogCapture log;
  auto device = AudioDevice::Open();
  ASSERT_EQ(log.Lines.size(), 1u);
  EXPECT_NE(log.Lines[0].find("no sound"), std::string::npos) << log.Lines[0];
  ui::AudioOutput& out = device->Output();
  EXPECT_EQ(out.SampleRate(), 0);
  EXPECT_EQ(out.AddClip({0.5f}), std::nullopt);
  out.Play(0);
  out.SetMuted(true);
  EXPECT_TRUE(out.Muted());
}
#endif

TEST(AudioDeviceTest, AnAudioDriverThatDoesNotExistIsLoggedOnceAndLeavesTheSoundOut) {
  ScopedEnv driver("SDL_AUDIODRIVER", "nosuchdriver");
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  hexaloo_testing::LogCapture log;
  auto device = AudioDevice::Open();
  ASSERT_EQ(log.Lines.size(), 1u);
  EXPECT_NE(log.Lines[0].find("no sound"), std::string::npos) << log.Lines[0];
  EXPECT_NE(log.Lines[0].find("nosuchdriver"), std::string::npos) << log.Lines[0];
  EXPECT_EQ(device->Output().SampleRate(), 0);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_FALSE(AudioLeftRunning());
  SDL_Quit();
}

// FIFOs and the kernel's view of the threads (POSIX only, as the disk driver's tests above).
#if !defined(_WIN32)
// Whether a thread of this process waits inside write(2), as the kernel tells.
bool AThreadWaitsInWrite() {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream syscall(task.path() / "syscall");
    std::string number;
    if (syscall >> number && number == std::to_string(SYS_write)) return true;
  }
  return false;
}

// Keeps reading the FIFO until its writer closes it.
void DrainToTheEnd(int fifo) {
  ::fcntl(fifo, F_SETFL, ::fcntl(fifo, F_GETFL) & ~O_NONBLOCK);
  char buffer[4096];
  while (::read(fifo, buffer, sizeof buffer) > 0) {
  }
}

// Waits until the device given up has ended on its thread, so that SDL can be stopped.
bool LeftRunningEnds() {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (AudioLeftRunning() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  return !AudioLeftRunning();
}

// A disk driver writing into a FIFO that nobody reads yet cannot open its file: the device
// is given up for silence at once, and ends on its own once a reader comes.
TEST_F(DiskAudioTest, ADeviceThatDoesNotOpenAtOnceIsGivenUpForSilence) {
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  ASSERT_NO_FATAL_FAILURE(StartAudio(file_));
  hexaloo_testing::LogCapture log;
  auto device = AudioDevice::Open(50ms);
  ASSERT_EQ(log.Lines.size(), 1u);
  EXPECT_NE(log.Lines[0].find("no sound, the game plays on silently: the sound device did not "
                              "open within 50 ms"),
            std::string::npos)
      << log.Lines[0];
  EXPECT_EQ(device->Output().SampleRate(), 0);
  EXPECT_TRUE(AudioLeftRunning());
  device->Close();
  device.reset();
  EXPECT_EQ(log.Lines.size(), 1u);

  const int fifo = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fifo, 0);
  DrainToTheEnd(fifo);
  ::close(fifo);
  EXPECT_TRUE(LeftRunningEnds());
}

// The FIFO fills up and its reader stops: SDL's audio thread waits in write() for ever, and
// SDL's close would wait for it. Closing gives the device up after its patience instead,
// and the device ends on its own once the reader goes on.
TEST_F(DiskAudioTest, ADeviceThatDoesNotCloseInTimeIsLeftToTheEnd) {
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  const int fifo = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(fifo, 0);
  // One page: the first buffer the device plays fills it.
  ::fcntl(fifo, F_SETPIPE_SZ, 4096);
  ASSERT_NO_FATAL_FAILURE(StartAudio(file_));
  auto device = AudioDevice::Open();
  ASSERT_EQ(device->Output().SampleRate(), 48000);
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!AThreadWaitsInWrite() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(AThreadWaitsInWrite());

  hexaloo_testing::LogCapture log;
  device->Output().SetMuted(true);
  device->Close();
  ASSERT_EQ(log.Lines.size(), 1u);
  EXPECT_NE(log.Lines[0].find("the sound device did not close within 1000 ms; it is left to the "
                              "end of the game"),
            std::string::npos)
      << log.Lines[0];
  EXPECT_TRUE(AudioLeftRunning());
  EXPECT_EQ(device->Output().SampleRate(), 0);
  EXPECT_TRUE(device->Output().Muted());

  DrainToTheEnd(fifo);
  ::close(fifo);
  EXPECT_TRUE(LeftRunningEnds());
}
#endif

}  // namespace
}  // namespace ulmix::sdlui
