#include "app/level_controller.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "app/help.h"
#include "app/level_view.h"
#include "game/direction.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/pad_direction.h"

namespace app {
namespace {

using namespace std::chrono_literals;

// The step keys lie like the arrows: a gamepad's up is W, its left A, down S, right D.
constexpr ulmix::ui::DirectionKeys kStepKeys{ulmix::ui::Key::W, ulmix::ui::Key::A,
                                             ulmix::ui::Key::S, ulmix::ui::Key::D};

// A sprite's clock starts at a random frame, drawn from `random`.
game::Animations SpriteClocks(std::chrono::milliseconds interval, game::RandomSource& random,
                              const ulmix::Clock& clock) {
  return {interval, 20, game::Loop::Forever, &random, clock};
}

}  // namespace

LevelController::LevelController(AppContext& application, ulmix::ui::Context& ctx,
                                 game::Level level, const ulmix::Clock& clock)
    : clock_(clock), App(application), Level(std::move(level)), Schedule(clock_), view_(ctx) {
  StartClocks();
}

void LevelController::Play(game::Level level) {
  Level = std::move(level);
  Effects = {};
  StartClocks();
}

void LevelController::StartClocks() {
  Animations.clear();
  Animations.emplace("star", SpriteClocks(50ms, App.Random, clock_));
  Animations.emplace("heart", SpriteClocks(80ms, App.Random, clock_));
  Schedule.Start(Level);
  for (const auto& [type, name] : App.MonsterTextureNames) {
    Animations.insert_or_assign(name, SpriteClocks(80ms, App.Random, clock_));
  }
}

bool LevelController::IsComplete() const {
  return Level.StarsCollected == Level.Stars;
}

bool LevelController::IsPlaying() const {
  return !Level.GameOver && !IsComplete();
}

void LevelController::EndGame() {
  if (ended_ || !stepped_) return;
  ended_ = true;
  FinalPlace = App.Scores.Enter(Level.Score, Level.Difficulty);
}

bool LevelController::Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) {
  const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event);
  // The menu replaces this screen, but the application keeps it alive until this
  // handling is over; what follows then acts on a level nobody sees.
  if (key != nullptr && key->Key == ulmix::ui::Key::Escape) {
    EndGame();
    App.ShowMainMenu(ctx);
  }
  const bool enter = key != nullptr && key->Key == ulmix::ui::Key::Enter;
  if (Level.GameOver) {
    if (enter) App.Play(ctx);
    return false;
  }
  if (IsComplete()) {
    if (enter) Play(game::NextLevel(Level, App.Random));
    return false;
  }
  SwitchPause(ctx, event);
  // Resumed, this very handling runs the clocks again, from where they stopped.
  if (clock_.Paused()) return false;
  const LevelTally start = LevelTally::Of(Level);
  std::optional<game::SoundEffect> stepped;
  if (key != nullptr) stepped = Step(ulmix::ui::KeyIn(*key, kStepKeys));
  for (auto& [name, clocks] : Animations) clocks.Update();
  const game::MonsterMoves moves = Schedule.Run(Level, App.Random);
  if (!moves.Caught.empty()) Effects.LifeLost = Now();
  Effects.Prune(Now());
  // The step or the catch that took the last life: this handling is the game's last.
  if (Level.GameOver) EndGame();
  // The end of the level drowns whatever else happened on the way to it.
  if (auto ended = EndSound(start, LevelTally::Of(Level))) {
    App.Sounds.Play(*ended);
  } else {
    for (const auto& sound : {stepped, CaughtSound(moves)}) {
      if (sound) App.Sounds.Play(*sound);
    }
  }
  ctx.Animate();
  return false;
}

void LevelController::SwitchPause(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) {
  const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event);
  // A held P pauses or resumes once, not at the key's repeat rate.
  if (key != nullptr && key->Key == ulmix::ui::Key::P && !key->Repeat) {
    paused_ = !paused_;
  } else if (std::holds_alternative<ulmix::ui::DisplayFocusLostEvent>(event)) {
    paused_ = true;
  }
  held_ = ctx.Overlays().IsVisible(std::string(kHelpOverlayName));
  if (paused_ || held_) {
    clock_.Pause();
  } else {
    clock_.Resume();
  }
}

std::optional<game::SoundEffect> LevelController::Step(ulmix::ui::Key key) {
  std::optional<game::Direction> direction;
  switch (key) {
    case ulmix::ui::Key::W:
      direction = game::kDirectionUpLeft;
      break;
    case ulmix::ui::Key::A:
      direction = game::kDirectionDownLeft;
      break;
    case ulmix::ui::Key::S:
      direction = game::kDirectionDownRight;
      break;
    case ulmix::ui::Key::D:
      direction = game::kDirectionUpRight;
      break;
    default:
      return std::nullopt;
  }
  const LevelTally before = LevelTally::Of(Level);
  const bool moved = Level.MovePlayer(*direction);
  if (moved) {
    stepped_ = true;
    ShowGains(before);
  } else {
    Effects.Refused = Refusal{*direction, Now()};
  }
  return StepSound(before, LevelTally::Of(Level), moved);
}

void LevelController::StartSpriteClocks() {
  const auto start = [this](const std::string& clocks, geom::Point p) {
    if (auto set = Animations.find(clocks); set != Animations.end()) set->second.Frame(p);
  };
  // In the order a frame first shows them: row by row from the top, a tile's star before
  // its heart, then the monsters.
  for (std::int64_t y = Level.Bounds.Min.Y; y < Level.Bounds.Max.Y; ++y) {
    for (std::int64_t x = Level.Bounds.Min.X; x < Level.Bounds.Max.X; ++x) {
      const game::Tile* tile = Level.Tiles.Find({x, y});
      if (tile == nullptr) continue;
      if (tile->Star) start("star", {x, y});
      if (tile->Heart) start("heart", {x, y});
    }
  }
  for (const auto& [p, monster] : Level.Monsters) {
    auto name = App.MonsterTextureNames.find(monster->Type());
    if (Level.Tiles.Contains(p) && name != App.MonsterTextureNames.end()) start(name->second, p);
  }
}

void LevelController::ShowGains(const LevelTally& before) {
  const LevelTally after = LevelTally::Of(Level);
  if (after.StarsCollected > before.StarsCollected) {
    Effects.Gains.push_back({Level.Player, game::kStarScore, Now()});
  }
  // A heart gives a life back; walking into a monster takes one.
  if (after.Lives > before.Lives) {
    Effects.Gains.push_back({Level.Player, game::kHeartScore, Now()});
  } else if (after.Lives < before.Lives) {
    Effects.LifeLost = Now();
  }
}

void LevelController::Render(ulmix::ui::Context& ctx) {
  StartSpriteClocks();
  view_.Render(ctx, *this);
}

bool LevelController::RenderOverLastFrame(ulmix::ui::Context& ctx) {
  StartSpriteClocks();
  return view_.RenderOverLastFrame(ctx, *this);
}

}  // namespace app
