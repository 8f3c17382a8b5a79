#include "app/app_context.h"

#include <utility>

#include "app/credits.h"
#include "app/info.h"
#include "app/level_controller.h"
#include "app/main_menu.h"
#include "ulmix/ui/renderer.h"
#include "game/animation_strips.h"
#include "game/level.h"
#include "game/strip_cache.h"

namespace app {
namespace {

using ulmix::ui::Context;

game::Level newLevel(std::int64_t difficulty) {
  game::Level level = game::NewLevel();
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
  const game::Level& current = controller.Level;
  game::Level next = newLevel(current.Difficulty + 1);
  next.Score = current.Score;
  next.Lives = current.Lives;
  controller.Play(std::move(next));
}

void appContext::show(ulmix::ui::ControlPtr screen) {
  setView_(std::move(screen));
}

std::unique_ptr<appContext> newAppContext(Context& ctx, appContext::ViewSetter setView) {
  for (const game::StripAnimation& strip : game::StripAnimations()) {
    game::newAnimatedTexture(ctx, std::string(strip.TextureName), std::string(strip.Path),
                                 strip.Render);
  }
  auto app = std::make_unique<appContext>(std::move(setView));
  app->Sounds = soundBoard(ctx.Renderer().Audio());
  app->MonsterTextureNames = {
      {game::MonsterType::StraightWalking, "straight-walking-monster"},
      {game::MonsterType::RandomWalking, "random-walking-monster"},
      {game::MonsterType::Chasing, "chasing-monster"},
  };
  return app;
}

}  // namespace app
