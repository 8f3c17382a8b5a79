#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "app/app_context.h"
#include "game/settings.h"
#include "ulmix/error.h"
#include "ulmix/ui/control.h"

namespace app {

// The root of the game's control tree: one screen at a time (its Content), drawn over the
// palette's background. F3 switches the debug display on and off, M the sound (kept in the
// settings), F11 and Alt+Enter switch between the window and fullscreen, and every move of the
// window (not of the fullscreen) is recorded in the settings, which start-up stores when the game
// ends.
class Application final : public ulmix::ui::Proxy {
 public:
  // The scores default to a table kept in memory only.
  explicit Application(game::Settings& settings, ScoreBook scores = {})
      : settings_(settings), scores_(std::move(scores)) {}
  ~Application() override;

  // Registers the fonts, the texture list, the hidden frame-rate counter and the
  // animation strips, keeps the sound effects, mutes the sound if the settings say so,
  // then shows the main menu. A font or the texture list that cannot
  // be loaded is returned as the error, and no screen is shown.
  ulmix::Status Init(ulmix::ui::Context& ctx) override;
  // The current screen's answer.
  bool Handle(ulmix::ui::Context& ctx, const ulmix::ui::Event& event) override;
  // Clears the window and renders the current screen; or, where the window still shows
  // the last frame and that frame was this screen's alone (no overlay over it then or now),
  // lets a screen that can draw over it do so.
  void Render(ulmix::ui::Context& ctx) override;

  // Null until Init has run.
  app::AppContext* AppContext() const { return context_.get(); }

 private:
  void ToggleDebug(ulmix::ui::Context& ctx);
  void ToggleFullscreen(ulmix::ui::Context& ctx);
  void ToggleSound(ulmix::ui::Context& ctx);

  game::Settings& settings_;
  // Handed to the application context once Init has made it.
  ScoreBook scores_;
  std::unique_ptr<app::AppContext> context_;
  // What the last frame showed: the screen, and whether an overlay was drawn over it.
  std::weak_ptr<ulmix::ui::Control> lastScreen_;
  bool overlaidLast_ = false;
};

// The name the frame-rate counter is registered under on the overlay stack.
inline constexpr std::string_view kFpsOverlayName = "fps";

}  // namespace app
