#include "app/app_context.h"

#include <utility>

#include "app/center.h"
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

game::Level GenerateLevel(std::int64_t difficulty, game::RandomSource& random) {
  game::Level level;
  level.Randomize(difficulty, kStarsPerLevel, random);
  return level;
}

}  // namespace

AppContext::AppContext(ViewSetter setView) : setView_(std::move(setView)) {}

AppContext::AppContext(Context& ctx, ViewSetter setView)
    : MonsterTextureNames{
          {game::MonsterType::StraightWalking, "straight-walking-monster"},
          {game::MonsterType::RandomWalking, "random-walking-monster"},
          {game::MonsterType::Chasing, "chasing-monster"},
      },
      setView_(std::move(setView)) {
  for (const game::StripAnimation& strip : game::StripAnimations()) {
    game::ObtainStrip(ctx, std::string(strip.TextureName), std::string(strip.Path), strip.Render);
  }
  Sounds = SoundBoard(ctx.Renderer().Audio());
}

void AppContext::ShowMainMenu(Context& ctx) {
  Show(std::make_shared<Center>(std::make_shared<MainMenu>(*this, ctx)));
}

void AppContext::ShowInfo(Context&) {
  Show(std::make_shared<Center>(std::make_shared<Info>(*this)));
}

void AppContext::ShowCredits(Context&) {
  Show(std::make_shared<Credits>(*this));
}

void AppContext::Play(Context& ctx) {
  Show(std::make_shared<LevelController>(*this, ctx, GenerateLevel(0, Random)));
}

void AppContext::PlayNext(Context&, LevelController& controller) {
  const game::Level& current = controller.Level;
  game::Level next = GenerateLevel(current.Difficulty + 1, Random);
  next.Score = current.Score;
  next.Lives = current.Lives;
  controller.Play(std::move(next));
}

void AppContext::Show(ulmix::ui::ControlPtr screen) {
  setView_(std::move(screen));
}

}  // namespace app
