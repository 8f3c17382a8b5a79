/*
 * Gives the nodes of the control tree their shared behaviour: layout bookkeeping, mouse tracking,
 * click and drag reports, and the drawing of backgrounds and outlines. Arrange stores the bounds,
 * offset and parent that hit testing and drawing read later, so it has to run before them. An
 * event goes through Handle to HandleNotify, which updates the hover, press and drag state and
 * sends reports through Notify to the handlers of their type; a true result travels back and ends
 * the distribution among siblings. A proxy keeps no such state and passes these calls to its
 * content.
 */
#include "ulmix/ui/control.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <variant>

#include "ulmix/ui/context.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"

namespace ulmix::ui {
namespace {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so the pointer must be released with std::free
  // and not with delete.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// "ulmix::ui::StackPanel" -> "StackPanel"; template arguments are dropped with the
// namespace, "app::Screen<app::Menu>" -> "Screen".
std::string WithoutNamespace(std::string name) {
  // Cut before the search for "::", which runs from the end: on the uncut "app::Screen<app::Menu>"
  // it would find the one inside the brackets and give "Menu>".
  name = name.substr(0, name.find('<'));
  std::size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

std::string Control::TypeName() const {
  // Control has virtual functions, so typeid of the dereferenced pointer gives the derived type
  // and not Control.
  return WithoutNamespace(Demangled(typeid(*this)));
}

Status Control::Init(Context&) {
  return {};
}

bool Control::RenderOverLastFrame(Context&) {
  return false;
}

void ControlBase::Arrange(Context&, geom::RectangleF32 bounds, geom::PointF32 offset,
                          Control* parent) {
  bounds_ = bounds;
  offset_ = offset;
  parent_ = parent;
}

geom::PointF32 ControlBase::DesiredSize(Context&, geom::PointF32) {
  return geom::PointF32{};
}

bool ControlBase::Handle(Context& ctx, const Event& event) {
  return HandleNotify(ctx, event, *this);
}

bool ControlBase::IsInBounds(geom::PointF32 point) const {
  // With offset (5, 0) and bounds from (0, 0) to (10, 10), the window point (14, 3) becomes (9, 3)
  // and is inside; (15, 3) becomes (10, 3) and is outside.
  return ToControlPosition(point).In(bounds_);
}

void ControlBase::Render(Context&) {}

bool ControlBase::IsOverWithAncestors(geom::PointF32 p) const {
  if (!IsInBounds(p)) return false;
  // The window point is passed on unconverted, since each ancestor subtracts its own offset.
  for (const Control* ancestor = Parent(); ancestor != nullptr; ancestor = ancestor->Parent()) {
    if (!ancestor->IsInBounds(p)) return false;
  }
  return true;
}

bool ControlBase::HandleNotify(Context& ctx, const Event& event, Notifier& notifier) {
  bool result = false;
  if (const auto* down = std::get_if<MouseButtonDownEvent>(&event)) {
    over_ = IsOverWithAncestors(down->Pos());
    if (over_ && down->Button == MouseButton::Left) {
      pressed_ = true;
      result = notifier.Notify(ctx, ControlClickedEvent{down->Pos(), down->Button});
    }
  } else if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
    over_ = IsOverWithAncestors(move->Pos());
    // Tests the press and not the hover, so a drag goes on after the mouse has left the control.
    if (pressed_) {
      geom::PointF32 p = ToControlPosition(move->Pos());
      if (drag_.IsDragging()) {
        drag_.Move(p);
        result = notifier.Notify(ctx, DragMovedEvent{drag_.StartPoint(), p});
      } else {
        // A drag starts at the first move after the press, not at the press itself. With offset
        // (5, 0), a press at (15, 10) and moves to (20, 10) and (30, 10) report a start at (15,
        // 10), then a move from there to (25, 10).
        drag_.Start(p);
        result = notifier.Notify(ctx, DragStartedEvent{p});
      }
    }
  } else if (std::holds_alternative<MouseLeaveEvent>(event)) {
    over_ = false;
  } else if (const auto* up = std::get_if<MouseButtonUpEvent>(&event)) {
    if (up->Button == MouseButton::Left) {
      pressed_ = false;
      if (drag_.IsDragging()) {
        // Copied first because Cancel empties the optional that StartPoint reads. Cancelling
        // before the report lets a handler find the control already idle.
        geom::PointF32 start = drag_.StartPoint();
        drag_.Cancel();
        result = notifier.Notify(ctx, DragEndedEvent{start, ToControlPosition(up->Pos())});
      }
    }
  }
  // Comes after the reports, so a handler that changes Tooltip affects this very event.
  if (!Tooltip.empty() && over_) ctx.ShowTooltip(Tooltip);
  return result;
}

bool ControlBase::Notify(Context& ctx, const Notification& notification) {
  // Handlers looks the list up by type, so every alternative of Notification needs its own entry
  // in the handlers_ tuple or this does not compile.
  return std::visit(
      [&]<typename Args>(const Args& args) { return Handlers<Args>().Notify(ctx, args); },
      notification);
}

void ControlBase::RenderBackground(Context& ctx) {
  if (Background) ctx.Renderer().FillRectangle(bounds_, *Background);
}

void ControlBase::RenderOutline(Context& ctx) {
  const ui::Style& style = ctx.Style();
  ctx.Renderer().Rectangle(bounds_, style.Palette.Primary, style.Dimensions.OutlineWidth);
}

std::string ControlBase::FontName(Context& ctx) const {
  return Font.Name.empty() ? ctx.Style().Fonts.Default : Font.Name;
}

ui::Font* ControlBase::ActualFont(Context& ctx) const {
  return ctx.Fonts().Font(FontName(ctx));
}

Sides ControlBase::ActualTextPadding(Context& ctx) const {
  return TextPadding.Zero(ctx.Style().Dimensions.TextPadding);
}

ulmix::Color ControlBase::FontColor(Context& ctx, ulmix::Color fallback) const {
  if (Disabled) return ctx.Style().Palette.TextOnDisabled;
  return Font.Color.value_or(fallback);
}

ulmix::Color ControlBase::TextColor(Context& ctx) const {
  return FontColor(ctx, ctx.Style().Palette.Text);
}

void ContainerBase::AddChild(ControlPtr control) {
  Children.push_back(std::move(control));
}

void ContainerBase::Arrange(Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
                            Control* parent) {
  // The container's own bounds are stored only afterwards: a child that reads Parent()->Bounds()
  // while being arranged still gets those of the previous Arrange.
  for (const ControlPtr& child : Children) child->Arrange(ctx, bounds, offset, this);
  ControlBase::Arrange(ctx, bounds, offset, parent);
}

geom::PointF32 ContainerBase::DesiredSize(Context& ctx, geom::PointF32 size) {
  geom::PointF32 desired{};
  for (const ControlPtr& child : Children) {
    // Children wanting 30 x 10 and 20 x 40 give 30 x 40, a size no single child asked for.
    desired = geom::MaxPtF32(desired, child->DesiredSize(ctx, size));
  }
  return desired;
}

bool ContainerBase::Handle(Context& ctx, const Event& event) {
  // A click handler on the container that returns true keeps the press from all children, so none
  // of them becomes pressed.
  if (HandleNotify(ctx, event, *this)) return true;
  // A handler may add or remove children, itself among them: the copy keeps every child
  // that is handling alive and the loop off a vector that changes under it.
  const std::vector<ControlPtr> children = Children;
  // A child removed during this pass is still offered the event; one added sees only later events.
  for (const ControlPtr& child : children) {
    if (child->Handle(ctx, event)) return true;
  }
  return false;
}

void ContainerBase::Render(Context& ctx) {
  RenderBackground(ctx);
  // Walks Children itself, without the copy Handle makes, so a child's Render must not add or
  // remove siblings.
  for (const ControlPtr& child : Children) child->Render(ctx);
}

void Proxy::Arrange(Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
                    Control* parent) {
  Content->Arrange(ctx, bounds, offset, parent);
}
geom::RectangleF32 Proxy::Bounds() const {
  return Content->Bounds();
}
geom::PointF32 Proxy::DesiredSize(Context& ctx, geom::PointF32 size) {
  return Content->DesiredSize(ctx, size);
}
void Proxy::Disable() {
  Content->Disable();
}
void Proxy::Enable() {
  Content->Enable();
}
bool Proxy::Handle(Context& ctx, const Event& event) {
  // The content may replace itself while it handles the event (a menu button that shows
  // another screen); this reference keeps it alive until its Handle has returned.
  const ControlPtr content = Content;
  return content->Handle(ctx, event);
}
bool Proxy::IsDisabled() const {
  return Content->IsDisabled();
}
bool Proxy::IsInBounds(geom::PointF32 point) const {
  return Content->IsInBounds(point);
}
bool Proxy::IsOver() const {
  return Content->IsOver();
}
geom::PointF32 Proxy::Offset() const {
  return Content->Offset();
}
Control* Proxy::Parent() const {
  return Content->Parent();
}
void Proxy::Render(Context& ctx) {
  Content->Render(ctx);
}

// This and the next three forwarders override functions that have defaults in Control: without
// them the proxy would still compile, but its content would silently miss the calls.
Status Proxy::Init(Context& ctx) {
  return Content->Init(ctx);
}
void Proxy::Hidden() {
  Content->Hidden();
}
void Proxy::Shown() {
  Content->Shown();
}
bool Proxy::RenderOverLastFrame(Context& ctx) {
  return Content->RenderOverLastFrame(ctx);
}
std::vector<ControlPtr> Proxy::ChildControls() const {
  if (Content) return {Content};
  return {};
}

}  // namespace ulmix::ui
