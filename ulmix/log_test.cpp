#include "ulmix/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>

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
    restore();
    std::fclose(file_);
  }
  std::string Text() {
    restore();
    std::string text;
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
    return text;
  }

 private:
  void restore() {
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

}  // namespace
}  // namespace ulmix
