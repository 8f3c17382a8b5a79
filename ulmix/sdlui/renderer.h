#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "geom/point.h"
#include "geom/rectangle.h"
#include "ulmix/sdlui/audio_device.h"
#include "ulmix/sdlui/gamepads.h"
#include "ulmix/sdlui/handles.h"
#include "ulmix/sdlui/hang_up.h"
#include "ulmix/sdlui/subsystems.h"
#include "ulmix/sdlui/texture.h"
#include "ulmix/sdlui/window_system.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/resources.h"

namespace ulmix::sdlui {

// How Renderer::Create opens the window, beyond its title and size.
struct WindowSetup {
  // The window's top-left corner; SDL_WINDOWPOS_UNDEFINED lets the system choose.
  int X = SDL_WINDOWPOS_UNDEFINED;
  int Y = SDL_WINDOWPOS_UNDEFINED;
  bool Resizable = false;
  // Presenting waits for the display's vertical retrace.
  bool VSync = false;
};

// The window with its accelerated SDL renderer. It is also a texture: the one that stands
// for the window as a drawing target (DefaultTarget), which the drawing operations skip.
// Everything but Refresh runs on the thread that created it.
class Renderer final : public ui::Renderer, public ui::Texture {
 public:
  // What a window stands on, acquired in the order of the members and released in the
  // reverse order when it goes.
  struct Video {
    Started<StopSdl> Sdl;
    Started<RestoreHangUp> HangUp;
    TtfShare Ttf;
    WindowPtr Window;
    RendererHandle Renderer;
  };

  // Opens the window with an accelerated renderer, and the sound device if there is one.
  // On failure everything acquired so far is released, last first, and SDL's error (or
  // "couldn't register user event") is returned.
  static Result<std::unique_ptr<Renderer>> Create(const std::string& title, int width, int height,
                                                  WindowSetup setup = {});

  Renderer(Video video, Uint32 refresh, std::unique_ptr<AudioDevice> audio);
  // Closes the sound device, releases the renderer, the window, SDL_ttf and SDL, then the
  // resource provider (which removes its copied fonts). Textures and fonts it made may
  // still be released afterwards: the textures went with the SDL renderer and only forget
  // it, and each font keeps SDL_ttf running until it is closed.
  ~Renderer() override;

  // The window as a texture: its output size, within the size the window system gives the
  // window (asked again after every batch of events), which is what the screen is laid out
  // for.
  int Height() const override;
  int Width() const override;

  ui::AudioOutput& Audio() override { return audio_->Output(); }
  void Clear(Color color) override;
  void Clip(std::optional<geom::RectangleF32> rectangle) override;
  void SetDrawColor(Color color);
  void FillRectangle(geom::RectangleF32 rectangle, Color color) override;
  // Only SDL's software renderer draws into the window's own buffer, plain memory that
  // SDL keeps from one present to the next until the window's size changes.
  bool KeepsLastFrame() const override;
  void Line(geom::PointF32 from, geom::PointF32 to, Color color, float thickness) override;
  void Rectangle(geom::RectangleF32 rectangle, Color color, float thickness) override;

  Result<std::unique_ptr<ui::Texture>> TextTexture(ui::Font& font, Color color,
                                                   const std::string& text) override;

  Result<std::unique_ptr<ui::Font>> CreateFontPath(const std::string& name, int size) override;
  Result<std::unique_ptr<ui::Texture>> CreateTexturePath(const std::string& name,
                                                         ui::KeepSource keepSource) override;
  Result<std::unique_ptr<ui::Texture>> CreateTextureTarget(float width, float height) override;

  ui::Texture& DefaultTarget() override { return *this; }
  ui::Texture& Target() override;
  void RenderTo(ui::Texture& texture) override;

  void Resize(int width, int height) override;
  // The window's place on the desktop: from the top-left corner of its frame, where a
  // window manager draws one around it (SDL_GetWindowBordersSize), to the frame's
  // bottom-right. The window opens with its frame's corner at the place it is asked for, so
  // a place stored from here opens the window where it was.
  geom::RectangleF32 WindowBounds();
  std::uintptr_t WindowHandle() override;
  void SetFullscreen(bool fullscreen) override;
  void SetIcon(ui::ImageSource& source) override;

  void SetMouseCursor(ui::MouseCursor cursor) override { cursor_ = cursor; }
  // The SDL cursor of a system-cursor kind, created on first request and kept for the run.
  SDL_Cursor* SystemCursor(SDL_SystemCursor id);

  double Stamp() override;
  void Refresh() override;
  bool PushEvents(ui::EventTarget& target, ui::EventWait wait) override;
  bool AwaitEvents(ui::EventTarget& target) override;

  ui::Resources& Resources() override { return *resources_; }
  // A provider that cannot give file paths is wrapped in a ui::CopyResources over a new
  // locked "sdlui" folder, after the folders of killed runs are removed. When no folder
  // can be made, resources still open, and fonts fail with the reason, naming $TMPDIR.
  void SetResourceProvider(std::unique_ptr<ui::Resources> resources) override;

  SDL_Renderer* Native() const { return video_ ? video_->Renderer.get() : nullptr; }
  SDL_Window* Window() const { return video_ ? video_->Window.get() : nullptr; }
  // The cursor last requested (by SetMouseCursor or by the pump's reset for each event).
  ui::MouseCursor RequestedCursor() const { return cursor_; }
  // The game controllers plugged in.
  const Gamepads& Pads() const { return gamepads_; }

 private:
  Result<std::unique_ptr<ui::Texture>> DoCreateTexture(
      const Image& image, std::shared_ptr<ui::ImageSource> source) override;
  void DoDrawTexture(ui::Texture& texture, ui::TextureDestination destination,
                     ui::DrawOptions options) override;
  void DoDrawText(ui::Font& font, geom::PointF32 point, Color color, const std::string& text,
                  ui::HorizontalAlignment alignment) override;
  geom::Point OutputSize() const;
  // OutputSize within the size the window system last gave the window.
  geom::Point ShownOutputSize() const;
  // Tells `target` of the window's place (DisplayMoveEvent) when it differs from the last
  // one told or opened at. A window manager's frame may become known only after the move
  // that framed the window, moving the frame's corner without another move event. Nothing
  // is told while the window system has the window elsewhere than SDL says.
  void ReportPlace(ui::EventTarget& target, double at);
  // Delivers every event up to an empty queue, the first one waited for with
  // ui::EventWait::Block, and applies the cursor the handlers chose; false when none was
  // taken.
  bool DeliverEvents(ui::EventTarget& target, ui::EventWait wait);
  // Delivers the UI events of one SDL event; false when it has no translation.
  bool Translate(const SDL_Event& event, ui::EventTarget& target);
  bool TranslateWindowEvent(const SDL_WindowEvent& event, ui::EventTarget& target);
  void ApplyCursor();

  // The texture of `texture` made by this renderer; SDL's error when it is null.
  Result<TexturePtr> Own(SDL_Texture* texture) const;

  std::optional<Video> video_;
  Uint32 refresh_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<ui::PhysicalResources> resources_;
  geom::PointF32 mouse_{0, 0};
  // Whether mouse_ is where a motion report put the pointer.
  bool knowsMouse_ = false;
  ui::MouseCursor cursor_ = ui::MouseCursor::None;
  std::map<SDL_SystemCursor, CursorPtr> cursors_;
  Gamepads gamepads_;
  // Reads through whatever provider the renderer holds at the time, so that a texture
  // keeping a resource as its source still works after the provider was replaced.
  class CurrentResources final : public ui::Resources {
   public:
    explicit CurrentResources(Renderer& renderer) : renderer_(renderer) {}
    Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override;

   private:
    Renderer& renderer_;
  };
  CurrentResources currentResources_;
  // What Target() hands out while a target texture is selected.
  std::unique_ptr<TextureView> targetView_;
  // Whether this is SDL's software renderer, which draws into the window's own buffer.
  bool drawsIntoWindowBuffer_ = false;
  // The output size at the last present, while the window's buffer still holds that frame.
  std::optional<geom::Point> keptFrame_;
  // Where the window system had the window when last asked; none when it cannot be asked.
  std::optional<SystemWindow> system_;
  // The window's place as last told, or as it opened.
  geom::PointF32 place_;
};

}  // namespace ulmix::sdlui
