#include "app/app_context.h"

#include <utility>

#include "app/credits.h"
#include "app/info.h"
#include "app/level_controller.h"
#include "app/main_menu.h"
#include "game/animation_strips.h"
#include "game/level.h"
#include "game/strip_cache.h"
#include "ulmix/ui/renderer.h"

namespace app {
namespace {

using ulmix::ui::Context;

game::Level NewLevel(std::int64_t difficulty) {
  game::Level level = game::NewLevel();
  level.Randomize(difficulty, kStarsPerLevel);
  return level;
}

}  // namespace

AppContext::AppContext(ViewSetter setView) : setView_(std::move(setView)) {}

void AppContext::ShowMainMenu(Context& ctx) {
  Show(NewMainMenu(*this, ctx));
}

void AppContext::ShowInfo(Context& ctx) {
  Show(NewInfo(*this, ctx));
}

void AppContext::ShowCredits(Context& ctx) {
  Show(NewCredits(*this, ctx));
}

void AppContext::Play(Context& ctx) {
  Show(NewLevelControl(*this, ctx, NewLevel(0)));
}

void AppContext::PlayNext(Context&, LevelController& controller) {
  const game::Level& current = controller.Level;
  game::Level next = NewLevel(current.Difficulty + 1);
  next.Score = current.Score;
  next.Lives = current.Lives;
  controller.Play(std::move(next));
}

void AppContext::Show(ulmix::ui::ControlPtr screen) {
  setView_(std::move(screen));
}

std::unique_ptr<AppContext> NewAppContext(Context& ctx, AppContext::ViewSetter setView) {
  for (const game::StripAnimation& strip : game::StripAnimations()) {
    game::NewAnimatedTexture(ctx, std::string(strip.TextureName), std::string(strip.Path),
                             strip.Render);
  }
  auto app = std::make_unique<AppContext>(std::move(setView));
  app->Sounds = SoundBoard(ctx.Renderer().Audio());
  app->MonsterTextureNames = {
      {game::MonsterType::StraightWalking, "straight-walking-monster"},
      {game::MonsterType::RandomWalking, "random-walking-monster"},
      {game::MonsterType::Chasing, "chasing-monster"},
  };
  return app;
}

}  // namespace app
