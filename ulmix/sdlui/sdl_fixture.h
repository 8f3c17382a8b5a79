#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ulmix/color.h"
#include "ulmix/sdlui/renderer.h"

namespace ulmix::sdlui {

// A real window on SDL's dummy video driver with the software renderer (the test main
// chooses them), and its pixels read back.
class SdlFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 32;
  static constexpr int kHeight = 24;

  void SetUp() override {
    auto made = Renderer::Create("test", kWidth, kHeight);
    ASSERT_TRUE(made) << made.error().Message;
    renderer_ = std::move(*made);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  void TearDown() override { renderer_.reset(); }

  // The colour of every pixel of the current target, alpha ignored.
  std::vector<Color> Pixels() {
    std::vector<Uint32> raw(kWidth * kHeight);
    SDL_RenderReadPixels(renderer_->Native(), nullptr, SDL_PIXELFORMAT_ARGB8888, raw.data(),
                         kWidth * 4);
    std::vector<Color> colors;
    for (Uint32 p : raw) {
      colors.push_back(Color{static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8),
                             static_cast<Uint8>(p), 255});
    }
    return colors;
  }

  Color Pixel(int x, int y) { return Pixels()[y * kWidth + x]; }

  std::unique_ptr<Renderer> renderer_;
};

}  // namespace ulmix::sdlui
