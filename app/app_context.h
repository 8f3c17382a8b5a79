#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/score_book.h"
#include "app/sound_board.h"
#include "game/monster.h"
#include "game/random.h"
#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"

namespace app {

class LevelController;

// The screen switching every screen receives: each Show... builds a fresh screen and puts
// it in place of the current one at once. The outgoing screen gets no notification; the
// application keeps it alive until the event that replaced it has been handled, so a
// screen may replace itself from inside its own Handle.
//
// Owned by the application control, which outlives every screen it shows; screens hold it
// by reference.
class AppContext {
 public:
  // Puts a control in place of the application's current screen.
  using ViewSetter = std::function<void(ulmix::ui::ControlPtr)>;

  // Bare: no strips registered, no monster texture names and no sound.
  explicit AppContext(ViewSetter setView);
  // The application context for `setView`, with the five animation strips registered in
  // the context's texture registry ("star", "heart" and one per monster kind), the signs
  // (game::GameSigns) and the field's cube and hole, MonsterTextureNames filled and the
  // sound effects kept in the renderer's audio output.
  AppContext(ulmix::ui::Context& ctx, ViewSetter setView);

  // The debug display: toggled by F3 together with the debug overlay and the frame-rate
  // counter; the level view draws extra information while it is on.
  bool Debug = false;
  // Marks on the monsters that tell their kinds apart without colour, in the level and in
  // the info screen's legend.
  bool Markers = false;
  // Called when a new game has been put on show; the application shows the help there the
  // very first time.
  std::function<void(ulmix::ui::Context&)> OnNewGame;
  // The game's sound effects; silent in a bare context.
  SoundBoard Sounds;
  // The texture name each monster kind's animation strip is registered under.
  std::map<game::MonsterType, std::string> MonsterTextureNames;
  // The best final scores; a game that is lost enters its score here.
  ScoreBook Scores;
  // The game's one random source, seeded at start: every level and every monster's choice
  // draws from it, and so do the sprites' start frames.
  game::RandomSource Random{game::kGameSeed};

  void ShowMainMenu(ulmix::ui::Context& ctx);
  void ShowInfo(ulmix::ui::Context& ctx);
  void ShowCredits(ulmix::ui::Context& ctx);
  // A new game: its first level in a new level controller.
  void Play(ulmix::ui::Context& ctx);
  // Ends the game still on show, if any, as one left with Escape: the run is over (the
  // window closed, a quit signal).
  void EndRun();

 private:
  void Show(ulmix::ui::ControlPtr screen);

  ViewSetter setView_;
  // The game of the last Play, while it is on show.
  std::weak_ptr<LevelController> game_;
};

// The field's colour, the palette's primary.
inline constexpr const char* kTileColour = "#FF9849";

}  // namespace app
