#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/app_context.h"
#include "app/level_view.h"
#include "game/animations.h"
#include "game/level.h"
#include "game/monster_schedule.h"
#include "game/sound_effects.h"
#include "ulmix/clock.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"

namespace app {

// The level screen: plays a level in real time and draws it through its LevelView. Key presses step
// the gnome; the monsters move on their schedule, whose clocks advance whenever an event is
// handled, and while the level is played every event asks for another refresh, so they keep moving
// without input. Escape returns to the main menu at any time; Enter after the last star
// plays the next level on this same screen. P, or the window losing the focus, pauses a
// level in play; only P resumes it. Steps, stars, hearts, lost lives and the level's end
// sound through the application's sound board.
class LevelController : public ulmix::ui::ControlBase {
  // Every clock of the level reads this one, which stands still while the game is paused.
  // Declared first: the clock sets below keep a reference to it.
  ulmix::PausableClock clock_;

 public:
  // A level screen playing `level`. The clocks read `clock`; tests pass one they drive.
  LevelController(AppContext& application, ulmix::ui::Context& ctx, game::Level level,
                  const ulmix::Clock& clock = ulmix::SystemClock());

  // Never reports the event as handled.
  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;
  // Through the screen's LevelView, once the sprites on the field have their clocks.
  void Render(ulmix::ui::Context& ctx) override;
  // Where the field's picture and the last frame allow it: the gnome, the monsters, the
  // panel and the sprites that changed, over the field put back where they stood.
  bool RenderOverLastFrame(ulmix::ui::Context& ctx) override;

  // Starts a clock for every star, heart and monster on the field that has none: a sprite's
  // clock starts when it is first shown, at a random frame. Render calls it; a test drawing
  // the level through a view of its own calls it first.
  void StartSpriteClocks();

  // Neither lost nor won yet. Keys step and clocks run unless the game is paused.
  bool IsPlaying() const;
  // Stopped by P or a lost focus: every clock stands still and steps are ignored.
  bool IsPaused() const { return clock_.Paused(); }
  // All stars collected; a lost game counts as lost even then.
  bool IsComplete() const;

  AppContext& App;
  game::Level Level;
  // The sprite clocks by texture name: "star", "heart" and one per monster kind.
  std::unordered_map<std::string, game::Animations> Animations;
  // When the monsters rest, set off, catch the gnome and arrive.
  game::MonsterSchedule Schedule;
  // Once the game is lost: the place of its final score among the best, none when it is
  // not among them.
  std::optional<std::size_t> FinalPlace;

 private:
  // Starts afresh on `level` with new clocks.
  void Play(game::Level level);
  // P pauses a level in play and resumes it; a lost focus only pauses it.
  void SwitchPause(const ulmix::ui::Event& event);
  // Steps the gnome for a W, A, S or D and gives the step's sound.
  std::optional<game::SoundEffect> Step(ulmix::ui::Key key);
  // Every clock of the level from its start: the sprites' and the monsters'.
  void StartClocks();

  // Draws what this screen shows of the level.
  LevelView view_;
};

}  // namespace app
