#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "geom/point.h"
#include "geom/rectangle.h"
#include "ulmix/color.h"
#include "ulmix/error.h"
#include "ulmix/ui/events.h"
#include "ulmix/ui/notifications.h"
#include "ulmix/ui/side_lengths.h"

namespace ulmix::ui {

class Context;
class Font;

// A node of the control tree. Every frame the main loop arranges the tree into the window,
// renders it and feeds it events; all of it happens on the loop thread.
//
// Coordinates: `bounds` is the area in which a control draws; `offset` translates window
// (mouse) coordinates into those of `bounds`: a window point p lies at p - offset. The main
// loop passes the offset (0, 0) and every composite passes its own offset on unchanged.
class Control {
 public:
  virtual ~Control() = default;

  // Takes `bounds` as the control's area, remembers `offset` and `parent` (not owned) and
  // arranges the children.
  virtual void Arrange(Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
                       Control* parent) = 0;
  // The rectangle of the last Arrange.
  virtual geom::RectangleF32 Bounds() const = 0;
  // The size the control wants when offered `size`; a NaN coordinate asks for as much as
  // is offered.
  virtual geom::PointF32 DesiredSize(Context& ctx, geom::PointF32 size) = 0;
  virtual void Disable() = 0;
  virtual void Enable() = 0;
  // Reacts to an event; true means handled, which stops its distribution among siblings.
  virtual bool Handle(Context& ctx, const Event& event) = 0;
  virtual bool IsDisabled() const = 0;
  // Whether a window point lies in the control: bounds.Min <= point - offset < bounds.Max.
  virtual bool IsInBounds(geom::PointF32 point) const = 0;
  // Whether the mouse was over the control (through all its ancestors) at the last mouse
  // event it saw.
  virtual bool IsOver() const = 0;
  // The offset of the last Arrange.
  virtual geom::PointF32 Offset() const = 0;
  // The parent of the last Arrange; null for the root.
  virtual Control* Parent() const = 0;
  // Draws the control into the renderer's current target.
  virtual void Render(Context& ctx) = 0;

  // The name of the control's concrete type without namespace ("StackPanel", "Label"), for
  // the debug overlay. Derived from the type itself unless a control says otherwise.
  virtual std::string TypeName() const;

  // What a control may do besides, each doing nothing unless the control says otherwise.

  // Run by the main loop on its root control before the first frame, with the context of
  // the run (a root registers its fonts and textures there); an error ends the run.
  virtual Status Init(Context& ctx);
  // The overlay stack tells a control on it when it becomes visible and when hidden.
  virtual void Shown() {}
  virtual void Hidden() {}
  // Draws the next frame over the last frame this control drew, which the window still
  // shows pixel for pixel, so that every pixel comes out as the window cleared and then
  // Render give it; worth it where a frame changes little of a large picture. Draws
  // nothing and answers false where it cannot (the default).
  virtual bool RenderOverLastFrame(Context& ctx);
  // The control's children for inspection (the debug overlay's tree); none by default.
  virtual std::vector<std::shared_ptr<Control>> ChildControls() const { return {}; }
};

using ControlPtr = std::shared_ptr<Control>;

// Drag tracking: a drag in progress has the point it started at and the point it has
// reached; none is in progress otherwise.
class Draggable {
 public:
  void Start(geom::PointF32 p) {
    start_ = p;
    current_ = p;
  }
  void Move(geom::PointF32 p) {
    if (IsDragging()) current_ = p;
  }
  void Cancel() {
    start_.reset();
    current_.reset();
  }
  bool IsDragging() const { return start_.has_value(); }
  // Where the drag in progress started.
  geom::PointF32 StartPoint() const { return *start_; }

 private:
  std::optional<geom::PointF32> start_;
  std::optional<geom::PointF32> current_;
};

// The font a control draws its text with: an empty name means the style's default font, an
// absent colour the caller's fallback colour.
struct FontStyle {
  std::string Name;
  OptionalColor Color;
};

// The state and behaviour nearly every control shares: bounds, hover and press tracking,
// click and drag notifications, and the look of its text.
//
// Mouse states: idle -> (left press while over; click reported) -> pressed -> (first move;
// drag start reported) -> dragging -> (left release; drag end reported) -> idle. A release
// in the pressed state goes back to idle without notification. Moves while dragging report
// drag moves. A control only sees the events that reach it, so a release consumed by an
// earlier sibling leaves it pressed until it sees a later left release.
class ControlBase : public Control, public Notifier {
 public:
  // Filled over the bounds by RenderBackground; absent draws nothing.
  OptionalColor Background;
  FontStyle Font;
  HorizontalAlignment TextAlignment = HorizontalAlignment::Left;
  // Absent sides fall back to the style's Dimensions.TextPadding.
  SideLengths TextPadding;
  bool Disabled = false;
  // Asked for through Context::ShowTooltip while the mouse is over the control; empty
  // means none.
  std::string Tooltip;

  // Stores the three values; nothing else.
  void Arrange(Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
               Control* parent) override;
  geom::RectangleF32 Bounds() const override { return bounds_; }
  // Always (0, 0).
  geom::PointF32 DesiredSize(Context& ctx, geom::PointF32 size) override;
  void Disable() override { Disabled = true; }
  void Enable() override { Disabled = false; }
  // HandleNotify with the control itself as notifier.
  bool Handle(Context& ctx, const Event& event) override;
  bool IsDisabled() const override { return Disabled; }
  bool IsInBounds(geom::PointF32 point) const override;
  bool IsOver() const override { return over_; }
  geom::PointF32 Offset() const override { return offset_; }
  Control* Parent() const override { return parent_; }
  // Draws nothing.
  void Render(Context& ctx) override;

  // The left button went down over the control and has not been released.
  bool IsPressed() const { return pressed_; }

  // The mouse state machine. Derived controls call it first from their own Handle with
  // the control base as notifier. A click is reported on the left press (not on the
  // release); the result is the notifier's, so a click on a control with a click handler
  // is handled. While the mouse is over the control its tooltip is asked for, whatever
  // the event.
  bool HandleNotify(Context& ctx, const Event& event, Notifier& notifier);
  // Passes each report to the handlers of its type.
  bool Notify(Context& ctx, const Notification& notification) override;

  // Fills the bounds with Background when it is set.
  void RenderBackground(Context& ctx);
  // Outlines the bounds in the palette's primary colour, Dimensions.OutlineWidth wide.
  void RenderOutline(Context& ctx);

  // Font.Name, or the style's default font name when it is empty.
  std::string FontName(Context& ctx) const;
  // The registered font of FontName; null when no font has that name.
  ui::Font* ActualFont(Context& ctx) const;
  // A window point in the control's coordinates (p - offset).
  geom::PointF32 ToControlPosition(geom::PointF32 p) const { return p - offset_; }
  // TextPadding with every absent side replaced by the style's Dimensions.TextPadding.
  Sides ActualTextPadding(Context& ctx) const;
  // The palette's TextOnDisabled when disabled, else Font.Color when set, else `fallback`.
  ulmix::Color FontColor(Context& ctx, ulmix::Color fallback) const;
  // FontColor with the palette's Text as fallback.
  ulmix::Color TextColor(Context& ctx) const;

  NotificationHandlers<ControlClickedEvent>& ControlClicked() {
    return Handlers<ControlClickedEvent>();
  }
  NotificationHandlers<DragStartedEvent>& DragStarted() { return Handlers<DragStartedEvent>(); }
  NotificationHandlers<DragMovedEvent>& DragMoved() { return Handlers<DragMovedEvent>(); }
  NotificationHandlers<DragEndedEvent>& DragEnded() { return Handlers<DragEndedEvent>(); }

 protected:
  // Whether `p` lies in the control and in every ancestor's rectangle: a control is only
  // over where it is visible through all of them.
  bool IsOverWithAncestors(geom::PointF32 p) const;

  geom::RectangleF32 bounds_;
  geom::PointF32 offset_;
  Control* parent_ = nullptr;
  Draggable drag_;
  bool over_ = false;
  bool pressed_ = false;

 private:
  template <typename Args>
  NotificationHandlers<Args>& Handlers() {
    return std::get<NotificationHandlers<Args>>(handlers_);
  }

  std::tuple<NotificationHandlers<ControlClickedEvent>, NotificationHandlers<DragStartedEvent>,
             NotificationHandlers<DragMovedEvent>, NotificationHandlers<DragEndedEvent>>
      handlers_;
};

// A control with ordered children (the order of arrangement, rendering and event
// distribution). Every child gets the container's full rectangle; layouts that divide the
// space derive from it.
class ContainerBase : public ControlBase {
 public:
  std::vector<ControlPtr> Children;

  // Appends a child at the end.
  void AddChild(ControlPtr control);

  // Arranges every child with the same bounds and offset and the container as parent,
  // then stores the values as its own.
  void Arrange(Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
               Control* parent) override;
  // The componentwise maximum of the children's desired sizes, at least (0, 0).
  geom::PointF32 DesiredSize(Context& ctx, geom::PointF32 size) override;
  // The container's own mouse handling first; then the children in order until one
  // handles the event.
  bool Handle(Context& ctx, const Event& event) override;
  // The background, then the children in order (later ones draw over earlier ones).
  void Render(Context& ctx) override;
  std::vector<ControlPtr> ChildControls() const override { return Children; }
};

// A transparent stand-in for one content control: every Control operation is forwarded to
// Content, and Arrange passes the proxy's own parent on, so the proxy never appears in a
// parent chain. Content must be set before the proxy takes part in a frame (Init included).
class Proxy : public Control {
 public:
  ControlPtr Content;

  Proxy() = default;
  explicit Proxy(ControlPtr content) : Content(std::move(content)) {}

  void Arrange(Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
               Control* parent) override;
  geom::RectangleF32 Bounds() const override;
  geom::PointF32 DesiredSize(Context& ctx, geom::PointF32 size) override;
  void Disable() override;
  void Enable() override;
  bool Handle(Context& ctx, const Event& event) override;
  bool IsDisabled() const override;
  bool IsInBounds(geom::PointF32 point) const override;
  bool IsOver() const override;
  geom::PointF32 Offset() const override;
  Control* Parent() const override;
  void Render(Context& ctx) override;
  Status Init(Context& ctx) override;
  void Hidden() override;
  void Shown() override;
  bool RenderOverLastFrame(Context& ctx) override;
  // The content alone; none while it is not set.
  std::vector<ControlPtr> ChildControls() const override;
};

}  // namespace ulmix::ui
