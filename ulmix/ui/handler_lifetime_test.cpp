// A control that is taken out of the tree by its own handler must live until that handler
// has returned: whatever runs the handler holds a reference to it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ulmix/ui/context_fixture_test.h"
#include "ulmix/ui/control.h"
#include "ulmix/ui/overlays.h"

namespace ulmix::ui {
namespace {

// What the test sees of a watched control's life; it outlives the control.
struct Watch {
  int Handling = 0;  // Handle calls of the control on the stack
  bool Destroyed = false;
  bool DestroyedWhileHandling = false;
};

// A control that writes its life into a Watch. Its Handle is the plain mouse handling,
// which goes on after the click handlers (it asks for the tooltip), so a control freed by
// its click handler would be read after it was freed.
class Watched : public ControlBase {
 public:
  explicit Watched(Watch& watch) : watch_(watch) { Tooltip = "watched"; }
  ~Watched() override {
    watch_.Destroyed = true;
    if (watch_.Handling > 0) watch_.DestroyedWhileHandling = true;
  }

  bool Handle(Context& ctx, const Event& event) override {
    Watch& watch = watch_;  // still valid should the control be gone on return
    ++watch.Handling;
    bool handled = ControlBase::Handle(ctx, event);
    --watch.Handling;
    return handled;
  }

 private:
  Watch& watch_;
};

// The root of a tree that holds the watched control, and the change that takes it out.
// Neither may hold the watched control itself, or it would never be freed.
struct Tree {
  ControlPtr Root;
  std::function<void()> TakeOut;
};

ControlPtr Placeholder() {
  return std::make_shared<ControlBase>();
}

class HandlerLifetimeTest : public ContextTest {};

TEST_F(HandlerLifetimeTest, AControlTakenOutByItsOwnClickLivesUntilItsHandleReturns) {
  const struct {
    const char* Name;
    std::function<Tree(ControlPtr watched)> Build;
  } cases[] = {
      {"a child that removes itself from its container",
       [](ControlPtr watched) {
         auto panel = std::make_shared<ContainerBase>();
         const Control* raw = watched.get();
         panel->AddChild(std::move(watched));
         panel->AddChild(Placeholder());
         return Tree{panel, [panel = panel.get(), raw] {
                       std::erase_if(panel->Children,
                                     [raw](const ControlPtr& c) { return c.get() == raw; });
                     }};
       }},
      {"a proxy's content that replaces itself",
       [](ControlPtr watched) {
         auto proxy = std::make_shared<Proxy>(std::move(watched));
         return Tree{proxy, [proxy = proxy.get()] { proxy->Content = Placeholder(); }};
       }},
      {"the root of an overlay stack that replaces itself",
       [](ControlPtr watched) {
         auto stack = std::make_shared<Overlays>(std::move(watched));
         return Tree{stack, [stack = stack.get()] { stack->Content = Placeholder(); }};
       }},
      {"an overlay that puts another in its place",
       [](ControlPtr watched) {
         auto stack = std::make_shared<Overlays>(Placeholder());
         stack->AddOnTop("watched", std::move(watched), OverlayStart::Shown);
         return Tree{stack, [stack = stack.get()] {
                       stack->AddOnTop("watched", Placeholder(), OverlayStart::Shown);
                     }};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Watch watch;
    auto watched = std::make_shared<Watched>(watch);
    Watched& control = *watched;
    Tree tree = c.Build(std::move(watched));
    control.ControlClicked().AddHandler(
        [takeOut = tree.TakeOut](Context&, const ControlClickedEvent&) { takeOut(); });
    tree.Root->Arrange(*ctx_, geom::RectF32(0, 0, 100, 100), {}, nullptr);

    EXPECT_TRUE(tree.Root->Handle(*ctx_, MouseButtonDownEvent(0, 10, 10, MouseButton::Left)));
    EXPECT_FALSE(watch.DestroyedWhileHandling);
    EXPECT_TRUE(watch.Destroyed) << "taken out of the tree and freed once its Handle returned";
  }
}

}  // namespace
}  // namespace ulmix::ui
