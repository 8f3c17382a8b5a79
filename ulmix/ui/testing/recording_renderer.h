#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "geom/point.h"
#include "ulmix/image.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/testing/draw_calls.h"
#include "ulmix/ui/testing/fake_font.h"
#include "ulmix/ui/testing/recording_audio.h"
#include "ulmix/ui/testing/recording_texture.h"

namespace ulmix::ui::testing {

// What the recording renderer's fonts and textures report when they are destroyed, shared
// with them so that it outlives every one of them.
struct Ledger {
  // The resource names of the fonts, in the order of their release.
  std::vector<std::string> DestroyedFonts;
  // The ids of the textures, in the order of their release.
  std::vector<std::uint64_t> DestroyedTextures;
};

// A Renderer for tests that draws nothing and records every drawing call with its
// arguments, so that any control can be checked to the pixel without a window.
//
// Fonts are FakeFonts: each code point is GlyphAdvance pixels wide, each line GlyphHeight
// high (8 and 16 unless changed before the font is created). Textures are
// RecordingTextures of the size of what they were made of; a text texture measures as its
// font measures the text.
//
// Audio is a RecordingAudio at 8000 samples a second.
//
// Input is scripted: queued events are what the next PushEvents delivers, in order.
// Refresh queues a RefreshEvent and is safe from any thread; a PushEvents that waits
// blocks until something is queued.
class RecordingRenderer final : public ui::Renderer {
 public:
  RecordingRenderer();
  ~RecordingRenderer() override;

  // --- what tests set up ---

  // The window's drawing size (Size(), DefaultTarget()); 1024 x 768 at first.
  void SetSize(geom::Point size) { size_ = size; }
  // The metrics of the fonts created from now on (see FakeFont), but for a resource opened
  // before at another size: its first metrics grown or shrunk by the ratio of the sizes.
  void SetGlyphMetrics(float advance, float height, float kerning = 0);
  // CreateFontPath(path, ...) fails with `message` from now on.
  void FailFont(const std::string& path, const std::string& message);
  // The image CreateTexturePath(path, ...) makes its texture of, without asking the
  // resource provider.
  void AddImage(const std::string& path, ulmix::Image image);
  // Every texture creation fails with `message` (none again with nullopt).
  void FailTextures(std::optional<std::string> message) { textureError_ = std::move(message); }
  // What KeepsLastFrame answers from now on; false at first.
  void SetKeepsLastFrame(bool keeps) { keepsLastFrame_ = keeps; }

  // Queues one event for the next PushEvents.
  void QueueEvent(ui::Event event) {
    Queued entry;
    entry.Event = event;
    Queue(entry);
  }
  // Queues a native event that translates to no record (PushEvents still reports it).
  void QueueUntranslated() { Queue(Queued{}); }
  // Queues a refresh, as the refresh ticker's Refresh does.
  void QueueRefresh();
  // While held, Refresh (the ticker's) is counted and queues nothing, so that the test
  // alone decides with QueueRefresh when a refresh arrives.
  void HoldRefreshes(bool hold);
  // Runs at the start of every PushEvents, after the present and before any event is
  // taken, with the number of the call (1 for the first); it may queue events.
  void OnPushEvents(std::function<void(int call)> script) { script_ = std::move(script); }
  // Runs at the start of every AwaitEvents with the number of the call (1 for the first),
  // before it blocks; it may queue events.
  void OnAwaitEvents(std::function<void(int call)> script) { awaitScript_ = std::move(script); }

  // --- what tests inspect ---

  const std::vector<DrawCall>& Calls() const { return calls_; }
  template <typename Call>
  std::vector<Call> CallsOf() const {
    return testing::CallsOf<Call>(calls_);
  }
  void ClearCalls() { calls_.clear(); }
  const Ledger& Destroyed() const { return *ledger_; }
  int PushEventsCalls() const { return pushEventsCalls_; }
  int AwaitEventsCalls() const { return awaitEventsCalls_; }
  int RefreshCalls() const;
  MouseCursor Cursor() const { return cursor_; }
  // What SetFullscreen asked for last; the size stays what the test set.
  bool Fullscreen() const { return fullscreen_; }
  RecordingAudio& AudioRecord() { return audio_; }

  // --- Renderer ---

  ui::AudioOutput& Audio() override { return audio_; }
  void Clear(ulmix::Color color) override;
  void Clip(std::optional<geom::RectangleF32> rectangle) override;
  Result<std::unique_ptr<ui::Font>> CreateFontPath(const std::string& name, int size) override;
  Result<std::unique_ptr<ui::Texture>> CreateTexturePath(const std::string& name,
                                                         KeepSource keepSource) override;
  Result<std::unique_ptr<ui::Texture>> CreateTextureTarget(float width, float height) override;
  ui::Texture& DefaultTarget() override;
  void FillRectangle(geom::RectangleF32 rectangle, ulmix::Color color) override;
  bool KeepsLastFrame() const override { return keepsLastFrame_; }
  void Line(geom::PointF32 from, geom::PointF32 to, ulmix::Color color, float thickness) override;
  bool PushEvents(EventTarget& target, EventWait wait) override;
  // Presents nothing (no PresentCall); the OnAwaitEvents script runs first.
  bool AwaitEvents(EventTarget& target) override;
  void Rectangle(geom::RectangleF32 rectangle, ulmix::Color color, float thickness) override;
  void Refresh() override;
  void RenderTo(ui::Texture& texture) override;
  void Resize(int width, int height) override;
  ui::Resources& Resources() override;
  void SetFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
  void SetIcon(ImageSource&) override {}
  void SetMouseCursor(MouseCursor cursor) override;
  void SetResourceProvider(std::unique_ptr<ui::Resources> resources) override;
  // The clock stands still at 0; refreshes are stamped with it.
  double Stamp() override { return 0; }
  ui::Texture& Target() override;
  Result<std::unique_ptr<ui::Texture>> TextTexture(ui::Font& font, ulmix::Color color,
                                                   const std::string& text) override;
  std::uintptr_t WindowHandle() override { return 0; }

 private:
  class WindowTexture;

  Result<std::unique_ptr<ui::Texture>> DoCreateTexture(
      const ulmix::Image& image, std::shared_ptr<ImageSource> source) override;
  void DoDrawTexture(ui::Texture& texture, TextureDestination destination,
                     DrawOptions options) override;
  void DoDrawText(ui::Font& font, geom::PointF32 point, ulmix::Color color, const std::string& text,
                  HorizontalAlignment alignment) override;

  // One native event: a record, a refresh (stamped when it is delivered), or neither.
  struct Queued {
    std::optional<ui::Event> Event;
    bool Refresh = false;
  };

  void Queue(Queued entry);
  std::optional<Queued> Take(EventWait wait);
  void Deliver(const Queued& entry, EventTarget& target);
  // Delivers the first event Take(wait) takes and every pending one after it.
  bool DeliverAll(EventTarget& target, EventWait wait);
  Result<std::unique_ptr<ui::Texture>> MakeTexture(const ulmix::Image& image,
                                                   RecordingTexture::Origin origin,
                                                   std::shared_ptr<ImageSource> source);
  Result<ulmix::Image> ImageOf(const std::string& path);

  std::vector<DrawCall> calls_;
  RecordingAudio audio_;
  std::shared_ptr<Ledger> ledger_ = std::make_shared<Ledger>();
  geom::Point size_{1024, 768};
  float glyphAdvance_ = 8;
  float glyphHeight_ = 16;
  float glyphKerning_ = 0;
  // The metrics of each font resource as first opened, which another size of it scales.
  struct OpenedFont {
    int Size = 0;
    float Advance = 0, Height = 0, Kerning = 0;
  };
  std::map<std::string, OpenedFont> openedFonts_;
  std::map<std::string, std::string> fontErrors_;
  std::map<std::string, ulmix::Image> images_;
  std::optional<std::string> textureError_;
  std::unique_ptr<ui::Resources> resources_;
  std::unique_ptr<WindowTexture> window_;
  ui::Texture* target_ = nullptr;
  MouseCursor cursor_ = MouseCursor::Default;
  bool fullscreen_ = false;
  bool keepsLastFrame_ = false;
  std::function<void(int call)> script_;
  std::function<void(int call)> awaitScript_;
  int pushEventsCalls_ = 0;
  int awaitEventsCalls_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<Queued> events_;
  int refreshCalls_ = 0;
  bool refreshesHeld_ = false;
};

}  // namespace ulmix::ui::testing
