/*
 * Switches between the game's screens. Each of the public Show methods and Play builds a new
 * control and passes it to Show, which hands it to the setter given at construction. The full
 * constructor registers textures and effects first, so that a screen made later finds them by
 * name. Only the game is remembered after it has been shown, for EndRun to reach.
 */
#include "app/app_context.h"

#include <utility>

#include "app/center.h"
#include "app/credits.h"
#include "app/info.h"
#include "app/level_controller.h"
#include "app/main_menu.h"
#include "game/animation_strips.h"
#include "game/cube_texture.h"
#include "game/level.h"
#include "game/signs.h"
#include "game/strip_cache.h"
#include "ulmix/ui/renderer.h"

namespace app {

using ulmix::ui::Context;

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
  for (const game::Sign& sign : game::GameSigns()) {
    game::RegisterTexture(ctx.Textures(), sign.Name, sign.Image);
  }
  // The help's pictures show the field's tiles before any level has made them.
  game::PaintCubeTexture(ctx.Textures(), kTileColour);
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
  auto controller = std::make_shared<LevelController>(*this, ctx, game::FirstLevel(Random));
  // Taken before the move below empties `controller`. Being weak, it expires with the game once
  // another screen has replaced it, and EndRun then does nothing.
  game_ = controller;
  Show(std::move(controller));
  // Runs after Show, so the callback finds the game already in place. The test is needed because
  // calling an empty std::function throws.
  if (OnNewGame) OnNewGame(ctx);
}

void AppContext::EndRun() {
  if (std::shared_ptr<LevelController> game = game_.lock()) game->EndGame();
}

void AppContext::Show(ulmix::ui::ControlPtr screen) {
  setView_(std::move(screen));
}

}  // namespace app
