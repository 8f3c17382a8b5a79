#include "app/browser.h"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/log_capture.h"

namespace app {
namespace {

// Where SDL opens links with xdg-open (Windows opens them itself).
#if !defined(_WIN32)
// PATH pointed at an empty folder for the length of a test, and the log captured.
class BrowserWithoutOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    if (path != nullptr) saved_ = path;
    empty_ = std::filesystem::temp_directory_path() /
             ("hexaloo-no-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty_);
    ::setenv("PATH", empty_.c_str(), 1);
  }
  void TearDown() override {
    if (saved_) {
      ::setenv("PATH", saved_->c_str(), 1);
    } else {
      ::unsetenv("PATH");
    }
    std::filesystem::remove_all(empty_);
  }

  std::optional<std::string> saved_;
  std::filesystem::path empty_;
  hexaloo_testing::LogCapture log_;
};

TEST_F(BrowserWithoutOpener, LogsThatTheLinkCannotBeOpened) {
  OpenBrowser("https://www.libsdl.org/");
  ASSERT_EQ(log_.Lines.size(), 1u);
  EXPECT_NE(log_.Lines[0].find("https://www.libsdl.org/"), std::string::npos) << log_.Lines[0];
  EXPECT_NE(log_.Lines[0].find("xdg-open"), std::string::npos) << log_.Lines[0];
}

#endif

}  // namespace
}  // namespace app
