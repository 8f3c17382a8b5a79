/*
 * Drives an Overlays stack over one root control and checks who is told, drawn, arranged and
 * offered events, and in what order. The overlays and the fixture's notification handlers write
 * into one shared log, so a single vector comparison covers both the calls and their order
 * relative to the notifications. Showing or hiding an overlay also writes to that log, so tests
 * clear it after such setup and before the step they check.
 */
#include "ulmix/ui/overlays.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ulmix/ui/context_fixture_test.h"

namespace ulmix::ui {
namespace {

// An overlay that writes what happens to it into a log shared by the whole stack.
class LoggingOverlay : public ControlBase {
 public:
  LoggingOverlay(std::string name, std::vector<std::string>& log, bool handles = false)
      : name_(std::move(name)), log_(log), handles_(handles) {}

  void Arrange(Context& ctx, geom::RectangleF32 bounds, geom::PointF32 offset,
               Control* parent) override {
    ControlBase::Arrange(ctx, bounds, offset, parent);
    ++Arranged;
  }
  bool Handle(Context&, const Event&) override {
    // Logged whatever the answer, so the log shows that the event was offered even when handles_
    // is false and the event travels on.
    log_.push_back(name_ + " handles");
    return handles_;
  }
  void Render(Context&) override { log_.push_back(name_ + " renders"); }
  void Shown() override { log_.push_back(name_ + " shown"); }
  void Hidden() override { log_.push_back(name_ + " hidden"); }

  int Arranged = 0;

 private:
  std::string name_;
  // A reference to the fixture's log, which must outlive every overlay that writes to it.
  std::vector<std::string>& log_;
  bool handles_;
};

class OverlaysTest : public ContextTest {
 protected:
  OverlaysTest() {
    // The three handlers use different prefixes, so the log tells the general change notification
    // apart from the shown and hidden ones and fixes their order.
    overlays_->OverlayShown().AddHandler(
        [this](const std::string& name) { log_.push_back("notified shown " + name); });
    overlays_->OverlayHidden().AddHandler(
        [this](const std::string& name) { log_.push_back("notified hidden " + name); });
    overlays_->VisibilityChanged().AddHandler([this](const OverlayVisibilityChangedEvent& args) {
      log_.push_back("changed " + args.Name + (args.Visible ? " visible" : " hidden"));
    });
  }

  std::shared_ptr<LoggingOverlay> Overlay(const std::string& name, bool handles = false) {
    return std::make_shared<LoggingOverlay>(name, log_, handles);
  }

  // The declaration order matters: content_ binds a reference to log_, and overlays_ is built from
  // content_. Members are destroyed in reverse, so the log goes last.
  std::vector<std::string> log_;
  std::shared_ptr<LoggingOverlay> content_ = Overlay("root");
  std::shared_ptr<Overlays> overlays_ = std::make_shared<Overlays>(content_);
};

TEST_F(OverlaysTest, ShowingTellsTheOverlayThenNotifies) {
  overlays_->AddOnTop("hidden", Overlay("hidden"), OverlayStart::Hidden);
  EXPECT_TRUE(log_.empty()) << "adding hidden notifies nothing";

  overlays_->AddOnTop("a", Overlay("a"), OverlayStart::Shown);
  // The overlay's own Shown() comes first, then VisibilityChanged, then OverlayShown. Hiding
  // follows the same pattern below.
  EXPECT_EQ(log_, (std::vector<std::string>{"a shown", "changed a visible", "notified shown a"}));
  EXPECT_TRUE(overlays_->IsVisible("a"));

  log_.clear();
  overlays_->Show("a");
  EXPECT_TRUE(log_.empty()) << "the visibility it already has changes nothing";

  overlays_->Toggle("a");
  EXPECT_EQ(log_, (std::vector<std::string>{"a hidden", "changed a hidden", "notified hidden a"}));
  EXPECT_FALSE(overlays_->IsVisible("a"));
}

TEST_F(OverlaysTest, AnUnknownNameIsRecordedAndNotifiedButNeverDrawn) {
  overlays_->Show("nobody");
  EXPECT_TRUE(overlays_->IsVisible("nobody"));
  // No control stands behind the name, so there is no "nobody shown" line; only the two
  // notifications appear.
  EXPECT_EQ(log_, (std::vector<std::string>{"changed nobody visible", "notified shown nobody"}));

  log_.clear();
  overlays_->Render(*ctx_);
  EXPECT_EQ(log_, (std::vector<std::string>{"root renders"}));
}

TEST_F(OverlaysTest, AnOverlayIsDrawnOnlyWhileOneThatWasAddedIsVisible) {
  // The steps build on each other, each acting on the stack the earlier ones left, so their order
  // cannot be changed freely. Hiding "a" still expects true because "b" is visible. After "b" is
  // hidden too, "nobody" is still marked visible, yet false is expected since it has no control to
  // draw.
  const struct {
    const char* Name;
    std::function<void()> Change;
    bool Drawn;
  } steps[] = {
      {"none added", [] {}, false},
      {"one added hidden", [this] { overlays_->AddOnTop("a", Overlay("a"), OverlayStart::Hidden); },
       false},
      {"a name never added shown", [this] { overlays_->Show("nobody"); }, false},
      {"the added one shown", [this] { overlays_->Show("a"); }, true},
      {"another added visible",
       [this] { overlays_->AddOnTop("b", Overlay("b"), OverlayStart::Shown); }, true},
      {"the first hidden", [this] { overlays_->Hide("a"); }, true},
      {"both hidden", [this] { overlays_->Hide("b"); }, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Name);
    step.Change();
    EXPECT_EQ(overlays_->DrawsAnOverlay(), step.Drawn);
  }
}

TEST_F(OverlaysTest, DrawsTheRootThenTheVisibleOverlaysBottomToTop) {
  auto hidden = Overlay("hidden");
  overlays_->AddOnTop("first", Overlay("first"), OverlayStart::Shown);
  overlays_->AddOnTop("hidden", hidden, OverlayStart::Hidden);
  overlays_->AddOnTop("second", Overlay("second"), OverlayStart::Shown);
  // Drops the shown lines of "first" and "second", so that the final comparison holds renders
  // alone.
  log_.clear();

  overlays_->Arrange(*ctx_, geom::RectF32(0, 0, 50, 40), {1, 2}, nullptr);
  EXPECT_EQ(hidden->Arranged, 1) << "hidden overlays are arranged all the same";
  EXPECT_EQ(hidden->Bounds(), geom::RectF32(0, 0, 50, 40));
  EXPECT_EQ(hidden->Offset(), (geom::PointF32{1, 2}));
  EXPECT_EQ(content_->Bounds(), geom::RectF32(0, 0, 50, 40));

  overlays_->Render(*ctx_);
  EXPECT_EQ(log_, (std::vector<std::string>{"root renders", "first renders", "second renders"}));
}

TEST_F(OverlaysTest, EveryVisibleOverlaySeesTheEventAndOneThatHandlesItKeepsItFromTheRoot) {
  overlays_->AddOnTop("grabber", Overlay("grabber", true), OverlayStart::Shown);
  overlays_->AddOnTop("hidden", Overlay("hidden"), OverlayStart::Hidden);
  overlays_->AddOnTop("watcher", Overlay("watcher"), OverlayStart::Shown);
  log_.clear();

  EXPECT_TRUE(overlays_->Handle(*ctx_, RefreshEvent{}));
  // "grabber" lies below "watcher" and handles the event, yet "watcher" is still offered it
  // afterwards. Handling does not stop the pass through the overlays; it only keeps the root out
  // and makes Handle return true.
  EXPECT_EQ(log_, (std::vector<std::string>{"grabber handles", "watcher handles"}));

  overlays_->Hide("grabber");
  log_.clear();
  // With "grabber" hidden, "watcher" declines and the root gets its turn. The root declines as
  // well, so the stack reports false.
  EXPECT_FALSE(overlays_->Handle(*ctx_, RefreshEvent{}));
  EXPECT_EQ(log_, (std::vector<std::string>{"watcher handles", "root handles"}));
}

TEST_F(OverlaysTest, ANameAddedTwiceIsDrawnAndOfferedTwice) {
  overlays_->AddOnTop("twice", Overlay("twice"), OverlayStart::Shown);
  // The second add puts a new control under the same name but leaves the first position in the
  // stack. Both positions then lead to "again", which is why it appears twice below and the first
  // control not at all.
  overlays_->AddOnTop("twice", Overlay("again"), OverlayStart::Hidden);
  EXPECT_FALSE(overlays_->IsVisible("twice")) << "adding marks the name hidden";
  // One Show is enough for both positions, because visibility belongs to the name.
  overlays_->Show("twice");
  log_.clear();

  overlays_->Render(*ctx_);
  overlays_->Handle(*ctx_, RefreshEvent{});
  EXPECT_EQ(log_, (std::vector<std::string>{"root renders", "again renders", "again renders",
                                            "again handles", "again handles", "root handles"}));
}

TEST_F(OverlaysTest, TheStackStandsForItsRootControl) {
  overlays_->Arrange(*ctx_, geom::RectF32(0, 0, 50, 40), {0, 0}, nullptr);
  EXPECT_EQ(overlays_->Bounds(), content_->Bounds());
  EXPECT_EQ(overlays_->ChildControls(), (std::vector<ControlPtr>{content_}));
}

}  // namespace
}  // namespace ulmix::ui
