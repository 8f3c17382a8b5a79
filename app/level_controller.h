#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/app_context.h"
#include "app/level_effects.h"
#include "app/level_sounds.h"
#include "app/level_view.h"
#include "game/animations.h"
#include "game/level.h"
#include "game/monster_schedule.h"
#include "game/sound_effects.h"
#include "ulmix/clock.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"

namespace app {

// The level screen: plays a level in real time and draws it. Key presses step the gnome;
// the monsters move on their schedule, whose clocks advance whenever an event is handled,
// and while the level is played every event asks for another refresh, so they keep moving
// without input. Escape returns to the main menu at any time, ending the game as lost;
// Enter after the last star plays the next level on this same screen, and Enter after a
// lost game starts a new one. P, or the window losing the focus, pauses a level in play;
// only P resumes it. The help over it holds it still while it shows. Steps, stars, hearts,
// lost lives and the level's end sound through the application's sound board, and a
// refused step, points gained and a life lost show for a moment (Effects).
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

  // Neither lost nor won yet. Keys step and clocks run unless the game is paused or held.
  bool IsPlaying() const;
  // Stopped by P or a lost focus, under the veil "PAUSED": every clock stands still and
  // steps are ignored.
  bool IsPaused() const { return paused_; }
  // Stopped as a paused game is, by the help shown over it, without a veil of its own.
  bool IsHeld() const { return held_; }
  // All stars collected; a lost game counts as lost even then.
  bool IsComplete() const;
  // The time of the level's clocks.
  Moment Now() const { return clock_.Now(); }

  // A game that ends now, lost or left: its score enters the best scores, once. A game in
  // which the gnome never stepped is no game and enters nothing.
  void EndGame();

  AppContext& App;
  game::Level Level;
  // The sprite clocks by texture name: "star", "heart" and one per monster kind.
  std::unordered_map<std::string, game::Animations> Animations;
  // When the monsters rest, set off, catch the gnome and arrive.
  game::MonsterSchedule Schedule;
  // Once the game is lost: the place of its final score among the best, none when it is
  // not among them.
  std::optional<std::size_t> FinalPlace;
  // What shows for a moment: the refused step, the points gained, the life lost.
  LevelEffects Effects;

 private:
  // Starts afresh on `level` with new clocks.
  void Play(game::Level level);
  // P pauses a level in play and resumes it; a lost focus only pauses it. The help shown
  // holds it, and hidden lets it go on.
  void SwitchPause(ulmix::ui::Context& ctx, const ulmix::ui::Event& event);
  // Steps the gnome for a W, A, S or D, remembers what shows of it and gives its sound.
  std::optional<game::SoundEffect> Step(ulmix::ui::Key key);
  // Remembers the points a step gained on the tile it landed on.
  void ShowGains(const LevelTally& before);
  // Every clock of the level from its start: the sprites' and the monsters'.
  void StartClocks();

  // Draws what this screen shows of the level.
  LevelView view_;

  bool paused_ = false;
  bool held_ = false;
  // Whether the gnome has stepped in this game, on any of its levels.
  bool stepped_ = false;
  // Whether EndGame has entered the score.
  bool ended_ = false;
};

}  // namespace app
