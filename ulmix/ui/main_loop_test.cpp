#include "ulmix/ui/main_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ulmix/ui/fonts.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/testing/recording_renderer.h"

namespace ulmix::ui {
namespace {

using testing::DrawCall;
using testing::FillRectangleCall;
using testing::PresentCall;

std::string KindOf(const Event& event) {
  if (std::holds_alternative<DisplayCloseEvent>(event)) return "close";
  if (std::holds_alternative<KeyDownEvent>(event)) return "key";
  if (std::holds_alternative<MouseMoveEvent>(event)) return "move";
  if (std::holds_alternative<RefreshEvent>(event)) return "refresh";
  return "other";
}

// A root whose Init, Render and Handle the test scripts. Every frame it draws starts with a
// Clear, so that frames can be told apart in the recorded calls.
class ScriptedRoot : public ControlBase {
 public:
  Status Init(Context& ctx) override { return OnInit ? OnInit(ctx) : Status{}; }
  void Render(Context& ctx) override {
    ++Renders;
    ctx.Renderer().Clear({1, 2, 3, 255});
    if (OnRender) OnRender(ctx, Renders);
  }
  bool Handle(Context& ctx, const Event& event) override {
    Seen.push_back(KindOf(event));
    if (OnHandle) OnHandle(ctx, event);
    return false;
  }

  std::function<Status(Context&)> OnInit;
  std::function<void(Context&, int frame)> OnRender;
  std::function<void(Context&, const Event&)> OnHandle;
  int Renders = 0;
  std::vector<std::string> Seen;
};

// An overlay that keeps the kinds of the events it is offered.
class SpyOverlay : public ControlBase {
 public:
  bool Handle(Context&, const Event& event) override {
    Seen.push_back(KindOf(event));
    return false;
  }
  std::vector<std::string> Seen;
};

class MainLoopTest : public ::testing::Test {
 protected:
  Status RunScripted(EventWait wait = EventWait::Poll) {
    return RunWait(renderer_, nullptr, root_, wait);
  }

  // Quits while drawing frame `frame`.
  void QuitInFrame(int frame) {
    root_->OnRender = [frame](Context& ctx, int drawn) {
      if (drawn == frame) ctx.Quit();
    };
  }

  // For every presented frame, whether it showed the tooltip box.
  std::vector<bool> TooltipPerFrame() const {
    std::vector<bool> frames;
    bool shown = false;
    for (const DrawCall& call : renderer_.Calls()) {
      if (std::holds_alternative<PresentCall>(call)) {
        frames.push_back(shown);
        shown = false;
      } else if (const auto* fill = std::get_if<FillRectangleCall>(&call)) {
        shown = shown || fill->Color == ulmix::Color{0, 0, 0, 0xbf};
      }
    }
    return frames;
  }

  testing::RecordingRenderer renderer_;
  std::shared_ptr<ScriptedRoot> root_ = std::make_shared<ScriptedRoot>();
};

TEST_F(MainLoopTest, AFailingInitIsReturnedAndNothingIsDrawn) {
  root_->OnInit = [](Context& ctx) -> Status {
    EXPECT_TRUE(ctx.Fonts().CreateFontPath("default", "fonts/a.ttf", 10).has_value());
    return Fail("no fonts today");
  };
  const Status status = RunScripted();
  ASSERT_FALSE(status.has_value());
  EXPECT_EQ(status.error().Message, "no fonts today");
  EXPECT_EQ(renderer_.PushEventsCalls(), 0);
  EXPECT_EQ(root_->Renders, 0);
  EXPECT_TRUE(renderer_.Calls().empty());
  EXPECT_EQ(renderer_.RefreshCalls(), 0) << "no ticker and no first refresh";
  EXPECT_EQ(renderer_.Destroyed().DestroyedFonts, (std::vector<std::string>{"fonts/a.ttf"}))
      << "the registries are destroyed";
}

TEST_F(MainLoopTest, RunsWithTheDefaultStyleWhenGivenNone) {
  root_->OnInit = [](Context& ctx) -> Status {
    EXPECT_EQ(ctx.Style().Palette, DefaultPalette());
    EXPECT_EQ(ctx.Style().Fonts.Tooltip, "default");
    return {};
  };
  QuitInFrame(1);
  EXPECT_TRUE(RunScripted().has_value());

  Style style = DefaultStyle();
  QuitInFrame(2);
  root_->OnInit = [&style](Context& ctx) -> Status {
    EXPECT_EQ(&ctx.Style(), &style);
    return {};
  };
  EXPECT_TRUE(RunWait(renderer_, &style, root_, EventWait::Poll).has_value());
}

TEST_F(MainLoopTest, ARootWithoutInitRuns) {
  struct QuittingRoot : ControlBase {
    void Render(Context& ctx) override { ctx.Quit(); }
  };
  EXPECT_TRUE(ui::Run(renderer_, nullptr, std::make_shared<QuittingRoot>()).has_value());
}

TEST_F(MainLoopTest, AQuitWhileDrawingEndsTheLoopBeforeTheFrameIsPresented) {
  QuitInFrame(2);
  EXPECT_TRUE(RunScripted().has_value());
  EXPECT_EQ(root_->Renders, 2);
  EXPECT_EQ(renderer_.PushEventsCalls(), 1);
  ASSERT_FALSE(renderer_.Calls().empty());
  EXPECT_TRUE(std::holds_alternative<testing::ClearCall>(renderer_.Calls().back()))
      << "the second frame is drawn and never presented";
}

TEST_F(MainLoopTest, ACloseRequestEndsTheLoopAndReachesNoControl) {
  auto spy = std::make_shared<SpyOverlay>();
  root_->OnInit = [&spy](Context& ctx) -> Status {
    ctx.Overlays().AddOnTop("spy", spy, OverlayStart::Shown);
    ctx.Overlays().Show(std::string(kDebugOverlayName));
    return {};
  };
  renderer_.OnPushEvents([this](int call) {
    if (call == 1) {
      renderer_.QueueEvent(MouseMoveEvent(0, 5, 5, 0));
      renderer_.QueueEvent(DisplayCloseEvent{});
      renderer_.QueueEvent(KeyDownEvent(0, Key::A, KeyModifier::None));
    }
  });
  EXPECT_TRUE(RunScripted().has_value());
  EXPECT_EQ(renderer_.PushEventsCalls(), 1);
  EXPECT_EQ(root_->Renders, 1);
  const std::vector<std::string> delivered{"refresh", "move", "key"};
  EXPECT_EQ(root_->Seen, delivered) << "events queued behind the close still arrive";
  EXPECT_EQ(spy->Seen, delivered);
}

TEST_F(MainLoopTest, ArrangesTheStackIntoTheWindowEveryPass) {
  for (geom::Point size : {geom::Point{0, 0}, geom::Point{300, 200}}) {
    renderer_.SetSize(size);
    QuitInFrame(root_->Renders + 1);
    EXPECT_TRUE(RunScripted().has_value());
    EXPECT_EQ(root_->Bounds(),
              geom::RectF32(0, 0, static_cast<float>(size.X), static_cast<float>(size.Y)));
    EXPECT_EQ(root_->Offset(), (geom::PointF32{0, 0}));
    EXPECT_EQ(root_->Parent(), nullptr);
  }
}

// Pass 1 delivers a move, after which the root asks for a tooltip; pass 2 delivers nothing,
// so the loop rests until the move of the first wait, with the same request; after the next
// frame it rests again until a key press without one; the fifth frame quits.
TEST_F(MainLoopTest, TheTooltipFollowsTheRequestsOfPassesWithEvents) {
  std::vector<bool> visibilityChanges;
  root_->OnInit = [&](Context& ctx) -> Status {
    EXPECT_TRUE(ctx.Fonts().CreateFontPath("default", "fonts/a.ttf", 10).has_value());
    ctx.Overlays().VisibilityChanged().AddHandler([&](const OverlayVisibilityChangedEvent& args) {
      visibilityChanges.push_back(args.Visible);
    });
    return {};
  };
  root_->OnHandle = [](Context& ctx, const Event& event) {
    if (std::holds_alternative<MouseMoveEvent>(event)) ctx.ShowTooltip("hint");
  };
  renderer_.OnPushEvents([this](int call) {
    if (call == 1) renderer_.QueueEvent(MouseMoveEvent(0, 5, 5, 0));
  });
  renderer_.OnAwaitEvents([this](int call) {
    if (call == 1) renderer_.QueueEvent(MouseMoveEvent(0, 5, 5, 0));
    if (call == 2) renderer_.QueueEvent(KeyDownEvent(0, Key::A, KeyModifier::None));
    if (call == 3) renderer_.QueueUntranslated();
  });
  QuitInFrame(5);
  EXPECT_TRUE(RunScripted().has_value());

  EXPECT_EQ(TooltipPerFrame(), (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(visibilityChanges, (std::vector<bool>{true, false}))
      << "a repeated request keeps the tooltip without hiding and showing it";
}

// Nothing on the root moves: after the frame that answers the first refresh and one that
// shows the state after it, the loop presents nothing until an event arrives, and then draws
// and presents one frame at once.
TEST_F(MainLoopTest, AScreenAtRestPresentsNoFrameUntilAnEventArrives) {
  struct AtWait {
    int Presented;
    int Rendered;
  };
  std::vector<AtWait> waits;
  renderer_.OnAwaitEvents([&](int call) {
    waits.push_back({renderer_.PushEventsCalls(), root_->Renders});
    if (call == 1) renderer_.QueueEvent(KeyDownEvent(0, Key::A, KeyModifier::None));
    if (call == 2) renderer_.QueueEvent(MouseMoveEvent(0, 5, 5, 0));
    if (call == 3) renderer_.QueueEvent(DisplayCloseEvent{});
  });
  EXPECT_TRUE(RunScripted().has_value());

  ASSERT_EQ(waits.size(), 3u);
  EXPECT_EQ(waits[0].Presented, 2);
  EXPECT_EQ(waits[0].Rendered, 2);
  for (std::size_t i = 1; i < waits.size(); ++i) {
    EXPECT_EQ(waits[i].Presented, waits[i - 1].Presented + 1) << "one frame per event, wait " << i;
    EXPECT_EQ(waits[i].Rendered, waits[i - 1].Rendered + 1) << "wait " << i;
  }
  EXPECT_EQ(root_->Seen, (std::vector<std::string>{"refresh", "key", "move"}));
}

// A resized window goes on being shaped by the system after it tells of it: the loop draws
// and presents a frame at every pass, also at those without events, until the next refresh
// arrives; then it rests again. The test decides when that refresh comes.
TEST_F(MainLoopTest, AResizedWindowIsDrawnAtEveryPassUntilTheNextRefresh) {
  renderer_.OnPushEvents([this](int call) {
    if (call == 1) {
      renderer_.HoldRefreshes(true);
      renderer_.QueueEvent(DisplayResizeEvent(0, geom::RectF32(0, 0, 800, 600)));
    }
    if (call == 4) renderer_.QueueRefresh();
  });
  int presentedBeforeRest = 0;
  renderer_.OnAwaitEvents([&](int) {
    presentedBeforeRest = renderer_.PushEventsCalls();
    renderer_.QueueEvent(DisplayCloseEvent{});
  });
  EXPECT_TRUE(RunScripted().has_value());
  EXPECT_EQ(presentedBeforeRest, 5)
      << "frames at passes 2 and 3 (no events), 4 (the refresh) and 5, then the rest";
  EXPECT_EQ(renderer_.AwaitEventsCalls(), 1);
}

// The root asks to animate on each of its first three refreshes, so the ticker keeps them
// coming, and quits on the fourth. Controls change only while handling events: a frame
// that follows none would show the last picture again, so none is drawn, however long the
// refresh takes to come. Every frame after the first follows at least one event.
TEST_F(MainLoopTest, AnAnimatingScreenDrawsAFrameOnlyAfterAnEvent) {
  int refreshes = 0;
  int eventsSinceFrame = 0;
  std::vector<int> eventsBeforeFrame;
  root_->OnHandle = [&](Context& ctx, const Event& event) {
    ++eventsSinceFrame;
    if (!std::holds_alternative<RefreshEvent>(event)) return;
    if (++refreshes < 4) {
      ctx.Animate();
    } else {
      ctx.Quit();
    }
  };
  root_->OnRender = [&](Context&, int) {
    eventsBeforeFrame.push_back(eventsSinceFrame);
    eventsSinceFrame = 0;
  };
  EXPECT_TRUE(RunScripted().has_value());

  EXPECT_EQ(refreshes, 4);
  ASSERT_GE(eventsBeforeFrame.size(), 4u) << "a frame after each of the first three refreshes";
  for (std::size_t i = 1; i < eventsBeforeFrame.size(); ++i) {
    EXPECT_GT(eventsBeforeFrame[i], 0) << "frame " << i + 1 << " follows no event";
  }
  EXPECT_EQ(renderer_.PushEventsCalls(), root_->Renders) << "every frame drawn is presented";
}

// Blocking for input, the loop sleeps in PushEvents until input arrives: only the refresh
// ticker can wake it after the first frame, and it does so because the root animates.
TEST_F(MainLoopTest, AnimatingWakesAWaitingLoop) {
  int refreshes = 0;
  root_->OnHandle = [&refreshes](Context& ctx, const Event& event) {
    if (!std::holds_alternative<RefreshEvent>(event)) return;
    if (++refreshes == 1) {
      ctx.Animate();
    } else {
      ctx.Quit();
    }
  };
  EXPECT_TRUE(RunScripted(EventWait::Block).has_value());
  EXPECT_EQ(refreshes, 2);
}

}  // namespace
}  // namespace ulmix::ui
