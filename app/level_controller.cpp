#include "app/level_controller.h"

#include <chrono>
#include <optional>
#include <vector>

#include "app/level_sounds.h"
#include "app/level_view.h"
#include "game/direction.h"
#include "game/random.h"
#include "ulmix/log.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/pad_direction.h"

namespace app {
namespace {

using namespace std::chrono_literals;

// The field's colour, the palette's primary.
constexpr const char* kTileColour = "#FF9849";

// A step takes 20 frames of 50 ms; from frame 15 the monster already catches a gnome
// standing on its destination.
constexpr int kStepFrames = 20;
constexpr int kCatchFrame = 15;
// A resting monster gets one chance per 500 ms; it may pile up at most this many.
constexpr int kRestPeriods = 100;
// Nine chances in ten to be asked for a step.
constexpr std::int64_t kChanceDraws = 10;

// The step keys lie like the arrows: a gamepad's up is W, its left A, down S, right D.
constexpr ulmix::ui::DirectionKeys kStepKeys{ulmix::ui::Key::W, ulmix::ui::Key::A,
                                             ulmix::ui::Key::S, ulmix::ui::Key::D};

game::Animations SpriteClocks(std::chrono::milliseconds interval, const ulmix::Clock& clock) {
  return {interval, 20, true, true, clock};
}

game::Animations RestingClocks(const ulmix::Clock& clock) {
  return {500ms, kRestPeriods, false, false, clock};
}

game::Animations MovingClocks(const ulmix::Clock& clock) {
  return {50ms, kStepFrames, false, false, clock};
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
      IdleMonsters(RestingClocks(clock_)),
      MovingMonsters(MovingClocks(clock_)),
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
  Animations.emplace("star", SpriteClocks(50ms, clock_));
  Animations.emplace("heart", SpriteClocks(80ms, clock_));
  IdleMonsters = RestingClocks(clock_);
  MovingMonsters = MovingClocks(clock_);
  for (const auto& [position, monster] : Level.Monsters) IdleMonsters.Frame(position);
  for (const auto& [type, name] : App.MonsterTextureNames) {
    Animations.insert_or_assign(name, SpriteClocks(80ms, clock_));
  }
}

bool LevelController::IsComplete() const {
  return Level.StarsCollected == Level.Stars;
}

bool LevelController::IsPlaying() const {
  return !Level.GameOver && !IsComplete();
}

bool LevelController::Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) {
  const auto* key = dynamic_cast<const ulmix::ui::KeyDownEvent*>(&event);
  // The menu replaces this screen, but the application keeps it alive until this
  // handling is over; what follows then acts on a level nobody sees.
  if (key != nullptr && key->Key == ulmix::ui::Key::Escape) App.ShowMainMenu(ctx);
  if (Level.GameOver) return false;
  if (IsComplete()) {
    if (key != nullptr && key->Key == ulmix::ui::Key::Enter) App.PlayNext(ctx, *this);
    return false;
  }
  SwitchPause(event);
  // Resumed, this very handling runs the clocks again, from where they stopped.
  if (IsPaused()) return false;
  const LevelTally start = LevelTally::Of(Level);
  std::optional<game::SoundEffect> stepped;
  if (key != nullptr) stepped = Step(ulmix::ui::KeyIn(*key, kStepKeys));
  AdvanceClocks();
  const LevelTally beforeMoves = LevelTally::Of(Level);
  FinishMoves();
  const std::optional<game::SoundEffect> caught = CaughtSound(beforeMoves, LevelTally::Of(Level));
  StartMoves();
  // The step or the catch that took the last life: this handling is the game's last.
  if (Level.GameOver) FinalPlace = App.Scores.Enter(Level.Score, Level.Difficulty);
  // The end of the level drowns whatever else happened on the way to it.
  if (auto ended = EndSound(start, LevelTally::Of(Level))) {
    App.Sounds.Play(*ended);
  } else {
    for (const auto& sound : {stepped, caught}) {
      if (sound) App.Sounds.Play(*sound);
    }
  }
  ctx.Animate();
  return false;
}

void LevelController::SwitchPause(const ulmix::ui::Event& event) {
  const auto* key = dynamic_cast<const ulmix::ui::KeyDownEvent*>(&event);
  // A held P pauses or resumes once, not at the key's repeat rate.
  if (key != nullptr && key->Key == ulmix::ui::Key::P && !key->Repeat) {
    if (IsPaused()) {
      clock_.Resume();
    } else {
      clock_.Pause();
    }
  } else if (dynamic_cast<const ulmix::ui::DisplayFocusLostEvent*>(&event) != nullptr) {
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

void LevelController::AdvanceClocks() {
  for (auto& [name, clocks] : Animations) clocks.Update();
  IdleMonsters.Update();
  MovingMonsters.Update();
}

void LevelController::FinishMoves() {
  std::vector<geom::Point> finished;
  for (const auto& [from, clock] : MovingMonsters.Values) {
    auto target = Level.MonsterTargets.find(from);
    // The gnome destroyed this monster on its old tile. Its clock goes at once, so that a
    // monster starting from that tile later gets a fresh one.
    if (target == Level.MonsterTargets.end()) {
      finished.push_back(from);
      continue;
    }
    if (clock.Frame < kCatchFrame) continue;
    const geom::Point to = target->second;
    if (to == Level.Player) {
      Level.DestroyMonster(from);
      Level.LoseLife();
      finished.push_back(from);
    } else if (clock.Frame >= kStepFrames) {
      Level.MoveMonster(from, to);
      IdleMonsters.Frame(to);
      finished.push_back(from);
    }
  }
  for (geom::Point from : finished) MovingMonsters.Values.erase(from);
}

void LevelController::StartMoves() {
  std::vector<geom::Point> started;
  // Each monster is done with before the next, so the first to reserve a tile keeps it and
  // CanMonsterMoveTo refuses it to the others.
  for (auto& [position, clock] : IdleMonsters.Values) {
    while (clock.Frame > 0) {
      const bool chance = game::RandomInt(kChanceDraws) != 0;
      auto monster = Level.Monsters.find(position);
      if (chance && monster != Level.Monsters.end()) {
        if (auto target = monster->second->FindTarget(Level, position)) {
          Level.MonsterTargets[position] = *target;
          MovingMonsters.Frame(position);
          started.push_back(position);
          break;
        }
      }
      --clock.Frame;
    }
  }
  for (geom::Point position : started) IdleMonsters.Values.erase(position);
}

void LevelController::Render(ulmix::ui::Context& ctx) {
  RenderLevelView(ctx, *this);
}

bool LevelController::RenderOverLastFrame(ulmix::ui::Context& ctx) {
  return RenderLevelViewOverLastFrame(ctx, *this);
}

}  // namespace app
