#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/palette.h"
#include "app/resource_box.h"
#include "game/settings.h"
#include "tests/support/working_folder.h"
#include "ulmix/sdlui/renderer.h"
#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/renderer_factory.h"
#include "ulmix/ui/style.h"

namespace app {

// A frame read back from SDL's renderer, row by row.
using FramePixels = std::vector<std::uint32_t>;

// How two frames `width` pixels wide differ, or "" when they are the same.
inline std::string Difference(const FramePixels& drawn, const FramePixels& expected, int width) {
  if (drawn.size() != expected.size()) return "the frames differ in size";
  std::size_t differing = 0, first = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i] == expected[i]) continue;
    if (differing++ == 0) first = i;
  }
  if (differing == 0) return "";
  char text[160];
  std::snprintf(text, sizeof text,
                "%zu pixels differ, the first at (%zu, %zu): %08x instead of %08x", differing,
                first % static_cast<std::size_t>(width), first / static_cast<std::size_t>(width),
                drawn[first], expected[first]);
  return text;
}

// Every pixel of the renderer's current target, which is as large as the window.
inline FramePixels TargetPixels(ulmix::ui::Renderer& renderer) {
  const geom::Point size = renderer.Size();
  FramePixels read(static_cast<std::size_t>(size.X * size.Y));
  auto& sdl = dynamic_cast<ulmix::sdlui::Renderer&>(renderer);
  EXPECT_EQ(SDL_RenderReadPixels(sdl.Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(),
                                 static_cast<int>(size.X) * 4),
            0)
      << SDL_GetError();
  return read;
}

// The game with its own files on a real 1024 x 768 window of SDL's software renderer, in
// a working directory without a resources folder to override them. A test that shows a
// screen releases it before this TearDown.
class GameOnSdlTest : public ::testing::Test {
 protected:
  static constexpr int kWindowWidth = 1024, kWindowHeight = 768;

  hexaloo_testing::ScopedWorkingFolder work_{"pixels_test"};

  void SetUp() override {
    auto made = ulmix::ui::CreateRenderer("pixels", kWindowWidth, kWindowHeight, {});
    ASSERT_TRUE(made) << made.error().Message;
    renderer_ = std::move(*made);
    renderer_->SetResourceProvider(*OpenResources());
    game_ = std::make_shared<Application>(settings_);
    ctx_ = std::make_unique<ulmix::ui::LoopContext>(*renderer_, style_, game_);
    ASSERT_TRUE(game_->Init(*ctx_));
  }

  void TearDown() override {
    ctx_.reset();
    game_.reset();
    renderer_.reset();
  }

  FramePixels Pixels() { return TargetPixels(*renderer_); }

  game::Settings settings_;
  ulmix::ui::Style style_ = GameStyle();
  std::unique_ptr<ulmix::ui::Renderer> renderer_;
  std::shared_ptr<Application> game_;
  std::unique_ptr<ulmix::ui::LoopContext> ctx_;
};

}  // namespace app
