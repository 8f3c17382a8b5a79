#include "cmd/zolp2021/app_context.h"

#include <string_view>
#include <utility>

#include "cmd/zolp2021/credits.h"
#include "cmd/zolp2021/info.h"
#include "cmd/zolp2021/level_controller.h"
#include "cmd/zolp2021/main_menu.h"
#include "ulmix/log.h"
#include "zolp2021/animation_strips.h"
#include "zolp2021/level.h"
#include "zolp2021/strip_cache.h"

namespace app {
namespace {

using ulmix::ui::Context;

// Loads (or renders) the strip registered as `name` and registers it under that name.
void createStripTexture(Context& ctx, std::string_view name) {
  for (const zolp2021::StripAnimation& strip : zolp2021::StripAnimations()) {
    if (strip.TextureName != name) continue;
    zolp2021::newAnimatedTexture(ctx, std::string(name), std::string(strip.Path), strip.Render);
    return;
  }
  ulmix::Fatal("no animation strip named '" + std::string(name) + "'");
}

zolp2021::Level newLevel(std::int64_t difficulty) {
  zolp2021::Level level = zolp2021::NewLevel();
  level.Randomize(difficulty, StarsPerLevel);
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
  auto app = std::make_unique<appContext>(std::move(setView));
  createStripTexture(ctx, "star");
  createStripTexture(ctx, "heart");
  app->MonsterTextureNames = {
      {zolp2021::MonsterTypeStraightWalking, "straight-walking-monster"},
      {zolp2021::MonsterTypeRandomWalking, "random-walking-monster"},
      {zolp2021::MonsterTypeChasing, "chasing-monster"},
  };
  for (const auto& [type, name] : app->MonsterTextureNames) createStripTexture(ctx, name);
  return app;
}

}  // namespace app
