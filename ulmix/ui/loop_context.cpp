/*
 * Holds the state of one run and routes events from the renderer to the overlay stack. Input state
 * is updated before an event is passed on, so a control handling it already reads the new
 * modifiers or mouse position from the context. Quitting and animating only set flags, which the
 * loop and the ticker thread read.
 */
#include "ulmix/ui/loop_context.h"

#include <utility>

#include "ulmix/ui/debug_overlay.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/textures.h"
#include "ulmix/ui/tooltip.h"

namespace ulmix::ui {

LoopContext::LoopContext(ui::Renderer& renderer, ui::Style& style, ControlPtr root)
    : renderer_(renderer),
      tooltip_(std::make_shared<ui::Tooltip>()),
      overlays_(std::make_shared<ui::Overlays>(root)),
      fonts_(std::make_unique<ui::Fonts>(renderer)),
      textures_(std::make_unique<ui::Textures>(renderer)),
      style_(style) {
  overlays_->AddOnTop(std::string(kTooltipOverlayName), tooltip_, OverlayStart::Hidden);
  // The root is moved only here, after the overlay stack has been given it in the initializer
  // list.
  overlays_->AddOnTop(std::string(kDebugOverlayName),
                      std::make_shared<DebugOverlay>(std::move(root)), OverlayStart::Hidden);
}

LoopContext::~LoopContext() {
  fonts_->Clear();
  textures_->Clear();
}

void LoopContext::Animate() {
  animate_.store(true);
}

void LoopContext::Quit() {
  quit_.Raise();
}

ui::Resources& LoopContext::Resources() {
  return renderer_.Resources();
}

void LoopContext::ShowTooltip(const std::string& text) {
  // Only the text is stored; the loop compares it with the previous text after the event pass and
  // then shows or hides the overlay.
  tooltip_->Text = text;
}

void LoopContext::Handle(const Event& event) {
  if (const auto* down = std::get_if<KeyDownEvent>(&event)) {
    modifiers_ = down->Modifiers;
  } else if (const auto* up = std::get_if<KeyUpEvent>(&event)) {
    modifiers_ = up->Modifiers;
  } else if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
    mouse_ = {move->X, move->Y};
  } else if (std::holds_alternative<DisplayCloseEvent>(event)) {
    quit_.Raise();
    // Returning here keeps the close request from the controls.
    return;
  } else if (std::holds_alternative<RefreshEvent>(event)) {
    resizing_ = false;
  } else if (std::holds_alternative<DisplayResizeEvent>(event)) {
    // The system may go on shaping a resized window after telling of it: frames keep
    // coming until the next refresh, drawing it at whatever size it ends up with.
    resizing_ = true;
    // Asks for the refresh that will clear resizing_ again.
    Animate();
  }
  overlays_->Handle(*this, event);
}

}  // namespace ulmix::ui
