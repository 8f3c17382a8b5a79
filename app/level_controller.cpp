#include "app/level_controller.h"

#include <chrono>
#include <optional>

#include "app/level_sounds.h"
#include "app/level_view.h"
#include "game/direction.h"
#include "ulmix/log.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/pad_direction.h"

namespace app {
namespace {

using namespace std::chrono_literals;

// The field's colour, the palette's primary.
constexpr const char* kTileColour = "#FF9849";

// The step keys lie like the arrows: a gamepad's up is W, its left A, down S, right D.
constexpr ulmix::ui::DirectionKeys kStepKeys{ulmix::ui::Key::W, ulmix::ui::Key::A,
                                             ulmix::ui::Key::S, ulmix::ui::Key::D};

// A sprite's clock starts at a random frame, drawn from `random`.
game::Animations SpriteClocks(std::chrono::milliseconds interval, game::RandomSource& random,
                              const ulmix::Clock& clock) {
  return {interval, 20, true, &random, clock};
}

// The digits of the debug display, from the font "small". The font is registered at
// start-up, so a failure is a broken installation and ends the program.
game::BitmapFont DigitsFont(ulmix::ui::Context& ctx) {
  ulmix::ui::Font* small = ctx.Fonts().Font("small");
  if (small == nullptr) ulmix::Fatal("no font with name 'small'");
  auto font = game::BitmapFont::Create(ctx.Renderer(), *small, U"0123456789");
  if (!font) ulmix::Fatal(font.error().Message);
  return std::move(*font);
}

}  // namespace

LevelController::LevelController(AppContext& application, ulmix::ui::Context& ctx,
                                 game::Level level, const ulmix::Clock& clock)
    : clock_(clock),
      App(application),
      Level(std::move(level)),
      Cubes(game::PaintCubeTexture(ctx.Textures(), kTileColour)),
      Schedule(clock_),
      SmallFont(DigitsFont(ctx)) {
  StartClocks();
}

void LevelController::Play(game::Level level) {
  Level = std::move(level);
  // The last frame showed another level.
  DrawnOverField.reset();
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

bool LevelController::Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) {
  const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event);
  // The menu replaces this screen, but the application keeps it alive until this
  // handling is over; what follows then acts on a level nobody sees.
  if (key != nullptr && key->Key == ulmix::ui::Key::Escape) App.ShowMainMenu(ctx);
  if (Level.GameOver) return false;
  if (IsComplete()) {
    if (key != nullptr && key->Key == ulmix::ui::Key::Enter)
      Play(game::NextLevel(Level, App.Random));
    return false;
  }
  SwitchPause(event);
  // Resumed, this very handling runs the clocks again, from where they stopped.
  if (IsPaused()) return false;
  const LevelTally start = LevelTally::Of(Level);
  std::optional<game::SoundEffect> stepped;
  if (key != nullptr) stepped = Step(ulmix::ui::KeyIn(*key, kStepKeys));
  for (auto& [name, clocks] : Animations) clocks.Update();
  const game::MonsterMoves moves = Schedule.Run(Level, App.Random);
  // The step or the catch that took the last life: this handling is the game's last.
  if (Level.GameOver) FinalPlace = App.Scores.Enter(Level.Score, Level.Difficulty);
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

void LevelController::SwitchPause(const ulmix::ui::Event& event) {
  const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event);
  // A held P pauses or resumes once, not at the key's repeat rate.
  if (key != nullptr && key->Key == ulmix::ui::Key::P && !key->Repeat) {
    if (IsPaused()) {
      clock_.Resume();
    } else {
      clock_.Pause();
    }
  } else if (std::holds_alternative<ulmix::ui::DisplayFocusLostEvent>(event)) {
    clock_.Pause();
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
  return StepSound(before, LevelTally::Of(Level), moved);
}

void LevelController::Render(ulmix::ui::Context& ctx) {
  RenderLevelView(ctx, *this);
}

bool LevelController::RenderOverLastFrame(ulmix::ui::Context& ctx) {
  return RenderLevelViewOverLastFrame(ctx, *this);
}

}  // namespace app
