/*
 * Feeds scripted mouse and key events to controls and checks what they return, which handlers run,
 * what state remains and what is drawn. The fixture owns a recording renderer, a style and a loop
 * context, and its helpers pass that context to each control. A control has to be arranged before
 * its mouse behaviour is tested, because hits are judged against its bounds and offset. Small
 * control subclasses log notifications, count events or override defaults, so that routing through
 * containers and proxies becomes visible. The last tests cover the cached value and the side
 * insets without the fixture.
 */
#include "ulmix/ui/control.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ulmix/ui/cached_value.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/loop_context.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/testing/recording_renderer.h"
#include "ulmix/ui/tooltip.h"

namespace ulmix::ui {
namespace {

using geom::PointF32;
using geom::RectangleF32;
using geom::RectF32;
using testing::FillRectangleCall;
using testing::RecordingRenderer;

// Up to six significant digits are kept and trailing zeros dropped, so the point (12, 13) becomes
// "12,13", the form the expected logs use.
std::string Str(PointF32 p) {
  char text[64];
  std::snprintf(text, sizeof text, "%g,%g", p.X, p.Y);
  return text;
}

// A control that writes down every notification it receives.
class Probe : public ControlBase {
 public:
  std::vector<std::string> Log;

  // The handlers capture `this`, so a probe has to stay at its address while they can run. A
  // copied probe would still write into the log of the one it was copied from.
  Probe() {
    ControlClicked().AddHandler([this](Context&, const ControlClickedEvent& a) {
      // The button is logged as its underlying number; the left button appears as 1 in the
      // expected logs.
      Log.push_back("click " + Str(a.Position) + " button " +
                    std::to_string(std::to_underlying(a.Button)));
    });
    DragStarted().AddHandler(
        [this](Context&, const DragStartedEvent& a) { Log.push_back("start " + Str(a.Start)); });
    DragMoved().AddHandler([this](Context&, const DragMovedEvent& a) {
      Log.push_back("move " + Str(a.Start) + " " + Str(a.Current));
    });
    DragEnded().AddHandler([this](Context&, const DragEndedEvent& a) {
      Log.push_back("end " + Str(a.Start) + " " + Str(a.End));
    });
  }
};

// A control of a fixed desired size that counts the events reaching it, answers them with
// a fixed result, and draws one rectangle in its own red shade.
class Fixed : public ControlBase {
 public:
  // With the defaults it lets each event pass and draws black, so a test spells out only what it
  // checks.
  explicit Fixed(PointF32 size, bool handles = false, std::uint8_t red = 0)
      : size_(size), handles_(handles), red_(red) {}

  PointF32 DesiredSize(Context&, PointF32) override { return size_; }
  // Replaces the base handling entirely, without calling it, so a press or move leaves no pressed
  // or over state here. Only the count and the fixed answer matter.
  bool Handle(Context&, const Event&) override {
    ++Seen;
    return handles_;
  }
  // Fills the arranged bounds, so the red value tells in the recorded calls which sibling drew,
  // even when several share one rectangle.
  void Render(Context& ctx) override {
    ctx.Renderer().FillRectangle(Bounds(), ulmix::Color{red_, 0, 0, 255});
  }

  int Seen = 0;

 private:
  PointF32 size_;
  bool handles_;
  std::uint8_t red_;
};

// One mouse event of a script.
struct Step {
  // The field has the same name as its enum. `Step::Kind::Down` still compiles because the lookup
  // before `::` skips names that are not types or namespaces.
  enum class Kind { Down, Up, Move, Leave } Kind;
  float X = 0;
  float Y = 0;
  MouseButton Button = MouseButton::Left;
};

// GoogleTest builds a new fixture for each test, so recorded calls, style changes and tooltip text
// don't carry over from one test to another.
class ControlTest : public ::testing::Test {
 protected:
  void Arrange(Control& control, RectangleF32 bounds, PointF32 offset = {},
               Control* parent = nullptr) {
    control.Arrange(*ctx_, bounds, offset, parent);
  }
  bool Handle(Control& control, const Event& event) { return control.Handle(*ctx_, event); }

  // The results of Handle, one per step.
  std::vector<bool> Play(Control& control, const std::vector<Step>& steps) {
    std::vector<bool> results;
    // Each step goes to the control even after an earlier one was handled, so the result at index
    // i belongs to step i.
    for (const Step& s : steps) results.push_back(Handle(control, EventOf(s)));
    return results;
  }

  static Event EventOf(const Step& s) {
    switch (s.Kind) {
      case Step::Kind::Down:
        return MouseButtonDownEvent(0, s.X, s.Y, s.Button);
      case Step::Kind::Up:
        return MouseButtonUpEvent(0, s.X, s.Y, s.Button);
      case Step::Kind::Move:
        return MouseMoveEvent(0, s.X, s.Y);
      case Step::Kind::Leave:
        break;
    }
    // Reached for Leave. Placing it after the switch also gives the function a return value on
    // every path.
    return MouseLeaveEvent(0, s.X, s.Y);
  }

  // The order of these members matters: they are initialised from top to bottom, and the context
  // is built from the renderer and the style. Destruction runs the other way, so the context goes
  // first.
  RecordingRenderer renderer_;
  Style style_ = DefaultStyle();
  std::unique_ptr<LoopContext> ctx_ =
      std::make_unique<LoopContext>(renderer_, style_, std::make_shared<ControlBase>());
};

TEST_F(ControlTest, InBoundsIsHalfOpenAfterSubtractingTheOffset) {
  ControlBase control;
  Arrange(control, RectF32(10, 10, 20, 20), PointF32{5, 5});
  struct Case {
    PointF32 Point;
    bool Inside;
  } cases[] = {
      {{15, 15}, true},                           // the Min corner
      {{24.9f, 24.9f}, true}, {{25, 20}, false},  // on Max.X
      {{20, 25}, false},                          // on Max.Y
      {{14.9f, 20}, false},   {{20, 14.9f}, false},
      {{12, 12}, false},  // inside the bounds only when the offset is forgotten
  };
  for (const Case& c : cases) EXPECT_EQ(control.IsInBounds(c.Point), c.Inside) << Str(c.Point);
}

// A left press inside reports the click at once. The first move after it only starts the drag, at
// the position of that move and not of the press, and later moves report start and current point.
// With offset (2, 3), a move to (14, 15) starts at (12, 12), and a release at (18, 19) ends at
// (16, 16). A release without a move in between reports no drag end.
TEST_F(ControlTest, MouseStateMachineReportsClicksOnPressAndDragsFromTheFirstMove) {
  // `Pressed` is the state expected after the last step, so a script that stops before the left
  // release expects true.
  struct Case {
    const char* Name;
    std::vector<Step> Steps;
    std::vector<std::string> Log;
    bool Pressed;
  } cases[] = {
      {"press and release",
       {{Step::Kind::Down, 12, 13}, {Step::Kind::Up, 12, 13}},
       {"click 12,13 button 1"},
       false},
      // Drag points are the window points minus the offset (2, 3); the click is in window
      // coordinates.
      {"press, move, move, release",
       {{Step::Kind::Down, 12, 13},
        {Step::Kind::Move, 14, 15},
        {Step::Kind::Move, 16, 17},
        {Step::Kind::Up, 18, 19}},
       {"click 12,13 button 1", "start 12,12", "move 12,12 14,14", "end 12,12 16,16"},
       false},
      {"press held while moving",
       {{Step::Kind::Down, 12, 13}, {Step::Kind::Move, 14, 15}},
       {"click 12,13 button 1", "start 12,12"},
       true},
      {"a drag goes on outside the control",
       {{Step::Kind::Down, 12, 13}, {Step::Kind::Move, 500, 500}, {Step::Kind::Up, 600, 600}},
       {"click 12,13 button 1", "start 498,497", "end 498,497 598,597"},
       false},
      {"right press",
       {{Step::Kind::Down, 12, 13, MouseButton::Right}, {Step::Kind::Move, 14, 15}},
       {},
       false},
      {"middle press",
       {{Step::Kind::Down, 12, 13, MouseButton::Middle}, {Step::Kind::Move, 14, 15}},
       {},
       false},
      {"a right release does not end a drag",
       {{Step::Kind::Down, 12, 13},
        {Step::Kind::Move, 14, 15},
        {Step::Kind::Up, 14, 15, MouseButton::Right},
        {Step::Kind::Move, 16, 17}},
       {"click 12,13 button 1", "start 12,12", "move 12,12 14,14"},
       true},
      {"press outside",
       {{Step::Kind::Down, 50, 50}, {Step::Kind::Move, 14, 15}, {Step::Kind::Up, 14, 15}},
       {},
       false},
      {"moves without a press",
       {{Step::Kind::Move, 12, 13}, {Step::Kind::Move, 14, 15}},
       {},
       false},
      {"a mouse leave keeps the press",
       {{Step::Kind::Down, 12, 13}, {Step::Kind::Leave}, {Step::Kind::Move, 14, 15}},
       {"click 12,13 button 1", "start 12,12"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new probe for each case, since a press left over from the case before would turn the next
    // move into a drag.
    Probe probe;
    // In window coordinates the control covers 12..32 by 13..33, so the common press at (12, 13)
    // hits exactly its Min corner, and (50, 50) misses.
    Arrange(probe, RectF32(10, 10, 30, 30), PointF32{2, 3});
    Play(probe, c.Steps);
    EXPECT_EQ(probe.Log, c.Log);
    EXPECT_EQ(probe.IsPressed(), c.Pressed);
  }
}

// The result of a mouse event depends on whether a handler ran for it, not on whether the control
// changed its state. Containers rely on this to decide if later children see the event.
TEST_F(ControlTest, APressIsHandledOnlyWhenSomebodyListens) {
  ControlBase silent;
  Probe listening;
  Arrange(silent, RectF32(0, 0, 10, 10));
  Arrange(listening, RectF32(0, 0, 10, 10));
  const std::vector<Step> pressAndDrag = {{Step::Kind::Down, 5, 5},
                                          {Step::Kind::Move, 6, 6},
                                          {Step::Kind::Move, 7, 7},
                                          {Step::Kind::Up, 7, 7}};
  EXPECT_EQ(Play(silent, pressAndDrag), (std::vector<bool>{false, false, false, false}));
  // The four steps notify four different lists in turn: click, drag start, drag move and drag end.
  // The probe listens to each of them, hence four times true.
  EXPECT_EQ(Play(listening, pressAndDrag), (std::vector<bool>{true, true, true, true}));

  // The script above ended with a release, so the pressed state seen next can only come from this
  // press.
  Handle(silent, MouseButtonDownEvent(0, 5, 5, MouseButton::Left));
  EXPECT_TRUE(silent.IsPressed()) << "a press without handlers still counts";
}

TEST_F(ControlTest, OverAndMouseLeave) {
  ControlBase control;
  Arrange(control, RectF32(0, 0, 10, 10));
  Play(control, {{Step::Kind::Move, 5, 5}});
  EXPECT_TRUE(control.IsOver());
  // A right press starts no click or drag, so this shows that the over state is updated apart from
  // the button check.
  Play(control, {{Step::Kind::Down, 20, 20, MouseButton::Right}});
  EXPECT_FALSE(control.IsOver()) << "every press updates over";
  // The press at (5, 5) makes the control over again, so the leave has something to clear. It
  // resets over but keeps the press, which lets a drag go on outside the window.
  Play(control, {{Step::Kind::Down, 5, 5}, {Step::Kind::Leave}});
  EXPECT_FALSE(control.IsOver());
  EXPECT_TRUE(control.IsPressed());
}

// The child is larger than both ancestors, so its own bounds accept all the points used. A false
// result can therefore only come from the walk up the parent chain.
TEST_F(ControlTest, OverOnlyWhereEveryAncestorShowsTheControl) {
  ControlBase grandparent;
  ControlBase parent;
  Probe child;
  Arrange(grandparent, RectF32(0, 0, 100, 100));
  Arrange(parent, RectF32(0, 0, 50, 50), {}, &grandparent);
  Arrange(child, RectF32(0, 0, 200, 200), {}, &parent);

  Play(child, {{Step::Kind::Down, 20, 20}});
  EXPECT_TRUE(child.IsOver());
  // Drops the click of the first press, so that the empty log below speaks only for the release
  // and the press at (70, 70).
  child.Log.clear();
  Play(child, {{Step::Kind::Up, 20, 20}, {Step::Kind::Down, 70, 70}});
  EXPECT_FALSE(child.IsOver()) << "outside the parent";
  EXPECT_FALSE(child.IsPressed());
  EXPECT_TRUE(child.Log.empty());

  // The parent now contains (150, 150) as well, which leaves the grandparent, ending at 100, as
  // the only one to reject the point. Checking just the direct parent would fail here.
  Arrange(parent, RectF32(0, 0, 500, 500), {}, &grandparent);
  Play(child, {{Step::Kind::Move, 150, 150}});
  EXPECT_FALSE(child.IsOver()) << "outside the grandparent";
}

TEST_F(ControlTest, ReleaseConsumedByAnEarlierSiblingLeavesTheLaterOnePressed) {
  // Both siblings cover the same area. The first one listens only for drag ends, so it
  // lets the press and the moves pass and keeps the release to itself.
  auto first = std::make_shared<ControlBase>();
  int firstEnds = 0;
  first->DragEnded().AddHandler([&](Context&, const DragEndedEvent&) { ++firstEnds; });
  auto second = std::make_shared<Probe>();
  ContainerBase container;
  container.AddChild(first);
  container.AddChild(second);
  Arrange(container, RectF32(0, 0, 10, 10));

  // Without click, start or move handlers, `first` still tracks the press and the drag but returns
  // false, so `second` sees those events too. At the release the drag end handler of `first`
  // returns true and the container stops there.
  Play(container, {{Step::Kind::Down, 1, 1}, {Step::Kind::Move, 2, 2}, {Step::Kind::Up, 3, 3}});
  EXPECT_EQ(firstEnds, 1);
  EXPECT_TRUE(second->IsPressed());
  // `second` never saw the release, so this move continues its old drag from (2, 2).
  Play(container, {{Step::Kind::Move, 4, 4}});
  EXPECT_EQ(second->Log,
            (std::vector<std::string>{"click 1,1 button 1", "start 2,2", "move 2,2 4,4"}));
  // `first` has no drag left to end, so it doesn't handle this release and `second` receives it at
  // last.
  Play(container, {{Step::Kind::Up, 5, 5}});
  EXPECT_FALSE(second->IsPressed());
  EXPECT_EQ(second->Log.back(), "end 2,2 5,5");
}

TEST_F(ControlTest, PressConsumedByAnEarlierSiblingNeverReachesTheLaterOne) {
  auto first = std::make_shared<Probe>();
  auto second = std::make_shared<Probe>();
  ContainerBase container;
  container.AddChild(first);
  container.AddChild(second);
  Arrange(container, RectF32(0, 0, 10, 10));

  // The click handler of `first` consumes the press. Without a press of its own, `second` would
  // ignore later moves even if they reached it.
  Play(container, {{Step::Kind::Down, 1, 1}, {Step::Kind::Move, 2, 2}});
  EXPECT_TRUE(first->IsPressed());
  EXPECT_FALSE(second->IsPressed());
  EXPECT_TRUE(second->Log.empty());
}

TEST_F(ControlTest, TooltipIsAskedForOnEveryEventWhileOver) {
  ControlBase control;
  control.Tooltip = "Fetch the stars";
  Arrange(control, RectF32(0, 0, 10, 10));
  // A reference to the context's own text. Clearing it between events proves that the next event
  // set the text again rather than leaving the old one.
  std::string& shown = ctx_->Tooltip().Text;

  Handle(control, MouseMoveEvent(0, 5, 5));
  EXPECT_EQ(shown, "Fetch the stars");
  shown.clear();
  Handle(control, KeyDownEvent(0, Key::A, KeyModifier::None));
  EXPECT_EQ(shown, "Fetch the stars") << "also on key events";
  shown.clear();
  // Moving to x = 50 ends the over state, so the key event after it must not ask for the tooltip,
  // although the control still receives it.
  Handle(control, MouseMoveEvent(0, 50, 5));
  Handle(control, KeyDownEvent(0, Key::A, KeyModifier::None));
  EXPECT_EQ(shown, "");
  Handle(control, MouseMoveEvent(0, 5, 5));
  // Clears the text set by the move back inside, so that anything found after the leave would come
  // from the leave itself.
  shown.clear();
  Handle(control, MouseLeaveEvent(0, 0, 0));
  EXPECT_EQ(shown, "");
}

TEST_F(ControlTest, ContainerHandleStopsAtTheFirstChildThatHandles) {
  auto a = std::make_shared<Fixed>(PointF32{}, false);
  auto b = std::make_shared<Fixed>(PointF32{}, true);
  auto c = std::make_shared<Fixed>(PointF32{}, false);
  ContainerBase container;
  for (const auto& child : {a, b, c}) container.AddChild(child);

  // `a` passes the event on, `b` handles it, and `c` is never asked. The container returns the
  // answer of `b`.
  EXPECT_TRUE(Handle(container, KeyDownEvent(0, Key::S, KeyModifier::None)));
  EXPECT_EQ(a->Seen, 1);
  EXPECT_EQ(b->Seen, 1);
  EXPECT_EQ(c->Seen, 0);

  // A container that handles the event itself keeps it from all its children.
  container.ControlClicked().AddHandler([](Context&, const ControlClickedEvent&) {});
  // The key event needed no bounds, but a press has to hit the container before its own click
  // handler can run.
  Arrange(container, RectF32(0, 0, 10, 10));
  EXPECT_TRUE(Handle(container, MouseButtonDownEvent(0, 1, 1, MouseButton::Left)));
  // Still 1 from the key event: the container's own handling comes before that of its children.
  EXPECT_EQ(a->Seen, 1);

  ContainerBase nobodyHandles;
  nobodyHandles.AddChild(a);
  EXPECT_FALSE(Handle(nobodyHandles, KeyDownEvent(0, Key::S, KeyModifier::None)));
}

TEST_F(ControlTest, ContainerArrangesEveryChildInItsWholeRectangle) {
  ControlBase outer;
  auto a = std::make_shared<Fixed>(PointF32{30, 5});
  auto b = std::make_shared<Fixed>(PointF32{10, 40});
  ContainerBase container;
  container.AddChild(a);
  container.AddChild(b);
  const RectangleF32 bounds = RectF32(1, 2, 3, 4);
  // `outer` is passed to tell the two parents apart: the children must point to the container, and
  // only the container to `outer`.
  Arrange(container, bounds, PointF32{7, 8}, &outer);

  for (const auto& child : {a, b}) {
    EXPECT_EQ(child->Bounds(), bounds);
    EXPECT_EQ(child->Offset(), (PointF32{7, 8}));
    EXPECT_EQ(child->Parent(), &container);
  }
  EXPECT_EQ(container.Parent(), &outer);
  // The maximum is taken for each axis on its own: 30 is the width of `a` and 40 the height of
  // `b`, so the result matches neither child.
  EXPECT_EQ(container.DesiredSize(*ctx_, {}), (PointF32{30, 40}));
  EXPECT_EQ(ContainerBase().DesiredSize(*ctx_, {100, 100}), (PointF32{0, 0}));
}

TEST_F(ControlTest, ContainerRendersItsBackgroundThenItsChildrenInOrder) {
  ContainerBase container;
  container.Background = ulmix::Color{9, 9, 9, 255};
  container.AddChild(std::make_shared<Fixed>(PointF32{}, false, 1));
  container.AddChild(std::make_shared<Fixed>(PointF32{}, false, 2));
  const RectangleF32 bounds = RectF32(0, 0, 4, 4);
  Arrange(container, bounds);
  container.Render(*ctx_);
  // Children are drawn after the background and in the order they were added, so a later child
  // covers an earlier one where they overlap.
  EXPECT_EQ(renderer_.CallsOf<FillRectangleCall>(),
            (std::vector<FillRectangleCall>{
                {bounds, {9, 9, 9, 255}}, {bounds, {1, 0, 0, 255}}, {bounds, {2, 0, 0, 255}}}));

  // The container's calls have to go first, or the check for an empty list would fail on them.
  renderer_.ClearCalls();
  ControlBase plain;
  Arrange(plain, bounds);
  plain.RenderBackground(*ctx_);
  EXPECT_TRUE(renderer_.Calls().empty()) << "no background colour, nothing drawn";
}

// An overlay content that counts how often it was shown and hidden.
// A control with every optional behaviour of its own.
class ShowCounter : public ControlBase {
 public:
  // Fails on purpose: the default setup succeeds, so only a forwarded call can return this
  // message. `RenderOverLastFrame` returns true for the same reason.
  Status Init(Context&) override { return Fail("not ready"); }
  void Hidden() override { ++HiddenCount; }
  void Shown() override { ++ShownCount; }
  bool RenderOverLastFrame(Context&) override { return true; }
  int HiddenCount = 0;
  int ShownCount = 0;
};

TEST_F(ControlTest, ProxyIsTransparent) {
  ControlBase outer;
  auto content = std::make_shared<ShowCounter>();
  content->ControlClicked().AddHandler([](Context&, const ControlClickedEvent&) {});
  Proxy proxy(content);
  Arrange(outer, RectF32(0, 0, 100, 100));
  // The proxy passes bounds, offset and parent on to its content, so ancestor checks of the
  // content go straight to `outer`.
  Arrange(proxy, RectF32(0, 0, 10, 10), PointF32{1, 1}, &outer);

  EXPECT_EQ(content->Parent(), &outer) << "the proxy is not in the parent chain";
  EXPECT_EQ(proxy.Parent(), &outer);
  EXPECT_EQ(proxy.Bounds(), RectF32(0, 0, 10, 10));
  EXPECT_EQ(proxy.Offset(), (PointF32{1, 1}));
  // The point maps to (2, 2) inside the content, whose click handler makes the result true.
  EXPECT_TRUE(proxy.Handle(*ctx_, MouseButtonDownEvent(0, 3, 3, MouseButton::Left)));
  EXPECT_TRUE(proxy.IsOver());
  // The point lies in the bare bounds but maps to (-0.5, -0.5), so the offset has to count through
  // the proxy too.
  EXPECT_FALSE(proxy.IsInBounds({0.5f, 0.5f}));
  proxy.Disable();
  EXPECT_TRUE(content->IsDisabled());
  EXPECT_TRUE(proxy.IsDisabled());
  proxy.Enable();
  EXPECT_FALSE(content->IsDisabled());

  // One call against two, so that a proxy mixing up the two notifications would give the wrong
  // counts.
  proxy.Shown();
  proxy.Hidden();
  proxy.Hidden();
  EXPECT_EQ(content->ShownCount, 1);
  EXPECT_EQ(content->HiddenCount, 2);
  const Status init = proxy.Init(*ctx_);
  // Stops the test here on success, because the next line reads the error and needs one to be
  // present.
  ASSERT_FALSE(init);
  EXPECT_EQ(init.error().Message, "not ready");
  EXPECT_TRUE(proxy.RenderOverLastFrame(*ctx_));

  // A plain content keeps the defaults: nothing to set up, no drawing over the last frame.
  Proxy plain(std::make_shared<ControlBase>());
  plain.Shown();
  EXPECT_TRUE(plain.Init(*ctx_));
  EXPECT_FALSE(plain.RenderOverLastFrame(*ctx_));
}

// These types exist for their names. They sit in an unnamed namespace, so the expected names show
// that the scope is dropped, and for `Boxed<Panel>` the template arguments as well.
class Panel : public ContainerBase {};
class Wrapper : public Proxy {};
template <typename T>
class Boxed : public ControlBase {};

TEST_F(ControlTest, ChildrenAndTypeNamesForInspection) {
  auto label = std::make_shared<ControlBase>();
  Panel panel;
  panel.AddChild(label);
  panel.AddChild(std::make_shared<Fixed>(PointF32{}));
  Wrapper wrapper;
  wrapper.Content = label;

  EXPECT_TRUE(label->ChildControls().empty());
  // The elements are shared pointers, so this compares the identity and order of the children, not
  // their contents.
  EXPECT_EQ(panel.ChildControls(), panel.Children);
  EXPECT_EQ(wrapper.ChildControls(), std::vector<ControlPtr>{label});

  EXPECT_EQ(label->TypeName(), "ControlBase");
  EXPECT_EQ(panel.TypeName(), "Panel");
  EXPECT_EQ(wrapper.TypeName(), "Wrapper");
  EXPECT_EQ(Boxed<Panel>().TypeName(), "Boxed");
}

// Calling `Notify` directly skips the hit test, so the probe needs no arranging and logs the
// positions exactly as given. The result is false when the matching list has no handlers.
TEST_F(ControlTest, NotifyRoutesByTheTypeOfTheState) {
  Probe probe;
  EXPECT_TRUE(probe.Notify(*ctx_, ControlClickedEvent{{1, 2}, MouseButton::Left}));
  EXPECT_TRUE(probe.Notify(*ctx_, DragEndedEvent{{1, 2}, {3, 4}}));
  EXPECT_EQ(probe.Log, (std::vector<std::string>{"click 1,2 button 1", "end 1,2 3,4"}));
  EXPECT_FALSE(ControlBase().Notify(*ctx_, DragMovedEvent{}));
}

TEST_F(ControlTest, EveryHandlerOfAListIsCalledOnceWithTheContext) {
  ControlBase control;
  EXPECT_FALSE(control.ControlClicked().Notify(*ctx_, ControlClickedEvent{}));
  int calls = 0;
  // Addresses are kept to show that the handlers get the caller's context itself and not a copy.
  std::vector<Context*> contexts;
  for (int i = 0; i < 3; ++i) {
    control.ControlClicked().AddHandler([&](Context& c, const ControlClickedEvent& args) {
      ++calls;
      contexts.push_back(&c);
      EXPECT_EQ(args.Position, (PointF32{7, 8}));
    });
  }
  int starts = 0;
  control.DragStarted().AddHandler([&](Context&, const DragStartedEvent&) { ++starts; });
  // One notification has to run all three click handlers; a handler doesn't keep the event from
  // those after it. The drag start list stays untouched.
  EXPECT_TRUE(control.Notify(*ctx_, ControlClickedEvent{{7, 8}, MouseButton::Left}));
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(contexts, (std::vector<Context*>(3, ctx_.get())));
}

TEST_F(ControlTest, TextLookFallsBackToTheStyle) {
  ASSERT_TRUE(ctx_->Fonts().CreateFontPath("default", "fonts/plain.ttf", 12));
  ASSERT_TRUE(ctx_->Fonts().CreateFontPath("title", "fonts/title.ttf", 40));
  ControlBase control;
  EXPECT_EQ(control.FontName(*ctx_), "default");
  EXPECT_EQ(control.ActualFont(*ctx_), ctx_->Fonts().Font("default"));
  control.Font.Name = "title";
  EXPECT_EQ(control.ActualFont(*ctx_), ctx_->Fonts().Font("title"));
  // The style's font replaces only a name that isn't set. A name that is set but unknown gives
  // null, so callers have to expect that.
  control.Font.Name = "missing";
  EXPECT_EQ(control.ActualFont(*ctx_), nullptr);

  // The context was built before this change and still sees it, because it refers to the fixture's
  // style. Only the left side is set on the control, so it stays 1 and the other three become 3.
  style_.Dimensions.TextPadding = 3;
  control.TextPadding.Left = Length{1};
  EXPECT_EQ(control.ActualTextPadding(*ctx_), (Sides{1, 3, 3, 3}));
}

// Disabled wins even over an own colour. The two getters differ only in the last resort:
// `FontColor` takes the caller's fallback, `TextColor` the palette's text colour.
TEST_F(ControlTest, TextColorPrefersDisabledThenOwnThenFallback) {
  const ulmix::Color own{1, 2, 3, 4};
  const ulmix::Color fallback{5, 6, 7, 8};
  struct Case {
    bool Disabled;
    OptionalColor Color;
    ulmix::Color Font;
    ulmix::Color Text;
  } cases[] = {
      {false, std::nullopt, fallback, style_.Palette.Text},
      {false, own, own, own},
      {true, own, style_.Palette.TextOnDisabled, style_.Palette.TextOnDisabled},
      {true, std::nullopt, style_.Palette.TextOnDisabled, style_.Palette.TextOnDisabled},
  };
  for (const Case& c : cases) {
    ControlBase control;
    control.Disabled = c.Disabled;
    control.Font.Color = c.Color;
    EXPECT_EQ(control.FontColor(*ctx_, fallback), c.Font);
    EXPECT_EQ(control.TextColor(*ctx_), c.Text);
  }
}

TEST(CachedValueTest, CalculatesOnlyWhenTheKeyChanges) {
  RecordingRenderer renderer;
  Style style = DefaultStyle();
  auto ctx = std::make_unique<LoopContext>(renderer, style, std::make_shared<ControlBase>());
  CachedValue<int> cache;
  int calculations = 0;
  std::string key = "default|Play";
  // `key` is captured by reference, so assigning to it changes what the next call sees. The
  // returned count shows how often the calculation really ran.
  auto get = [&] {
    return cache.GetContext(
        *ctx, [&](Context&) { return ++calculations; }, [&](Context&) { return key; });
  };
  EXPECT_EQ(get(), 1);
  EXPECT_EQ(get(), 1);
  key = "default|Quit";
  EXPECT_EQ(get(), 2);

  CachedValue<int> empty;
  EXPECT_EQ(empty.GetContext(
                *ctx, [](Context&) { return 7; }, [](Context&) { return std::string(); }),
            0)
      << "the empty key is the key of the initial value";
}

// When the insets fit, each side moves inwards: 10 - 3 = 7 and 10 - 4 = 6 in the first case. When
// they exceed the axis, it collapses to a point that divides it in the ratio of the insets: for
// 10..14 with 2 and 6, that is 10 + 4 * 2 / 8 = 11. The other axis is not affected.
TEST(SidesTest, InsetRectShrinksOrCollapsesEachAxis) {
  struct Case {
    Sides Insets;
    RectangleF32 In;
    RectangleF32 Out;
  } cases[] = {
      {{1, 2, 3, 4}, RectF32(0, 0, 10, 10), RectF32(1, 2, 7, 6)},
      {{8, 0, 8, 0}, RectF32(0, 0, 10, 10), RectF32(5, 0, 5, 10)},
      {{2, 0, 6, 0}, RectF32(10, 0, 14, 10), RectF32(11, 0, 11, 10)},
      {{0, 5, 0, 5}, RectF32(0, 0, 10, 10), RectF32(0, 5, 10, 5)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Insets.InsetRect(c.In), c.Out);

  SideLengths onlyLeft;
  onlyLeft.Left = Length{4};
  // The argument fills each side that has no length of its own, here all but the left.
  EXPECT_EQ(onlyLeft.Zero(8), (Sides{4, 8, 8, 8}));
}

}  // namespace
}  // namespace ulmix::ui
