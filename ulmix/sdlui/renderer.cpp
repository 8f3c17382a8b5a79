#include "ulmix/sdlui/renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <variant>

#include "ulmix/files.h"
#include "ulmix/log.h"
#include "ulmix/sdlui/display_loss.h"
#include "ulmix/sdlui/font.h"
#include "ulmix/sdlui/hang_up.h"
#include "ulmix/sdlui/icon.h"
#include "ulmix/sdlui/renderer_choice.h"
#include "ulmix/sdlui/subsystems.h"
#include "ulmix/sdlui/video_driver.h"
#include "ulmix/sdlui/window_place.h"
#include "ulmix/sdlui/x_errors.h"
#include "ulmix/temp_dirs.h"
#include "ulmix/ui/image_source_resource.h"

namespace ulmix::sdlui {
namespace {

constexpr Color kFullyTransparent{0, 0, 0, 0};
constexpr const char* kCopyFolderPrefix = "sdlui";

// What stands in for the copying provider when no temporary folder can be made: every
// resource still opens from the source, but whatever needs a file path (a font) fails
// with the reason, so the game says that the temporary folder is the trouble.
class UnfetchableResources final : public ui::PhysicalResources {
 public:
  UnfetchableResources(std::unique_ptr<ui::Resources> source, Error why)
      : source_(std::move(source)), why_(std::move(why)) {}

  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override {
    return source_->OpenResource(name);
  }
  Result<std::string> FetchResource(const std::string&) override { return std::unexpected(why_); }

 private:
  std::unique_ptr<ui::Resources> source_;
  Error why_;
};

int Truncate(float v) {
  return static_cast<int>(v);
}

// Truncates the four coordinates first, then orders them, so that a rectangle given with
// its corners swapped covers the same pixels.
SDL_Rect PixelRect(const geom::RectangleF32& r) {
  int x1 = Truncate(r.Min.X), x2 = Truncate(r.Max.X);
  int y1 = Truncate(r.Min.Y), y2 = Truncate(r.Max.Y);
  return SDL_Rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
}

// The position and the size truncated, each on its own: unlike PixelRect, the width is the
// truncated difference of the corners.
SDL_Rect SizedRect(const geom::RectangleF32& r) {
  return SDL_Rect{Truncate(r.Min.X), Truncate(r.Min.Y), Truncate(r.Dx()), Truncate(r.Dy())};
}

// A surface that borrows the image's pixels: bytes R, G, B, A in memory.
SurfacePtr SurfaceOver(const Image& image) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Pix.data()),
                                                       image.Width, image.Height, 32,
                                                       image.Stride(), SDL_PIXELFORMAT_ABGR8888));
}

// A texture of the image blended by its alpha; null with SDL's error set when it cannot be
// made.
SDL_Texture* TextureFromImage(SDL_Renderer* renderer, const Image& image) {
  SurfacePtr surface = SurfaceOver(image);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface.get());
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// A texture drawn at its own size gives the same pixels sampled as it is as filtered (the
// filter the scale-quality hint sets for stretched draws), and costs far less so under
// software OpenGL. SDL applies a texture's mode when its batch runs: what was queued with
// the other mode is drawn first.
void SampleFor(SDL_Renderer* renderer, SDL_Texture* texture, bool ownSize) {
  const SDL_ScaleMode wanted = ownSize ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  SDL_ScaleMode current;
  if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == wanted) return;
  SDL_RenderFlush(renderer);
  SDL_SetTextureScaleMode(texture, wanted);
}

}  // namespace

Renderer::Renderer(Video video, Uint32 refresh, std::unique_ptr<AudioDevice> audio)
    : video_(std::move(video)),
      refresh_(refresh),
      audio_(std::move(audio)),
      resources_(std::make_unique<ui::OSResources>()),
      currentResources_(*this) {
  SDL_RendererInfo info;
  drawsIntoWindowBuffer_ =
      SDL_GetRendererInfo(Native(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  system_ = AskWindowSystem(Window());
  place_ = WindowBounds().Min;
}

Result<std::unique_ptr<std::istream>> Renderer::CurrentResources::OpenResource(
    const std::string& name) {
  return renderer_.Resources().OpenResource(name);
}

Renderer::~Renderer() {
  // Its thread must have stopped before SDL ends.
  audio_->Close();
  targetView_.reset();
  cursors_.clear();
  gamepads_.Close();
  video_.reset();
  // Removes the temporary folder of the font copies; a folder that cannot be removed is
  // logged.
  resources_.reset();
}

int Renderer::Height() const {
  return static_cast<int>(ShownOutputSize().Y);
}
int Renderer::Width() const {
  return static_cast<int>(ShownOutputSize().X);
}

void Renderer::Clear(Color color) {
  if (color == kFullyTransparent) return;
  SetDrawColor(color);
  SDL_RenderClear(Native());
}

void Renderer::Clip(std::optional<geom::RectangleF32> rectangle) {
  if (!rectangle) {
    SDL_RenderSetClipRect(Native(), nullptr);
    return;
  }
  const SDL_Rect r = PixelRect(*rectangle);
  SDL_RenderSetClipRect(Native(), &r);
}

void Renderer::SetDrawColor(Color color) {
  SDL_SetRenderDrawColor(Native(), color.R, color.G, color.B, color.A);
}

void Renderer::FillRectangle(geom::RectangleF32 rectangle, Color color) {
  SetDrawColor(color);
  SDL_Rect r = SizedRect(rectangle);
  SDL_RenderFillRect(Native(), &r);
}

void Renderer::Line(geom::PointF32 from, geom::PointF32 to, Color color, float) {
  SetDrawColor(color);
  SDL_RenderDrawLineF(Native(), from.X, from.Y, to.X, to.Y);
}

void Renderer::Rectangle(geom::RectangleF32 rectangle, Color color, float thickness) {
  int n = Truncate(thickness);
  if (n <= 0) return;
  SetDrawColor(color);
  if (rectangle.Dx() == 0) {
    int x = Truncate(rectangle.Min.X - 0.5f * thickness);
    for (int i = 0; i < n; ++i, ++x) {
      SDL_RenderDrawLine(Native(), x, Truncate(rectangle.Min.Y), x, Truncate(rectangle.Max.Y));
    }
    return;
  }
  if (rectangle.Dy() == 0) {
    int y = Truncate(rectangle.Min.Y - 0.5f * thickness);
    for (int i = 0; i < n; ++i, ++y) {
      SDL_RenderDrawLine(Native(), Truncate(rectangle.Min.X), y, Truncate(rectangle.Max.X), y);
    }
    return;
  }
  // Each further outline lies one pixel further in.
  for (int i = 0; i < n; ++i, rectangle = rectangle.Inset(1)) {
    SDL_Rect r = SizedRect(rectangle);
    SDL_RenderDrawRect(Native(), &r);
  }
}

void Renderer::DoDrawTexture(ui::Texture& texture, ui::TextureDestination destination,
                             ui::DrawOptions options) {
  auto* sdl = dynamic_cast<sdlui::Texture*>(&texture);
  if (sdl == nullptr) return;
  SDL_Rect source;
  if (options.Source) {
    source = PixelRect(*options.Source);
  } else {
    auto size = sdl->Size();
    if (!size) return;
    source = SDL_Rect{0, 0, size->x, size->y};
  }
  // At a point the source is drawn at its own size.
  const auto* topLeft = std::get_if<geom::PointF32>(&destination);
  const SDL_Rect target =
      topLeft != nullptr ? SDL_Rect{Truncate(topLeft->X), Truncate(topLeft->Y), source.w, source.h}
                         : PixelRect(std::get<geom::RectangleF32>(destination));
  // The modulation stays on the texture: later draws without a tint keep it.
  if (options.Tint) sdl->SetColor(*options.Tint);
  SampleFor(Native(), sdl->Native(), target.w == source.w && target.h == source.h);
  if (!options.Opaque) {
    SDL_RenderCopy(Native(), sdl->Native(), &source, &target);
    return;
  }
  SDL_SetTextureBlendMode(sdl->Native(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(Native(), sdl->Native(), &source, &target);
  SDL_SetTextureBlendMode(sdl->Native(), SDL_BLENDMODE_BLEND);
}

void Renderer::DoDrawText(ui::Font& font, geom::PointF32 point, Color color,
                          const std::string& text, ui::HorizontalAlignment alignment) {
  switch (alignment) {
    case ui::HorizontalAlignment::Left:
      break;
    case ui::HorizontalAlignment::Center:
      point.X -= 0.5f * font.WidthOf(text);
      break;
    case ui::HorizontalAlignment::Right:
      point.X -= font.WidthOf(text);
      break;
    default:
      return;
  }
  auto texture = TextTexture(font, color, text);
  if (texture) DrawTexturePoint(**texture, point);
}

Result<std::unique_ptr<ui::Texture>> Renderer::TextTexture(ui::Font& font, Color color,
                                                           const std::string& text) {
  auto* sdlFont = dynamic_cast<Font*>(&font);
  if (sdlFont == nullptr) return Fail("font not created with renderer");
  ULMIX_TRY_ASSIGN(auto surface,
                   sdlFont->Render(text, SDL_Color{color.R, color.G, color.B, color.A}));
  ULMIX_TRY_ASSIGN(auto texture, Own(SDL_CreateTextureFromSurface(Native(), surface.get())));
  return std::make_unique<OwnedTexture>(std::move(texture));
}

Result<std::unique_ptr<ui::Font>> Renderer::CreateFontPath(const std::string& name, int size) {
  const std::string context = "cannot open font '" + name + "'";
  ULMIX_TRY_ASSIGN(const std::string path, resources_->FetchResource(name).Context(context));
  // SDL_ttf reads a font's glyphs while it draws: from memory, so that no font file stays
  // open and the copies' folder can be removed at any time (Windows removes no file that
  // is open), within the limit every resource file has.
  ULMIX_TRY_ASSIGN(std::string bytes, ReadFile(path, kMaxResourceBytes).Context(context));
  auto kept = std::make_shared<const std::string>(std::move(bytes));
  ULMIX_TRY_ASSIGN(
      std::unique_ptr<Font> font,
      Font::Open(std::move(kept), size, video_ ? video_->Ttf : nullptr).Context(context));
  return font;
}

Result<std::unique_ptr<ui::Texture>> Renderer::CreateTexturePath(const std::string& name,
                                                                 ui::KeepSource keepSource) {
  return TextureOf(std::make_shared<ui::ImageSourceResource>(currentResources_, name), keepSource);
}

Result<std::unique_ptr<ui::Texture>> Renderer::DoCreateTexture(
    const Image& image, std::shared_ptr<ui::ImageSource> source) {
  ULMIX_TRY_ASSIGN(auto texture, Own(TextureFromImage(Native(), image)));
  return std::make_unique<OwnedTexture>(std::move(texture), std::move(source));
}

Result<TexturePtr> Renderer::Own(SDL_Texture* texture) const {
  if (texture == nullptr) return SdlError();
  return TexturePtr(texture, TextureDeleter{video_ ? video_->Renderer : nullptr});
}

Result<std::unique_ptr<ui::Texture>> Renderer::CreateTextureTarget(float width, float height) {
  ULMIX_TRY_ASSIGN(
      TexturePtr texture,
      Own(SDL_CreateTexture(Native(), SDL_GetWindowPixelFormat(Window()), SDL_TEXTUREACCESS_TARGET,
                            Truncate(width), Truncate(height))));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return std::make_unique<OwnedTexture>(std::move(texture));
}

ui::Texture& Renderer::Target() {
  SDL_Texture* target = SDL_GetRenderTarget(Native());
  if (target == nullptr) return *this;
  if (targetView_ == nullptr || targetView_->Native() != target) {
    targetView_ = std::make_unique<TextureView>(target);
  }
  return *targetView_;
}

void Renderer::RenderTo(ui::Texture& texture) {
  auto* sdl = dynamic_cast<sdlui::Texture*>(&texture);
  // Any other texture, DefaultTarget among them, stands for the window.
  if (sdl == nullptr) {
    SDL_SetRenderTarget(Native(), nullptr);
    return;
  }
  if (SDL_SetRenderTarget(Native(), sdl->Native()) != 0) Fatal(SDL_GetError());
}

geom::Point Renderer::OutputSize() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(Native(), &w, &h) != 0) return geom::Point{0, 0};
  return geom::Point{w, h};
}

geom::Point Renderer::ShownOutputSize() const {
  const geom::Point output = OutputSize();
  if (!system_) return output;
  return geom::Point{std::min(output.X, system_->Size.X), std::min(output.Y, system_->Size.Y)};
}

void Renderer::Resize(int width, int height) {
  keptFrame_.reset();
  SDL_SetWindowSize(Window(), width, height);
}

geom::RectangleF32 Renderer::WindowBounds() {
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(Window(), &x, &y);
  SDL_GetWindowSize(Window(), &w, &h);
  // All four stay 0 where the driver knows of no frame.
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(Window(), &top, &left, &bottom, &right);
  return geom::RectF32(static_cast<float>(x - left), static_cast<float>(y - top),
                       static_cast<float>(x + w + right), static_cast<float>(y + h + bottom));
}

void Renderer::ReportPlace(ui::EventTarget& target, double at) {
  int x = 0, y = 0;
  SDL_GetWindowPosition(Window(), &x, &y);
  // SDL was told a wrong place (weston's XWayland tells every window it stands at
  // (32, 32)), or the window is on its way: rather nothing than a place it is not at.
  if (system_ && system_->Corner != geom::Point{x, y}) return;
  const geom::RectangleF32 bounds = WindowBounds();
  if (bounds.Min == place_) return;
  place_ = bounds.Min;
  target.Handle(ui::DisplayMoveEvent(at, bounds));
}

void Renderer::SetFullscreen(bool fullscreen) {
  // Desktop fullscreen keeps the display's mode: no mode switch, and SDL restores the
  // window's own geometry when it returns.
  keptFrame_.reset();
  SDL_SetWindowFullscreen(Window(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Renderer::SetIcon(ui::ImageSource& source) {
  if (Window() == nullptr) return;
  auto image = source.CreateImage();
  if (!image) return;
  const Image icon = FitIcon(std::move(*image));
  SurfacePtr surface = SurfaceOver(icon);
  if (!surface) return;
  SDL_SetWindowIcon(Window(), surface.get());
}

SDL_Cursor* Renderer::SystemCursor(SDL_SystemCursor id) {
  auto found = cursors_.find(id);
  if (found != cursors_.end()) return found->second.get();
  return cursors_.emplace(id, SDL_CreateSystemCursor(id)).first->second.get();
}

double Renderer::Stamp() {
  return SDL_GetTicks() * 0.001;
}

void Renderer::Refresh() {
  SDL_Event event{};
  event.type = refresh_;
  event.user.windowID = SDL_GetWindowID(Window());
  SDL_PushEvent(&event);
}

void Renderer::SetResourceProvider(std::unique_ptr<ui::Resources> resources) {
  if (dynamic_cast<ui::PhysicalResources*>(resources.get()) != nullptr) {
    resources_.reset(static_cast<ui::PhysicalResources*>(resources.release()));
    return;
  }
  // The copy folders of games that were killed before they could remove them.
  RemoveStaleTempDirs(kCopyFolderPrefix);
  // The folder is made first, so that the provider is still at hand when it cannot be.
  auto copy = LockedTempDir::Create(kCopyFolderPrefix);
  if (!copy) {
    resources_ = std::make_unique<UnfetchableResources>(std::move(resources), copy.error());
    return;
  }
  resources_ = std::make_unique<ui::CopyResources>(std::move(resources), std::move(*copy),
                                                   ui::CopyResources::Opens::FromSource);
}

Result<std::unique_ptr<Renderer>> Renderer::Create(const std::string& title, int width, int height,
                                                   WindowSetup setup) {
  // Whatever has been acquired when a step fails is released on return, the latest first.
  Renderer::Video video;
  IgnoreEventsSentToClosedWindows();
  ULMIX_TRY(StartSdl());
  video.Sdl = Started<StopSdl>::Adopt();
  ULMIX_TRY(RequireVisibleVideoDriver());
  EndCleanlyWhenTheDisplayGoes();
  QuitOnHangUp();
  video.HangUp = Started<RestoreHangUp>::Adopt();
  if (TTF_Init() != 0) return Fail(TTF_GetError());
  video.Ttf = std::make_shared<TtfStarted>(TtfStarted::Adopt());
  if (setup.VSync) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Hidden until its renderer is made: SDL replaces a window that was not made for OpenGL
  // by a new one when it makes an OpenGL renderer for it, and a window shown before would
  // appear and go again, leaving whoever found it (a desktop's task bar, a test) a window
  // that no longer exists.
  Uint32 windowFlags = SDL_WINDOW_HIDDEN | (setup.Resizable ? SDL_WINDOW_RESIZABLE : 0);
  const SDL_Point place = WindowPlace(setup.X, setup.Y, width, height);
  video.Window.reset(SDL_CreateWindow(title.c_str(), place.x, place.y, width, height, windowFlags));
  if (!video.Window) return Fail(std::string("cannot make the window: ") + SDL_GetError());
  EndWithTheSession(video.Window.get());
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (setup.VSync ? SDL_RENDERER_PRESENTVSYNC : 0);
  video.Renderer = PreferSoftwareOverSoftwareGl(
      video.Window.get(), OwnRenderer(SDL_CreateRenderer(video.Window.get(), -1, rendererFlags)),
      rendererFlags);
  if (!video.Renderer) {
    return Fail(std::string("cannot make the window's renderer: ") + SDL_GetError());
  }
  SDL_ShowWindow(video.Window.get());
  SDL_SetRenderDrawBlendMode(video.Renderer.get(), SDL_BLENDMODE_BLEND);
  Uint32 refresh = SDL_RegisterEvents(1);
  if (refresh == static_cast<Uint32>(-1)) return Fail("couldn't register user event");
  return std::make_unique<Renderer>(std::move(video), refresh, AudioDevice::Open());
}

}  // namespace ulmix::sdlui
