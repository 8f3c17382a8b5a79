/*
 * Tests the recording renderer that stands in for a real back end: queued events reach their
 * target in order, calls can be read back afterwards, textures remember what they were made of,
 * and fonts measure text by fixed metrics. Each test builds its own renderer, so no state carries
 * over. Where events matter, PushEvents hands them to an EventLog, which turns them into words, so
 * that one vector comparison checks content and order together.
 */
#include "ulmix/ui/testing/recording_renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ulmix::ui::testing {
namespace {

// Writes down the events it receives, one word each.
class EventLog : public EventTarget {
 public:
  void Handle(const Event& event) override {
    if (const auto* key = std::get_if<KeyDownEvent>(&event)) {
      // Logs the enumerator's number, so the expected "key 128" for Key::W and "key 47" for
      // Key::Escape depend on those values staying as they are.
      Seen.push_back("key " + std::to_string(std::to_underlying(key->Key)));
    } else if (std::holds_alternative<RefreshEvent>(event)) {
      Seen.push_back("refresh");
    } else if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
      // Only X is logged, cut to a whole number: a move to (7, 8) becomes "move 7".
      Seen.push_back("move " + std::to_string(static_cast<int>(move->X)));
    }
  }
  std::vector<std::string> Seen;
};

using Words = std::vector<std::string>;

TEST(RecordingRendererTest, PushEventsPresentsThenDeliversWhatIsQueued) {
  RecordingRenderer renderer;
  EventLog log;
  // Drawn before the first PushEvents, so this call must come ahead of every PresentCall; the
  // check of Calls().front() at the end relies on it.
  renderer.FillRectangle(geom::RectF32(0, 0, 1, 1), {1, 1, 1, 255});
  EXPECT_FALSE(renderer.PushEvents(log, EventWait::Poll)) << "nothing queued";

  renderer.QueueEvent(KeyDownEvent(0, Key::W, KeyModifier::None));
  // Placed between two queued events to show that a refresh takes its turn in the same queue.
  renderer.Refresh();
  renderer.QueueEvent(MouseMoveEvent(0, 7, 8));
  EXPECT_TRUE(renderer.PushEvents(log, EventWait::Poll));
  EXPECT_EQ(log.Seen, (Words{"key 128", "refresh", "move 7"}));

  renderer.QueueUntranslated();
  EXPECT_TRUE(renderer.PushEvents(log, EventWait::Poll))
      << "a native event without a record counts";
  // Still the three words from before: the untranslated event made PushEvents return true but gave
  // the target nothing.
  EXPECT_EQ(log.Seen.size(), 3u);

  EXPECT_EQ(renderer.PushEventsCalls(), 3);
  // One present for each PushEvents, including the first, which had nothing to deliver and
  // returned false.
  EXPECT_EQ(renderer.CallsOf<PresentCall>().size(), 3u);
  EXPECT_TRUE(std::holds_alternative<FillRectangleCall>(renderer.Calls().front()));
}

TEST(RecordingRendererTest, AScriptQueuesTheEventsOfEachCall) {
  RecordingRenderer renderer;
  renderer.OnPushEvents([&](int call) {
    // Calls are counted from 1, and the script runs before the queue is delivered: the key queued
    // during call 2 is received by that same call.
    if (call == 2) renderer.QueueEvent(KeyDownEvent(0, Key::Escape, KeyModifier::None));
  });
  EventLog log;
  EXPECT_FALSE(renderer.PushEvents(log, EventWait::Poll));
  EXPECT_TRUE(renderer.PushEvents(log, EventWait::Poll));
  EXPECT_EQ(log.Seen, Words{"key 47"});
}

TEST(RecordingRendererTest, AWaitingPushEventsIsWokenByARefreshFromAnotherThread) {
  RecordingRenderer renderer;
  EventLog log;
  std::jthread ticker([&] { renderer.Refresh(); });
  // The refresh may come before or during this wait, depending on how the threads are scheduled;
  // the call must return true either way.
  EXPECT_TRUE(renderer.PushEvents(log, EventWait::Block));
  ticker.join();
  // Collects the refresh if the blocking call woke without delivering it. The result is ignored
  // because the queue may already be empty; what counts is that the log holds the refresh exactly
  // once.
  renderer.PushEvents(log, EventWait::Poll);
  EXPECT_EQ(log.Seen, Words{"refresh"});
  EXPECT_EQ(renderer.RefreshCalls(), 1);
}

TEST(RecordingRendererTest, TexturesHaveTheSizeOfWhatTheyAreMadeOf) {
  RecordingRenderer renderer;
  ulmix::Image image(6, 3);
  // One pixel is set so that the image comparisons below depend on content as well as size.
  image.Set(1, 1, {9, 8, 7, 255});

  auto kept = renderer.CreateTextureFromImage(image, KeepSource::Yes);
  ASSERT_TRUE(kept);
  EXPECT_EQ((*kept)->Width(), 6);
  EXPECT_EQ((*kept)->Height(), 3);
  ASSERT_NE((*kept)->AsImageSource(), nullptr);
  EXPECT_EQ((*kept)->AsImageSource()->CreateImage().value(), image);

  auto unkept = renderer.CreateTextureFromImage(image, KeepSource::No);
  ASSERT_TRUE(unkept);
  EXPECT_EQ((*unkept)->AsImageSource(), nullptr);
  // The origin keeps the image even when the source is not kept, so a test can still look at the
  // pixels.
  EXPECT_EQ(dynamic_cast<RecordingTexture&>(**unkept).Made().Image, image);

  renderer.AddImage("images/star.png", image);
  auto fromPath = renderer.CreateTexturePath("images/star.png", KeepSource::Yes);
  ASSERT_TRUE(fromPath);
  EXPECT_EQ(dynamic_cast<RecordingTexture&>(**fromPath).Made().Path, "images/star.png");
  EXPECT_FALSE(renderer.CreateTexturePath("images/none.png", KeepSource::Yes));

  auto target = renderer.CreateTextureTarget(32, 16);
  ASSERT_TRUE(target);
  renderer.RenderTo(**target);
  EXPECT_EQ(&renderer.Target(), target->get());
  renderer.RenderTo(**kept);
  EXPECT_EQ(&renderer.Target(), &renderer.DefaultTarget()) << "not a target: the window";

  // Comes last because texture creations after it fail with this message.
  renderer.FailTextures("out of video memory");
  auto failed = renderer.CreateTextureFromImage(image, KeepSource::Yes);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().Message, "out of video memory");
}

// A texture is released when it is dropped, once, as a back end's is.
TEST(RecordingRendererTest, ATextureIsReleasedOnceWhenDropped) {
  RecordingRenderer renderer;
  auto first = renderer.CreateTextureFromImage(ulmix::Image(1, 1), KeepSource::No);
  auto second = renderer.CreateTextureFromImage(ulmix::Image(1, 1), KeepSource::No);
  ASSERT_TRUE(first && second);
  // The ids are read now, since the pointers are null after the resets.
  const std::uint64_t ids[] = {(*first)->Id(), (*second)->Id()};
  first->reset();
  // Resetting an empty pointer does nothing, so the first id must still appear only once.
  first->reset();
  second->reset();
  EXPECT_EQ(renderer.Destroyed().DestroyedTextures, (std::vector<std::uint64_t>{ids[0], ids[1]}));
}

TEST(RecordingRendererTest, FakeFontsMeasureEveryCodePointAlike) {
  RecordingRenderer renderer;
  renderer.SetGlyphMetrics(10, 20);
  auto font = renderer.CreateFontPath("fonts/any.ttf", 12);
  ASSERT_TRUE(font);
  EXPECT_EQ((*font)->WidthOf("Gnome"), 50);
  EXPECT_EQ((*font)->WidthOf("Zwölf"), 50) << "ö is two bytes and one code point";
  // Empty text has no width but keeps the full line height of 20.
  EXPECT_EQ((*font)->Measure(""), geom::RectF32(0, 0, 0, 20));
  EXPECT_EQ((*font)->Height(), 20);

  // A font of some other back end.
  class OtherFont : public ui::Font {
   public:
    float Height() const override { return 1; }
    geom::RectangleF32 Measure(const std::string&) const override { return {}; }
    float WidthOf(const std::string&) const override { return 1; }
  } other;
  auto texture = renderer.TextTexture(other, {0, 0, 0, 255}, "x");
  ASSERT_FALSE(texture);
  EXPECT_EQ(texture.error().Message, "font not created with renderer");
}

}  // namespace
}  // namespace ulmix::ui::testing
