#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "geom/point.h"
#include "geom/rectangle.h"
#include "ulmix/color.h"
#include "ulmix/error.h"
#include "ulmix/image.h"
#include "ulmix/ui/audio_output.h"
#include "ulmix/ui/draw_options.h"
#include "ulmix/ui/events.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/image_source.h"
#include "ulmix/ui/image_source_image.h"
#include "ulmix/ui/texture.h"

namespace ulmix::ui {

class Resources;

// How PushEvents takes the first native event: only if one is pending, or blocking until
// one arrives.
enum class EventWait { Poll, Block };

// A window with a 2D drawing surface, textures, text and an input queue. The main loop
// owns nothing of it; the program's entry creates it (CreateRenderer) and destroys it.
//
// Textures and fonts are created by the renderer and owned by the caller, who destroys
// them before the renderer. Positions and sizes are window pixels; rectangles are
// normalised and truncated to whole pixels when drawn. Everything runs on the loop thread
// except Refresh, which is safe from any thread.
//
// Failures while drawing are not reported: drawing a texture or font that another back end
// made draws nothing, and text that cannot be rendered draws nothing.
//
// A back end implements the virtual operations; the others are written once over them.
class Renderer {
 public:
  Renderer() = default;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  virtual ~Renderer() = default;

  // The sound device that comes with the window; a silent one where there is none. Valid
  // as long as the renderer.
  virtual AudioOutput& Audio() = 0;
  // Fills the whole current target with `color`, whatever the clip.
  virtual void Clear(ulmix::Color color) = 0;
  // Limits all drawing but Clear to the whole pixels of `rectangle` (truncated like any
  // rectangle) within the current target; nullopt draws everywhere again. Inside the clip
  // every pixel comes out as it would without it.
  virtual void Clip(std::optional<geom::RectangleF32> rectangle) = 0;
  // Opens the font resource `name` (resolved by the current resource provider) at `size`
  // points.
  virtual Result<std::unique_ptr<Font>> CreateFontPath(const std::string& name, int size) = 0;
  // A texture of source->CreateImage(); the texture keeps the source (AsImageSource).
  Result<std::unique_ptr<Texture>> CreateTexture(std::shared_ptr<ImageSource> source) {
    return TextureOf(std::move(source), KeepSource::Yes);
  }
  // A texture of an image in memory; with `keepSource` it keeps the image as its source.
  Result<std::unique_ptr<Texture>> CreateTextureFromImage(const ulmix::Image& image,
                                                          KeepSource keepSource) {
    return DoCreateTexture(
        image, keepSource == KeepSource::Yes ? std::make_shared<ImageSourceImage>(image) : nullptr);
  }
  // A texture of the image resource `name`, opened through the current resource provider
  // and decoded by its signature; with `keepSource` it keeps the resource as its source.
  virtual Result<std::unique_ptr<Texture>> CreateTexturePath(const std::string& name,
                                                             KeepSource keepSource) = 0;
  // A blank texture that RenderTo can draw into, blended by alpha.
  virtual Result<std::unique_ptr<Texture>> CreateTextureTarget(float width, float height) = 0;
  // A texture that stands for the window itself; its size is the output size. Owned by
  // the renderer.
  virtual Texture& DefaultTarget() = 0;
  // Draws the whole texture stretched over `destination`.
  void DrawTexture(Texture& texture, geom::RectangleF32 destination) {
    DoDrawTexture(texture, destination, {});
  }
  // As DrawTexture, drawing options.Source of the texture with options.Tint.
  void DrawTextureOptions(Texture& texture, geom::RectangleF32 destination, DrawOptions options) {
    DoDrawTexture(texture, destination, options);
  }
  // Draws the whole texture at its own size with its top-left corner at `topLeft`.
  void DrawTexturePoint(Texture& texture, geom::PointF32 topLeft) {
    DoDrawTexture(texture, topLeft, {});
  }
  // Draws options.Source (or the whole texture) at its own size at `topLeft`, with
  // options.Tint. A Source with Min and Max swapped draws the same part.
  void DrawTexturePointOptions(Texture& texture, geom::PointF32 topLeft, DrawOptions options) {
    DoDrawTexture(texture, topLeft, options);
  }
  virtual void FillRectangle(geom::RectangleF32 rectangle, ulmix::Color color) = 0;
  // Whether the window still holds every pixel of the frame presented last, so that the
  // next frame may draw over it only what changed. False where presenting leaves the
  // window's buffer undefined (OpenGL), before the first present, and once the window's
  // buffer was made anew (a new size).
  virtual bool KeepsLastFrame() const = 0;
  // A one-pixel line; `thickness` is accepted and not used.
  virtual void Line(geom::PointF32 from, geom::PointF32 to, ulmix::Color color,
                    float thickness) = 0;
  // The hand-over between a drawn frame and the input of the next:
  // 1. presents the frame drawn since the last call (waits for the retrace with vsync);
  // 2. takes the first native event: blocking for it with EventWait::Block, only if one
  //    is pending with EventWait::Poll;
  // 3. while one was taken: translates it and delivers every resulting record to
  //    target.Handle in queue order, then takes the next pending event without waiting;
  // 4. applies the mouse cursor the handlers chose, if it changed.
  // True when at least one native event was taken, whether or not it gave a record.
  virtual bool PushEvents(EventTarget& target, EventWait wait) = 0;
  // What a screen at rest does instead: presents nothing, blocks until a native event
  // arrives, then delivers it and every pending one and applies the cursor as PushEvents
  // does. False only when waiting failed and nothing was taken.
  virtual bool AwaitEvents(EventTarget& target) = 0;
  // The outline of `rectangle`, n = trunc(thickness) pixels wide: n nested one-pixel
  // outlines, each inset by one pixel. A rectangle of zero width gives n vertical lines
  // starting at x = Min.X - trunc(thickness / 2) (zero height likewise, horizontal).
  virtual void Rectangle(geom::RectangleF32 rectangle, ulmix::Color color, float thickness) = 0;
  // Posts one RefreshEvent into the input queue (waking a waiting PushEvents); draws
  // nothing. Safe from any thread.
  virtual void Refresh() = 0;
  // Directs all drawing into `texture`, one made by CreateTextureTarget; any other texture
  // directs drawing to the window.
  virtual void RenderTo(Texture& texture) = 0;
  // Directs all drawing to the window again.
  void RenderToDisplay() { RenderTo(DefaultTarget()); }
  // Runs `draw` with all drawing directed into `texture`, one made by CreateTextureTarget,
  // then directs drawing back to the target that was current before.
  template <typename Draw>
  void DrawInto(Texture& texture, Draw&& draw) {
    Texture& previous = Target();
    RenderTo(texture);
    std::forward<Draw>(draw)();
    RenderTo(previous);
  }
  // Sets the window's size.
  virtual void Resize(int width, int height) = 0;
  // The current resource provider.
  virtual ui::Resources& Resources() = 0;
  // Switches the window to desktop fullscreen and back; the window keeps its own position
  // and size for its return. Failures are ignored.
  virtual void SetFullscreen(bool fullscreen) = 0;
  // Uses the image as the window icon; failures are ignored.
  virtual void SetIcon(ImageSource& source) = 0;
  // Chooses the cursor for the event being handled; applied when the current PushEvents
  // ends. The back end resets it to MouseCursor::Default for every event.
  virtual void SetMouseCursor(MouseCursor cursor) = 0;
  // Replaces the resource provider; the previous one is destroyed.
  virtual void SetResourceProvider(std::unique_ptr<ui::Resources> resources) = 0;
  // The current drawing size of the window in pixels; (0, 0) when it cannot be read.
  geom::Point Size() {
    const Texture& window = DefaultTarget();
    return geom::Point{window.Width(), window.Height()};
  }
  // The back end's clock in seconds; event stamps use the same clock.
  virtual double Stamp() = 0;
  // The current target: the texture of RenderTo, or DefaultTarget().
  virtual Texture& Target() = 0;
  // Draws `text` in one line with blended glyphs, the top-left of its box at `topLeft`.
  void Text(Font& font, geom::PointF32 topLeft, ulmix::Color color, const std::string& text) {
    DoDrawText(font, topLeft, color, text, HorizontalAlignment::Left);
  }
  // As Text with the box's top at point.Y and its left edge at point.X (left alignment),
  // point.X - WidthOf(text) / 2 (center) or point.X - WidthOf(text) (right); any other
  // alignment draws nothing.
  void TextAlign(Font& font, geom::PointF32 point, ulmix::Color color, const std::string& text,
                 HorizontalAlignment alignment) {
    DoDrawText(font, point, color, text, alignment);
  }
  // `text` rendered as Text would into a new texture of exactly its size, owned by the
  // caller. A font of another renderer gives "font not created with renderer".
  virtual Result<std::unique_ptr<Texture>> TextTexture(Font& font, ulmix::Color color,
                                                       const std::string& text) = 0;
  // The native handle of the window; 0 when there is none.
  virtual std::uintptr_t WindowHandle() = 0;

 protected:
  // A texture of source->CreateImage(), keeping the source when `keep`.
  Result<std::unique_ptr<Texture>> TextureOf(std::shared_ptr<ImageSource> source, KeepSource keep) {
    ULMIX_TRY_ASSIGN(ulmix::Image image, source->CreateImage());
    return DoCreateTexture(image, keep == KeepSource::Yes ? std::move(source) : nullptr);
  }

 private:
  // What the texture operations come down to. A texture of `image`, which keeps `source`
  // as its image source when there is one.
  virtual Result<std::unique_ptr<Texture>> DoCreateTexture(const ulmix::Image& image,
                                                           std::shared_ptr<ImageSource> source) = 0;
  // Draws `texture` as DrawTextureOptions (a rectangle) or DrawTexturePointOptions (a point)
  // describe.
  virtual void DoDrawTexture(Texture& texture, TextureDestination destination,
                             DrawOptions options) = 0;
  // Draws text as TextAlign describes.
  virtual void DoDrawText(Font& font, geom::PointF32 point, ulmix::Color color,
                          const std::string& text, HorizontalAlignment alignment) = 0;
};

}  // namespace ulmix::ui
