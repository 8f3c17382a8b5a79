#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "app/app_context.h"
#include "game/settings.h"
#include "ulmix/clock.h"
#include "ulmix/error.h"
#include "ulmix/ui/control.h"

namespace app {

// The root of the game's control tree: one screen at a time (its Content), drawn over the
// palette's background. F3 switches the debug display on and off, M the sound, K the marks
// on the monsters, - and + change the volume (all three kept in the settings), F1 and H show
// the help (the first game of the very first start shows it by itself), F11 and Alt+Enter
// switch between the window and fullscreen, and every move of the window (not of the
// fullscreen) is recorded in the settings, which start-up stores when the game ends. A
// speaker mark in the corner shows the volume for a second after a change, and stays while
// the sound is off.
class Application final : public ulmix::ui::Proxy {
 public:
  // The scores default to a table kept in memory only; the speaker mark is timed by
  // `clock`.
  explicit Application(game::Settings& settings, ScoreBook scores = {},
                       const ulmix::Clock& clock = ulmix::SystemClock())
      : settings_(settings), scores_(std::move(scores)), clock_(clock) {}
  ~Application() override;

  // Registers the fonts, the texture list, the hidden frame-rate counter and help, and the
  // animation strips and signs, keeps the sound effects, sets the sound's volume and mutes
  // it if the settings say so, then shows the main menu. A font or the texture list that
  // cannot be loaded is returned as the error, and no screen is shown.
  ulmix::Status Init(ulmix::ui::Context& ctx) override;
  // The current screen's answer.
  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;
  // Clears the window and renders the current screen; or, where the window still shows
  // the last frame and that frame was this screen's alone (no overlay over it then or now,
  // and no speaker mark gone since), lets a screen that can draw over it do so. The
  // speaker mark comes last.
  void Render(ulmix::ui::Context& ctx) override;

  // The run is over (the window closed, a quit signal): a game still on show ends as one
  // left with Escape.
  void EndRun();

  // Null until Init has run.
  app::AppContext* AppContext() const { return context_.get(); }

 private:
  // The keys that act on every screen; false for any other event.
  bool HandleGlobalKey(ulmix::ui::Context& ctx, const ulmix::ui::KeyDownEvent& key);
  void ToggleDebug(ulmix::ui::Context& ctx);
  void ToggleFullscreen(ulmix::ui::Context& ctx);
  void ToggleSound(ulmix::ui::Context& ctx);
  void ToggleMarkers();
  void ShowHelp(ulmix::ui::Context& ctx);
  // The first game of the very first start shows the help.
  void ShowHelpOnce(ulmix::ui::Context& ctx);
  void ChangeVolume(ulmix::ui::Context& ctx, std::int64_t steps);
  std::int64_t Volume() const;
  // Whether the speaker mark shows now: for a second after the sound changed, and while
  // it is off.
  bool SpeakerShown(ulmix::ui::Context& ctx) const;

  game::Settings& settings_;
  // Handed to the application context once Init has made it.
  ScoreBook scores_;
  // Times the speaker mark.
  const ulmix::Clock& clock_;
  std::unique_ptr<app::AppContext> context_;
  // What the last frame showed: the screen, and whether an overlay was drawn over it.
  std::weak_ptr<ulmix::ui::Control> lastScreen_;
  bool overlaidLast_ = false;
  bool speakerLast_ = false;
  // When the sound's volume or switch last changed.
  std::optional<ulmix::Clock::TimePoint> soundChanged_;
};

// The name the frame-rate counter is registered under on the overlay stack.
inline constexpr std::string_view kFpsOverlayName = "fps";

}  // namespace app
