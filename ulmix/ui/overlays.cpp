/*
 * Layers named controls over a root control and routes layout, events and drawing through them.
 * The map owns the controls, order_ keeps the stacking and visible_ the state; VisibleInOrder
 * joins the three for Handle and Render. Visibility changes go through SetVisibility, which tells
 * the overlay first and the listeners after it.
 */
#include "ulmix/ui/overlays.h"

#include <utility>

namespace ulmix::ui {

Overlays::Overlays(ControlPtr content) : Proxy(std::move(content)) {}

void Overlays::AddOnTop(const std::string& name, ControlPtr overlay, OverlayStart start) {
  order_.push_back(name);
  overlays_[name] = std::move(overlay);
  // Must be false before SetVisibility runs, or showing a name that was already visible would
  // count as no change and skip the Shown call.
  visible_[name] = false;
  if (start == OverlayStart::Shown) {
    SetVisibility(name, true);
  }
}

void Overlays::SetVisibility(const std::string& name, bool visible) {
  // An unknown name is inserted here as false, so hiding it returns early while showing it counts
  // as a change.
  bool& current = visible_[name];
  if (current == visible) {
    return;
  }
  // Stored before the calls below, so a handler that asks IsVisible gets the new value.
  current = visible;
  if (auto found = overlays_.find(name); found != overlays_.end()) {
    if (visible) {
      found->second->Shown();
    } else {
      found->second->Hidden();
    }
  }
  visibilityChanged_.Notify(OverlayVisibilityChangedEvent{name, visible});
  (visible ? overlayShown_ : overlayHidden_).Notify(name);
}

bool Overlays::IsVisible(const std::string& name) const {
  auto found = visible_.find(name);
  return found != visible_.end() && found->second;
}

void Overlays::Arrange(Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
                       Control* parent) {
  Proxy::Arrange(ctx, bounds, offset, parent);
  for (auto& [name, overlay] : overlays_) {
    overlay->Arrange(ctx, bounds, offset, parent);
  }
}

bool Overlays::Handle(Context& ctx, const Event& event) {
  bool handled = false;
  // The snapshot holds every overlay it names: one replaced or added by a handler is seen
  // from the next event on, and one that replaces itself lives until its Handle returns.
  for (const ControlPtr& overlay : VisibleInOrder()) {
    // Handle stands left of the ||, as the other order would skip the remaining overlays once one
    // had handled the event.
    handled = overlay->Handle(ctx, event) || handled;
  }
  return handled || Proxy::Handle(ctx, event);
}

void Overlays::Render(Context& ctx) {
  Proxy::Render(ctx);
  for (const ControlPtr& overlay : VisibleInOrder()) {
    overlay->Render(ctx);
  }
}

std::vector<ControlPtr> Overlays::VisibleInOrder() const {
  std::vector<ControlPtr> visible;
  for (const std::string& name : order_) {
    if (!IsVisible(name)) {
      continue;
    }
    if (auto found = overlays_.find(name); found != overlays_.end()) {
      visible.push_back(found->second);
    }
  }
  return visible;
}

}  // namespace ulmix::ui
