/*
 * Stands in for a window: drawing calls are appended to calls_, and fonts and textures are fakes
 * that share one ledger. Input runs through a queue that Queue fills and Take empties; PushEvents
 * and AwaitEvents both hand over to DeliverAll, which passes the entries to the target one by one.
 * The mutex guards only the queue, the refresh count and the hold flag, which Refresh touches from
 * other threads. The other members have no lock and belong to the thread that runs the test.
 */
#include "ulmix/ui/testing/recording_renderer.h"

#include <utility>
#include <variant>

#include "ulmix/image_decode.h"
#include "ulmix/ui/image_source_image.h"
#include "ulmix/ui/resources.h"

namespace ulmix::ui::testing {
namespace {

// The provider of a renderer nobody gave one: it has no resources at all.
class NoResources final : public ui::Resources {
 public:
  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override {
    return Fail("no resource '" + name + "'");
  }
};

// The record of a texture drawn over a rectangle or at a point.
struct DrawRecord {
  const ui::Texture* Texture;
  DrawOptions Options;

  // The argument type picks the record: std::visit in DoDrawTexture calls this overload for a
  // rectangle and the next one for a point.
  DrawCall operator()(geom::RectangleF32 destination) const {
    return DrawTextureCall{Texture, destination, Options};
  }
  DrawCall operator()(geom::PointF32 topLeft) const {
    return DrawTexturePointCall{Texture, topLeft, Options};
  }
};

}  // namespace

// The window as a texture: its size follows the renderer's.
class RecordingRenderer::WindowTexture final : public ui::Texture {
 public:
  explicit WindowTexture(const RecordingRenderer& renderer) : renderer_(renderer) {}

  int Height() const override { return static_cast<int>(renderer_.size_.Y); }
  int Width() const override { return static_cast<int>(renderer_.size_.X); }

 private:
  // A reference rather than a copy of the size, so that SetSize and Resize show at once. The
  // renderer owns this object, so the reference cannot outlive it.
  const RecordingRenderer& renderer_;
};

RecordingRenderer::RecordingRenderer()
    : resources_(std::make_unique<NoResources>()),
      window_(std::make_unique<WindowTexture>(*this)) {}

// Defined here because destroying window_ needs the complete WindowTexture, which the header only
// declares.
RecordingRenderer::~RecordingRenderer() = default;

void RecordingRenderer::SetGlyphMetrics(float advance, float height, float kerning) {
  glyphAdvance_ = advance;
  glyphHeight_ = height;
  glyphKerning_ = kerning;
}

void RecordingRenderer::FailFont(const std::string& path, const std::string& message) {
  fontErrors_[path] = message;
}

void RecordingRenderer::AddImage(const std::string& path, ulmix::Image image) {
  images_[path] = std::move(image);
}

int RecordingRenderer::RefreshCalls() const {
  std::lock_guard lock(mutex_);
  return refreshCalls_;
}

void RecordingRenderer::Clear(ulmix::Color color) {
  calls_.emplace_back(ClearCall{color});
}

void RecordingRenderer::Clip(std::optional<geom::RectangleF32> rectangle) {
  calls_.emplace_back(ClipCall{rectangle});
}

Result<std::unique_ptr<ui::Font>> RecordingRenderer::CreateFontPath(const std::string& name,
                                                                    int size) {
  // Checked before the font is noted as opened, so a failing name leaves no entry whose size later
  // ones would scale from.
  if (auto error = fontErrors_.find(name); error != fontErrors_.end()) return Fail(error->second);
  // try_emplace leaves an existing entry alone, so the first size opened and its metrics stay the
  // base for the name.
  const auto [first, added] =
      openedFonts_.try_emplace(name, OpenedFont{size, glyphAdvance_, glyphHeight_, glyphKerning_});
  // The first size takes the current glyph metrics even when it is opened again after
  // SetGlyphMetrics; only other sizes use the stored ones.
  if (added || first->second.Size == size) {
    return std::make_unique<FakeFont>(name, size, glyphAdvance_, glyphHeight_, ledger_,
                                      glyphKerning_);
  }
  // As a real face's, the metrics grow with the size.
  const OpenedFont& at = first->second;
  // A font first opened at size 10 with advance 8 and height 16 grows by 2 at size 20, to 16 and
  // 32. The casts keep the division from dropping the fraction.
  const float grown = static_cast<float>(size) / static_cast<float>(at.Size);
  return std::make_unique<FakeFont>(name, size, at.Advance * grown, at.Height * grown, ledger_,
                                    at.Kerning * grown);
}

Result<std::unique_ptr<ui::Texture>> RecordingRenderer::MakeTexture(
    const ulmix::Image& image, RecordingTexture::Origin origin,
    std::shared_ptr<ImageSource> source) {
  if (textureError_) return Fail(*textureError_);
  // The texture keeps a copy of the pixels it was made of, so a test can look at them later.
  origin.Image = image;
  return std::make_unique<RecordingTexture>(image.Width, image.Height, std::move(origin),
                                            std::move(source), ledger_);
}

Result<std::unique_ptr<ui::Texture>> RecordingRenderer::DoCreateTexture(
    const ulmix::Image& image, std::shared_ptr<ImageSource> source) {
  return MakeTexture(image, {}, std::move(source));
}

Result<ulmix::Image> RecordingRenderer::ImageOf(const std::string& path) {
  // An image set with AddImage wins over the provider, which is then not asked at all.
  if (auto found = images_.find(path); found != images_.end()) return found->second;
  ULMIX_TRY_ASSIGN(std::unique_ptr<std::istream> stream, resources_->OpenResource(path));
  return ulmix::ImageDecoder(*stream);
}

Result<std::unique_ptr<ui::Texture>> RecordingRenderer::CreateTexturePath(const std::string& name,
                                                                          KeepSource keepSource) {
  ULMIX_TRY_ASSIGN(ulmix::Image image, ImageOf(name));
  std::shared_ptr<ImageSource> source;
  // Without KeepSource::Yes the source stays null; with it, the source gets the same image as the
  // texture.
  if (keepSource == KeepSource::Yes) source = std::make_shared<ImageSourceImage>(image);
  return MakeTexture(image, {.Path = name}, std::move(source));
}

Result<std::unique_ptr<ui::Texture>> RecordingRenderer::CreateTextureTarget(float width,
                                                                            float height) {
  if (textureError_) return Fail(*textureError_);
  // The casts cut fractions off, so a width of 100.7 gives 100. IsTarget is the mark RenderTo
  // looks for.
  return std::make_unique<RecordingTexture>(static_cast<int>(width), static_cast<int>(height),
                                            RecordingTexture::Origin{.IsTarget = true}, nullptr,
                                            ledger_);
}

ui::Texture& RecordingRenderer::DefaultTarget() {
  return *window_;
}

void RecordingRenderer::DoDrawTexture(ui::Texture& texture, TextureDestination destination,
                                      DrawOptions options) {
  calls_.emplace_back(std::visit(DrawRecord{&texture, options}, destination));
}

void RecordingRenderer::FillRectangle(geom::RectangleF32 rectangle, ulmix::Color color) {
  calls_.emplace_back(FillRectangleCall{rectangle, color});
}

void RecordingRenderer::Line(geom::PointF32 from, geom::PointF32 to, ulmix::Color color,
                             float thickness) {
  calls_.emplace_back(LineCall{from, to, color, thickness});
}

void RecordingRenderer::Queue(Queued entry) {
  {
    // The inner block releases the mutex before the notify, so a woken thread need not wait for it
    // again.
    std::lock_guard lock(mutex_);
    events_.push_back(entry);
  }
  queued_.notify_all();
}

std::optional<RecordingRenderer::Queued> RecordingRenderer::Take(EventWait wait) {
  std::unique_lock lock(mutex_);
  // The predicate covers both a spurious wake-up and an entry queued before the wait began. With
  // an empty queue, Block returns only after another thread has queued something.
  if (wait == EventWait::Block) queued_.wait(lock, [this] { return !events_.empty(); });
  if (events_.empty()) return std::nullopt;
  Queued entry = events_.front();
  events_.pop_front();
  return entry;
}

void RecordingRenderer::Deliver(const Queued& entry, EventTarget& target) {
  // Reset before each entry, even an untranslated one, so Cursor() shows what was set since the
  // last entry began and not a leftover of an earlier one.
  cursor_ = MouseCursor::Default;
  if (entry.Refresh) {
    target.Handle(RefreshEvent(Stamp()));
  } else if (entry.Event) {
    target.Handle(*entry.Event);
  }
}

bool RecordingRenderer::PushEvents(EventTarget& target, EventWait wait) {
  // Recorded before the script runs and whether or not events follow, so the calls of one frame
  // end at this record.
  calls_.emplace_back(PresentCall{});
  ++pushEventsCalls_;
  // Runs without the mutex held, so the script can queue events; these are delivered by this same
  // call.
  if (script_) script_(pushEventsCalls_);
  return DeliverAll(target, wait);
}

bool RecordingRenderer::AwaitEvents(EventTarget& target) {
  ++awaitEventsCalls_;
  if (awaitScript_) awaitScript_(awaitEventsCalls_);
  return DeliverAll(target, EventWait::Block);
}

bool RecordingRenderer::DeliverAll(EventTarget& target, EventWait wait) {
  // Only this first take may block; the loop below polls, so the call ends once the queue is
  // empty. Entries that a handler queues meanwhile still go out in the same call.
  std::optional<Queued> entry = Take(wait);
  const bool took = entry.has_value();
  while (entry) {
    Deliver(*entry, target);
    entry = Take(EventWait::Poll);
  }
  // True for an untranslated entry as well, although the target was handed nothing.
  return took;
}

void RecordingRenderer::Rectangle(geom::RectangleF32 rectangle, ulmix::Color color,
                                  float thickness) {
  calls_.emplace_back(RectangleCall{rectangle, color, thickness});
}

void RecordingRenderer::Refresh() {
  {
    std::lock_guard lock(mutex_);
    // Counted before the hold is looked at, so RefreshCalls includes refreshes that queue nothing.
    ++refreshCalls_;
    if (refreshesHeld_) return;
  }
  // Called outside the block because Queue locks the same mutex, and std::mutex must not be locked
  // twice by one thread.
  QueueRefresh();
}

void RecordingRenderer::QueueRefresh() {
  Queued refresh;
  refresh.Refresh = true;
  Queue(refresh);
}

void RecordingRenderer::HoldRefreshes(bool hold) {
  std::lock_guard lock(mutex_);
  // Affects later Refresh calls only: refreshes already queued stay, and those swallowed during a
  // hold are not made up for when it ends.
  refreshesHeld_ = hold;
}

void RecordingRenderer::RenderTo(ui::Texture& texture) {
  calls_.emplace_back(RenderToCall{&texture});
  auto* recorded = dynamic_cast<RecordingTexture*>(&texture);
  // The window, or a texture not made by CreateTextureTarget, leaves target_ null, and Target()
  // then answers with the window. The call is recorded either way. target_ does not own the
  // texture, which must therefore live for as long as Target() may return it.
  target_ = recorded != nullptr && recorded->Made().IsTarget ? recorded : nullptr;
}

void RecordingRenderer::Resize(int width, int height) {
  size_ = geom::Point{width, height};
}

ui::Resources& RecordingRenderer::Resources() {
  return *resources_;
}

void RecordingRenderer::SetMouseCursor(MouseCursor cursor) {
  cursor_ = cursor;
}

void RecordingRenderer::SetResourceProvider(std::unique_ptr<ui::Resources> resources) {
  // A null provider is replaced by the empty one, so resources_ is never null where Resources()
  // and ImageOf dereference it.
  resources_ = resources ? std::move(resources) : std::make_unique<NoResources>();
}

ui::Texture& RecordingRenderer::Target() {
  return target_ ? *target_ : *window_;
}

void RecordingRenderer::DoDrawText(ui::Font& font, geom::PointF32 point, ulmix::Color color,
                                   const std::string& text, HorizontalAlignment alignment) {
  calls_.emplace_back(TextCall{&font, point, color, text, alignment});
}

Result<std::unique_ptr<ui::Texture>> RecordingRenderer::TextTexture(ui::Font& font,
                                                                    ulmix::Color color,
                                                                    const std::string& text) {
  // Measuring goes through FakeFont, so a font of another class is refused before the set texture
  // failure is considered.
  auto* fake = dynamic_cast<FakeFont*>(&font);
  if (fake == nullptr) return Fail("font not created with renderer");
  if (textureError_) return Fail(*textureError_);
  auto texture = std::make_unique<RecordingTexture>(
      static_cast<int>(fake->WidthOf(text)), static_cast<int>(fake->Height()),
      RecordingTexture::Origin{.Text = text}, nullptr, ledger_);
  // Recorded only now because the record holds the new texture's address, so a failed call leaves
  // none. The address stays the same when ownership passes to the caller.
  calls_.emplace_back(TextTextureCall{&font, color, text, texture.get()});
  return texture;
}

}  // namespace ulmix::ui::testing
