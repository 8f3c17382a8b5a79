/*
 * Renders the game's animated sprites into strips of twenty frames each. A table pairs a texture
 * name and a path with a function that builds the shape, picks its colour and runs a turning or a
 * swaying renderer over it. RenderStrips lets several threads take entries from that table through
 * one shared atomic index, and stores a result under the index of its entry, so the order of the
 * strips does not depend on the threads.
 */
#include "game/animation_strips.h"

#include <array>
#include <atomic>
#include <numbers>
#include <thread>

#include "game/shape_animation.h"
#include "game/shapes.h"
#include "ulmix/color.h"

namespace game {

namespace {

constexpr int kStripFrames = 20;
// One full turn over the strip.
constexpr double kTurnPerFrame = 0.1 * std::numbers::pi;
constexpr double kMonsterSway = 30;
constexpr int kStarTips = 5;

ulmix::Image Turning(const geom::PolygonF& outline, ulmix::Color colour) {
  auto renderer = std::make_unique<RotateAnimationRenderer>(kStripFrames, kTurnPerFrame);
  return AnimatePolygon(outline, colour, *renderer);
}

ulmix::Image SwayingMonster(ulmix::Color colour) {
  auto renderer = std::make_unique<WobbleAnimationRenderer>(kStripFrames, kMonsterSway);
  return AnimatePolygon(CreateHexagon(), colour, *renderer);
}

const std::array<StripAnimation, 5> kStrips = {{
    {"star", "images/star.png",
     [] { return Turning(CreateStar(kStarTips), ulmix::ColorConstant("#FFEF49")); }},
    {"heart", "images/heart.png",
     [] { return Turning(CreateHeart(), ulmix::ColorConstant("#FF4949")); }},
    {"straight-walking-monster", "images/monster-straight.png",
     [] { return SwayingMonster(ulmix::ColorConstant("#9BFF49")); }},
    {"random-walking-monster", "images/monster-random.png",
     [] { return SwayingMonster(ulmix::ColorConstant("#499BFF")); }},
    {"chasing-monster", "images/monster-chaser.png",
     [] { return SwayingMonster(ulmix::ColorConstant("#9E49FF")); }},
}};

}  // namespace

std::span<const StripAnimation> StripAnimations() {
  return kStrips;
}

std::vector<ulmix::Image> RenderStrips(int threads) {
  std::vector<ulmix::Image> strips(kStrips.size());
  std::atomic<std::size_t> next = 0;
  auto work = [&] {
    // next++ hands an index to exactly one thread, so no two threads write the same element. The
    // vector has its full size beforehand and is not resized while they run.
    for (std::size_t i = next++; i < kStrips.size(); i = next++) strips[i] = kStrips[i].Render();
  };
  {
    // The jthreads join where this block ends, so the strips are complete before they are
    // returned. The calling thread takes a share too: threads = 5 starts four helpers, and 1 or
    // less starts none.
    std::vector<std::jthread> helpers;
    for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
  }
  return strips;
}

}  // namespace game
