/*
 * Makes screens and levels and passes each new screen to the one setter function given at
 * construction. The Show calls and Play all end in show; PlayNext swaps the level inside the
 * running controller instead, so the screen stays. newAppContext registers the strips before it
 * makes the context, so a screen can find its textures from the start.
 */
#include "cmd/zolp2021/app_context.h"

#include <utility>

#include "cmd/zolp2021/credits.h"
#include "cmd/zolp2021/info.h"
#include "cmd/zolp2021/level_controller.h"
#include "cmd/zolp2021/main_menu.h"
#include "ulmix/ui/renderer.h"
#include "zolp2021/animation_strips.h"
#include "zolp2021/level.h"
#include "zolp2021/strip_cache.h"

namespace app {
namespace {

using ulmix::ui::Context;

zolp2021::Level newLevel(std::int64_t difficulty) {
  zolp2021::Level level = zolp2021::NewLevel();
  level.Randomize(difficulty, kStarsPerLevel);
  return level;
}

}  // namespace

appContext::appContext(ViewSetter setView) : setView_(std::move(setView)) {}

void appContext::ShowMainMenu(Context& ctx) {
  show(newMainMenu(*this, ctx));
}

void appContext::ShowInfo(Context& ctx) {
  show(newInfo(*this, ctx));
}

void appContext::ShowCredits(Context& ctx) {
  show(newCredits(*this, ctx));
}

void appContext::Play(Context& ctx) {
  show(newLevelControl(*this, ctx, newLevel(0)));
}

void appContext::PlayNext(Context&, levelController& controller) {
  // A reference into the controller, so score and lives are copied out before Play replaces the
  // level.
  const zolp2021::Level& current = controller.Level;
  zolp2021::Level next = newLevel(current.Difficulty + 1);
  next.Score = current.Score;
  next.Lives = current.Lives;
  controller.Play(std::move(next));
}

void appContext::show(ulmix::ui::ControlPtr screen) {
  setView_(std::move(screen));
}

std::unique_ptr<appContext> newAppContext(Context& ctx, appContext::ViewSetter setView) {
  for (const zolp2021::StripAnimation& strip : zolp2021::StripAnimations()) {
    zolp2021::newAnimatedTexture(ctx, std::string(strip.TextureName), std::string(strip.Path),
                                 strip.Render);
  }
  auto app = std::make_unique<appContext>(std::move(setView));
  app->Sounds = soundBoard(ctx.Renderer().Audio());
  // These names have to match the TextureName of the strips registered above, as the map holds
  // names and not textures.
  app->MonsterTextureNames = {
      {zolp2021::MonsterType::StraightWalking, "straight-walking-monster"},
      {zolp2021::MonsterType::RandomWalking, "random-walking-monster"},
      {zolp2021::MonsterType::Chasing, "chasing-monster"},
  };
  return app;
}

}  // namespace app
