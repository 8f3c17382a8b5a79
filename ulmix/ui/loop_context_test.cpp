/*
 * Checks the context on its own, without the main loop or the ticker thread, by handing it events
 * directly and reading its state back. The root control logs the kind of each event it receives,
 * which shows what the context passes on and what it keeps to itself. Other tests cover the quit
 * and animate flags, the lookup of the resource provider and the release of fonts and textures
 * when the context goes.
 */
#include "ulmix/ui/loop_context.h"

#include <gtest/gtest.h>

#include <vector>

#include "ulmix/ui/context_fixture_test.h"
#include "ulmix/ui/debug_overlay.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/resources.h"
#include "ulmix/ui/textures.h"
#include "ulmix/ui/tooltip.h"

namespace ulmix::ui {
namespace {

// A root control that keeps the types of the events it sees.
class EventLog : public ControlBase {
 public:
  bool Handle(Context&, const Event& event) override {
    Seen.push_back(TypeNameOf(event));
    // False leaves the event unconsumed, so the log does not change how it travels on.
    return false;
  }
  static std::string TypeNameOf(const Event& event) {
    if (std::holds_alternative<DisplayCloseEvent>(event)) return "close";
    if (std::holds_alternative<KeyDownEvent>(event)) return "key down";
    if (std::holds_alternative<MouseMoveEvent>(event)) return "mouse move";
    return "other";
  }
  std::vector<std::string> Seen;
};

class LoopContextTest : public ContextTest {
 protected:
  // The fixture's context is replaced by one over the logging root. log_ has its initial value by
  // then, because member initializers run before the constructor body.
  LoopContextTest() {
    root_ = log_;
    ctx_ = std::make_unique<LoopContext>(renderer_, style_, root_);
  }
  std::shared_ptr<EventLog> log_ = std::make_shared<EventLog>();
};

TEST_F(LoopContextTest, StartsEmptyWithTheLibraryOverlaysHidden) {
  EXPECT_FALSE(ctx_->HasQuit());
  EXPECT_EQ(ctx_->KeyModifiers(), KeyModifier::None);
  EXPECT_EQ(ctx_->MousePosition(), (geom::PointF32{0, 0}));
  EXPECT_EQ(ctx_->Fonts().Font("default"), nullptr);
  EXPECT_EQ(&ctx_->Style(), &style_);
  EXPECT_EQ(&ctx_->Renderer(), &renderer_);
  EXPECT_FALSE(ctx_->Overlays().IsVisible(std::string(kTooltipOverlayName)));
  EXPECT_FALSE(ctx_->Overlays().IsVisible(std::string(kDebugOverlayName)));
  // The hidden overlays are not listed as children, which leaves the root alone.
  EXPECT_EQ(ctx_->Overlays().ChildControls(), (std::vector<ControlPtr>{root_}));
}

TEST_F(LoopContextTest, KeepsTheLastModifiersAndMousePositionAndPassesEventsOn) {
  ctx_->Handle(KeyDownEvent(0, Key::A, KeyModifier::Shift | KeyModifier::Control));
  EXPECT_EQ(ctx_->KeyModifiers(), KeyModifier::Shift | KeyModifier::Control);
  // The modifiers of a key-up replace the earlier set as a whole: Shift and Control are gone and
  // Alt alone remains.
  ctx_->Handle(KeyUpEvent(0, Key::A, KeyModifier::Alt));
  EXPECT_EQ(ctx_->KeyModifiers(), KeyModifier::Alt);
  ctx_->Handle(MouseMoveEvent(0, 12, 34, 0));
  EXPECT_EQ(ctx_->MousePosition(), (geom::PointF32{12, 34}));
  ctx_->Handle(MouseButtonDownEvent(0, 50, 60, MouseButton::Left));
  EXPECT_EQ(ctx_->MousePosition(), (geom::PointF32{12, 34})) << "only moves move the mouse";
  // Key down, key up, move and button down: the context reads state from the first three, yet all
  // four reach the root.
  EXPECT_EQ(log_->Seen.size(), 4u);
}

TEST_F(LoopContextTest, ACloseRequestQuitsAndReachesNoControl) {
  ctx_->Overlays().Show(std::string(kDebugOverlayName));
  ctx_->Handle(DisplayCloseEvent{});
  // A second close request checks that raising a raised signal does no harm.
  ctx_->Handle(DisplayCloseEvent{});
  EXPECT_TRUE(ctx_->HasQuit());
  EXPECT_TRUE(log_->Seen.empty());

  ctx_->Handle(KeyDownEvent(0, Key::A, KeyModifier::None));
  // The key press is the only entry, so neither close request left one.
  EXPECT_EQ(log_->Seen, (std::vector<std::string>{"key down"}))
      << "events after the close are still delivered";
}

TEST_F(LoopContextTest, QuitIsRaisedOnce) {
  ctx_->Quit();
  ctx_->Quit();
  EXPECT_TRUE(ctx_->HasQuit());
  // HasQuit and QuitSignal read the same signal, the second being the view the ticker thread gets.
  EXPECT_TRUE(ctx_->QuitSignal().IsRaised());
}

// The system may go on shaping the window after telling of it: frames keep coming until
// the refresh asked for here has been handled.
TEST_F(LoopContextTest, AResizeKeepsFramesComingUntilTheNextRefresh) {
  EXPECT_FALSE(ctx_->Resizing());
  ctx_->Handle(DisplayResizeEvent(0, geom::RectF32(0, 0, 800, 600)));
  EXPECT_TRUE(ctx_->Resizing());
  EXPECT_TRUE(ctx_->AnimateFlag().load()) << "a refresh is on its way";
  // An event of another kind is passed in between to show that it leaves the resizing state alone.
  ctx_->Handle(KeyDownEvent(0, Key::A, KeyModifier::None));
  EXPECT_TRUE(ctx_->Resizing()) << "only a refresh ends it";
  ctx_->Handle(RefreshEvent(0));
  EXPECT_FALSE(ctx_->Resizing());
}

TEST_F(LoopContextTest, AnimateSetsTheFlagTheTickerTakes) {
  EXPECT_FALSE(ctx_->AnimateFlag().load());
  ctx_->Animate();
  ctx_->Animate();
  // exchange returns the old value and clears the flag in one step, so two Animate calls before it
  // amount to a single request.
  EXPECT_TRUE(ctx_->AnimateFlag().exchange(false));
}

TEST_F(LoopContextTest, ResourcesAreTheRenderersCurrentProvider) {
  auto provider = std::make_unique<OSResources>();
  // The address is taken before the move, since the unique_ptr is null afterwards.
  Resources* installed = provider.get();
  renderer_.SetResourceProvider(std::move(provider));
  // The provider was installed after the context was built, so this holds only because the context
  // asks the renderer on each call.
  EXPECT_EQ(&ctx_->Resources(), installed);
}

TEST_F(LoopContextTest, AContextDroppedReleasesEveryRegisteredFontAndTexture) {
  RegisterFont("default");
  ASSERT_TRUE(ctx_->Textures()
                  .CreateTextureFromImage("pixel", ulmix::Image(1, 1), KeepSource::Yes)
                  .has_value());
  // Only the context is destroyed here; the renderer lives on in the fixture, so its record of
  // released fonts and textures can still be read.
  ctx_.reset();
  EXPECT_EQ(renderer_.Destroyed().DestroyedFonts, (std::vector<std::string>{"fonts/default.ttf"}));
  EXPECT_EQ(renderer_.Destroyed().DestroyedTextures.size(), 1u);
}

}  // namespace
}  // namespace ulmix::ui
