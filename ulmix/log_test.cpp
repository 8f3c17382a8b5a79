#include "ulmix/log.h"

#include "ulmix/clean_up.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/scoped_env.h"
#include "ulmix/files.h"

namespace ulmix {
namespace {

// What the process writes to standard error while the capture lives.
class StderrCapture {
 public:
  StderrCapture() : file_(std::tmpfile()), saved_(::dup(STDERR_FILENO)) {
    std::fflush(stderr);
    ::dup2(::fileno(file_), STDERR_FILENO);
  }
  ~StderrCapture() {
    Restore();
    std::fclose(file_);
  }
  std::string Text() {
    Restore();
    std::string text;
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
    return text;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }
  std::FILE* file_;
  int saved_;
};

TEST(Log, WritesOneDatedLinePerMessage) {
  StderrCapture capture;
  Log("Using SDL rendering backend");
  Log("second");
  std::string text = capture.Text();
  EXPECT_TRUE(std::regex_match(
      text, std::regex(R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d Using SDL rendering backend\n)"
                       R"(\d{4}/\d\d/\d\d \d\d:\d\d:\d\d second\n)")))
      << text;
}

TEST(Log, ASinkReceivesTheBareMessageInstead) {
  std::string received;
  LogSink previous = SetLogSink([&](std::string_view m) { received = m; });
  StderrCapture capture;
  Log("not fully triangulated");
  std::string text = capture.Text();
  SetLogSink(previous);
  EXPECT_EQ(received, "not fully triangulated");
  EXPECT_EQ(text, "");
}

// What the clean-ups of a dying child did, in order: each appends its letter to a file.
// The child of a death test is a fork on POSIX, but on Windows the test program started
// anew, which makes the fixture again: it finds the parent's file through the environment.
class CleanUpTest : public testing::Test {
 protected:
  static constexpr const char* kFileVariable = "HEXALOO_CLEAN_UP_TEST_FILE";

  void SetUp() override {
    if (std::optional<std::string> inherited = hexaloo_testing::Variable(kFileVariable)) {
      path_ = *inherited;
      return;
    }
    std::string name = TextOf(std::filesystem::temp_directory_path() / "clean_up_testXXXXXX");
    int fd = ::mkstemp(name.data());
    ASSERT_GE(fd, 0);
    ::close(fd);
    path_ = name;
    hexaloo_testing::SetVariable(kFileVariable, path_);
  }
  void TearDown() override {
    hexaloo_testing::UnsetVariable(kFileVariable);
    std::remove(path_.c_str());
  }

  std::function<void()> Append(char letter) const {
    return [path = path_, letter] {
      std::FILE* file = std::fopen(path.c_str(), "a");
      std::fputc(letter, file);
      std::fclose(file);
    };
  }
  std::string Done() const {
    std::FILE* file = std::fopen(path_.c_str(), "r");
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
  }

  std::string path_;
};

TEST_F(CleanUpTest, FatalRunsTheCleanUpsAliveLatestFirst) {
  EXPECT_EXIT(
      {
        CleanUpOnFatal first(Append('a'));
        { CleanUpOnFatal gone(Append('x')); }
        CleanUpOnFatal second(Append('b'));
        Fatal("the texture cannot be registered");
      },
      testing::ExitedWithCode(1), "the texture cannot be registered");
  EXPECT_EQ(Done(), "ba");
}

#if defined(__linux__)
// Whether the thread waits (its state in /proc is S): set and running, a thread that
// calls Fatal sleeps only where Fatal makes it wait.
bool Sleeping(pid_t thread) {
  if (thread == 0) return false;
  std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
  const std::string line{std::istreambuf_iterator<char>(stat), {}};
  const std::size_t end = line.rfind(')');
  return end != std::string::npos && line.compare(end, 3, ") S") == 0;
}

// The display's loss reaches every thread that talks to the X server, and each ends in
// Fatal: a second one waits while the first one's clean-ups run, rather than end the
// process under them (the game crashed so, its settings unsure).
TEST_F(CleanUpTest, AFatalErrorOfASecondThreadWaitsForTheFirstOnesCleanUps) {
  EXPECT_EXIT(
      {
        CleanUpOnFatal store([this] {
          std::atomic<pid_t> second{0};
          std::thread([&second] {
            second = ::gettid();
            Fatal("the display went away (second thread)");
          }).detach();
          while (!Sleeping(second)) std::this_thread::yield();
          Append('a')();
        });
        Fatal("the display went away (first thread)");
      },
      testing::ExitedWithCode(1), "first thread");
  EXPECT_EQ(Done(), "a");
}
#endif

TEST_F(CleanUpTest, AnExceptionNobodyCatchesRunsThemBeforeTheAbort) {
  EXPECT_DEATH(
      {
        CleanUpOnTerminate();
        CleanUpOnFatal first(Append('a'));
        // What an exception escaping main (or a noexcept function) comes to.
        try {
          throw std::runtime_error("out of luck");
        } catch (...) {
          std::terminate();
        }
      },
      "ended by out of luck");
  EXPECT_EQ(Done(), "a");
}

// Memory that cannot be had is no fault of the program: the clean-ups run and the process
// ends with status 1, as after Fatal, not with an abort.
TEST_F(CleanUpTest, MemoryThatCannotBeHadEndsWithStatusOneAfterTheCleanUps) {
  EXPECT_EXIT(
      {
        CleanUpOnTerminate();
        CleanUpOnFatal first(Append('a'));
        try {
          throw std::bad_alloc();
        } catch (...) {
          std::terminate();
        }
      },
      testing::ExitedWithCode(1), "ended by a lack of memory \\(std::bad_alloc\\)");
  EXPECT_EQ(Done(), "a");
}

}  // namespace
}  // namespace ulmix
