#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ulmix/handler_list.h"
#include "ulmix/ui/control.h"

namespace ulmix::ui {

// The names under which every run's stack holds the library's own two overlays.
inline constexpr std::string_view kTooltipOverlayName = "ui-default-tooltip";
inline constexpr std::string_view kDebugOverlayName = "ui-default-debug";

// What the stack's visibilityChanged list is notified with.
struct OverlayVisibilityChangedEvent {
  std::string Name;
  bool Visible = false;
};

// How an overlay starts out when it is added: hidden, or shown at once.
enum class OverlayStart { Hidden, Shown };

// The root control of a run, wrapped together with named controls drawn on top of it, each
// of which can be shown or hidden. Every overlay covers the whole window. Visible overlays
// see each event before the root control; one that handles it keeps it from the root.
class Overlays : public Proxy {
 public:
  explicit Overlays(ControlPtr content);

  // Puts `overlay` on top of the others under `name`, hidden; when it starts shown, it is
  // then shown (with the Shown call and the notifications that come with it). The control
  // is told with Shown and Hidden when it is shown and hidden.
  void AddOnTop(const std::string& name, ControlPtr overlay, OverlayStart start);

  // Changes the visibility of `name`; setting the value it already has does nothing. The
  // overlay is told, then visibilityChanged is notified with OverlayVisibilityChangedEvent,
  // then overlayShown or overlayHidden with the name. A name that was never added is
  // recorded and notified all the same; it has no effect on drawing and events.
  void SetVisibility(const std::string& name, bool visible);
  void Show(const std::string& name) { SetVisibility(name, true); }
  void Hide(const std::string& name) { SetVisibility(name, false); }
  void Toggle(const std::string& name) { SetVisibility(name, !IsVisible(name)); }
  // A name whose visibility was never set reads as hidden.
  bool IsVisible(const std::string& name) const;
  // Whether Render draws any overlay over the root control now.
  bool DrawsAnOverlay() const { return !VisibleInOrder().empty(); }

  // The root control and every overlay, visible or not, get exactly these arguments.
  void Arrange(Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
               Control* parent) override;
  // Every visible overlay in order sees the event (also after one has handled it); the root
  // control sees it only when none of them handled it.
  bool Handle(Context& ctx, const Event& event) override;
  // The root control, then the visible overlays from bottom to top.
  void Render(Context& ctx) override;

  // Called with the name of the overlay.
  HandlerList<const std::string&>& OverlayHidden() { return overlayHidden_; }
  HandlerList<const std::string&>& OverlayShown() { return overlayShown_; }
  HandlerList<const OverlayVisibilityChangedEvent&>& VisibilityChanged() {
    return visibilityChanged_;
  }

 private:
  // The overlays from bottom to top that are visible now, by name; a name added twice
  // comes twice.
  std::vector<ControlPtr> VisibleInOrder() const;

  std::unordered_map<std::string, ControlPtr> overlays_;
  std::vector<std::string> order_;
  std::unordered_map<std::string, bool> visible_;
  HandlerList<const std::string&> overlayHidden_;
  HandlerList<const std::string&> overlayShown_;
  HandlerList<const OverlayVisibilityChangedEvent&> visibilityChanged_;
};

}  // namespace ulmix::ui
