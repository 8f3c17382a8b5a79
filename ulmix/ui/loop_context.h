#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ulmix/ui/context.h"
#include "ulmix/ui/control.h"
#include "ulmix/ui/events.h"
#include "ulmix/ui/quit_signal.h"

namespace ulmix::ui {

class Fonts;
class Overlays;
class Renderer;
struct Style;
class Textures;
class Tooltip;

// The one Context of a run, built by the main loop and living exactly as long as the run.
// It is also where the renderer delivers events: it keeps the last mouse position and key
// modifiers, turns a close request into the quit signal, and hands every other event to
// the overlay stack.
class LoopContext final : public Context, public EventTarget {
 public:
  // A context for one run over `root`, with empty registries bound to `renderer` and the
  // overlay stack holding the hidden tooltip and debug overlay, in that order.
  LoopContext(ui::Renderer& renderer, ui::Style& style, ControlPtr root);
  // Releases everything the font registry holds, then everything the texture registry
  // holds, before the controls go. The renderer, the style and the controls are not the
  // context's.
  ~LoopContext() override;

  void Animate() override;
  ui::Fonts& Fonts() override { return *fonts_; }
  bool HasQuit() const override { return quit_.IsRaised(); }
  KeyModifier KeyModifiers() const override { return modifiers_; }
  geom::PointF32 MousePosition() const override { return mouse_; }
  ui::Overlays& Overlays() override { return *overlays_; }
  void Quit() override;
  ui::Renderer& Renderer() override { return renderer_; }
  ui::Resources& Resources() override;
  void ShowTooltip(const std::string& text) override;
  ui::Style& Style() override { return style_; }
  ui::Textures& Textures() override { return *textures_; }

  void Handle(const Event& event) override;

  // Whether the window was resized since the last refresh was handled: the loop draws
  // every pass meanwhile, events or not. Loop thread only.
  bool Resizing() const { return resizing_; }

  // What the loop shares with the refresh ticker thread.
  std::atomic<bool>& AnimateFlag() { return animate_; }
  const ui::QuitSignal& QuitSignal() const { return quit_; }
  // The overlay whose text is the tooltip of the current frame.
  ui::Tooltip& Tooltip() { return *tooltip_; }

 private:
  std::atomic<bool> animate_{false};
  bool resizing_ = false;
  ui::QuitSignal quit_;
  ui::Renderer& renderer_;
  KeyModifier modifiers_ = KeyModifier::None;
  geom::PointF32 mouse_{0, 0};
  std::shared_ptr<ui::Tooltip> tooltip_;
  std::shared_ptr<ui::Overlays> overlays_;
  std::unique_ptr<ui::Fonts> fonts_;
  std::unique_ptr<ui::Textures> textures_;
  ui::Style& style_;
};

}  // namespace ulmix::ui
