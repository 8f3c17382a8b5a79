/*
 * Checks CreateRenderer against the process-wide factory slot while it is empty, while it holds a
 * failing factory and while it holds a working one. FakeFactory takes the place of a back end and
 * records its arguments, so the test can compare them with what the caller passed.
 */
#include "ulmix/ui/renderer_factory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "ulmix/ui/resources.h"
#include "ulmix/ui/testing/recording_renderer.h"

namespace ulmix::ui {
namespace {

// Opens recording renderers, or fails when told to, and remembers what it was asked for.
class FakeFactory : public RendererFactory {
 public:
  explicit FakeFactory(std::optional<std::string> failure = std::nullopt)
      : failure_(std::move(failure)) {}

  Result<std::unique_ptr<Renderer>> Create(const std::string& title, int width, int height,
                                           WindowOptions given) override {
    Asked = title + " " + std::to_string(width) + "x" + std::to_string(height);
    Options = given;
    if (failure_) {
      return Fail(*failure_);
    }
    return std::make_unique<testing::RecordingRenderer>();
  }

  std::string Asked;
  WindowOptions Options;

 private:
  std::optional<std::string> failure_;
};

// The slot is process-wide and never emptied: the "threadsafe" style runs the check in a
// freshly started test program, whatever the other tests registered.
TEST(RendererFactoryDeathTest, FailsWhileNoFactoryIsRegistered) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child process exits with 0 only when creation failed, and writes the error message to
  // stderr. The anchored pattern then requires exactly that message. The explicit exit is needed
  // because a death test fails if its statement simply returns.
  EXPECT_EXIT(
      {
        auto renderer = CreateRenderer("Hexaloo", 1024, 768, {});
        std::fputs(renderer ? "opened" : renderer.error().Message.c_str(), stderr);
        std::exit(renderer ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "^no renderer factory registered$");
}

TEST(RendererFactoryTest, CreateRendererGoesThroughTheRegisteredFactory) {
  auto failing = std::make_unique<FakeFactory>("couldn't register user event");
  SetRendererFactory(std::move(failing));
  auto failed = CreateRenderer("Hexaloo", 1024, 768, {});
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error().Message, "couldn't register user event");

  auto factory = std::make_unique<FakeFactory>();
  // The raw pointer is taken before the move. The slot then owns the factory, so the pointer stays
  // valid until another SetRendererFactory call replaces it.
  FakeFactory* registered = factory.get();
  SetRendererFactory(std::move(factory));
  auto opened = CreateRenderer("Hexaloo", 640, 480,
                               {.Location = geom::PointF32{10, 20},
                                .Resizable = true,
                                .VSync = true,
                                .ClassName = "org.hexaloo.Test"});
  // Stops the test here on failure, because `*opened` is dereferenced below.
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(registered->Asked, "Hexaloo 640x480");
  EXPECT_EQ(registered->Options.Location, (geom::PointF32{10, 20}));
  EXPECT_TRUE(registered->Options.Resizable);
  EXPECT_TRUE(registered->Options.VSync);
  EXPECT_EQ(registered->Options.ClassName, "org.hexaloo.Test");
  // The pointer form of dynamic_cast gives null for any other provider type, so this checks the
  // provider that CreateRenderer installs after the factory succeeds.
  EXPECT_NE(dynamic_cast<OSResources*>(&(*opened)->Resources()), nullptr)
      << "a new renderer reads resources from the file system";
}

}  // namespace
}  // namespace ulmix::ui
