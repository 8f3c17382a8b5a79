#include "app/app.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "app/resource_box.h"
#include "game/texture_list.h"
#include "ulmix/log.h"
#include "ulmix/play/fps.h"
#include "ulmix/ui/font.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/style.h"
#include "ulmix/ui/textures.h"

namespace app {
namespace {

using ulmix::ui::Context;

struct FontDescriptor {
  const char* Name;
  const char* Path;
  int Size;
};

constexpr std::array<FontDescriptor, 6> kGameFonts{{
    {"debug", "fonts/FiraMono-Regular.ttf", 12},
    {"default", "fonts/vorlenesk.ttf", 48},
    {"small", "fonts/vorlenesk.ttf", 16},
    {"score", "fonts/FiraMono-Regular.ttf", 24},
    {"title", "fonts/vorlen.ttf", 80},
    // The table of best scores under a lost game: ten lines fit below the veil's middle.
    {"scores", "fonts/FiraMono-Regular.ttf", 16},
}};

constexpr const char* kTextureList = "textures.txt";

// How far a font may stray from the usual proportions: a line at most kMaxLineHeight times
// its size in points high, and the letters and digits of kProbe on average at most
// kMaxAdvance times its size wide. The game's fonts keep about 1.2 and 0.6; one far beyond
// (its units per em made tiny) would draw the game's texts larger than a texture may be.
constexpr float kMaxLineHeight = 4;
constexpr float kMaxAdvance = 2;
constexpr std::string_view kProbe = "Hexaloo 0123456789 MW";

ulmix::Status CheckProportions(const ulmix::ui::Font& font, int size) {
  const auto points = static_cast<float>(size);
  if (font.Height() > kMaxLineHeight * points) {
    return ulmix::Fail("its lines are " + std::to_string(static_cast<long>(font.Height())) +
                       " pixels high at " + std::to_string(size) + " points, more than " +
                       std::to_string(static_cast<int>(kMaxLineHeight)) + " times the size");
  }
  const float advance = font.WidthOf(std::string(kProbe)) / static_cast<float>(kProbe.size());
  if (!(advance <= kMaxAdvance * points)) {
    return ulmix::Fail("its letters are " + std::to_string(static_cast<long>(advance)) +
                       " pixels wide at " + std::to_string(size) + " points, more than " +
                       std::to_string(static_cast<int>(kMaxAdvance)) + " times the size");
  }
  return {};
}

// A font in resources/ that could not draw the game's texts is refused when it is opened
// (logged, naming the file), and the built-in one is used in its place.
ulmix::Status RegisterFont(Context& ctx, const FontDescriptor& font) {
  auto created = ctx.Fonts().CreateFontPath(font.Name, font.Path, font.Size);
  if (!created) return ulmix::ErrorOf(created);
  ulmix::Status fits = CheckProportions(**created, font.Size);
  if (fits) return {};
  ulmix::Log(std::string(kResourceBoxName) + "/" + font.Path + " refused: " + fits.error().Message +
             "; the built-in font is used");
  auto builtIn =
      ctx.Fonts().CreateFontPath(font.Name, std::string(kBuiltInFolder) + font.Path, font.Size);
  if (!builtIn) return ulmix::ErrorOf(builtIn);
  return {};
}

ulmix::Status RegisterFonts(Context& ctx) {
  for (const FontDescriptor& font : kGameFonts) {
    if (ulmix::Status registered = RegisterFont(ctx, font); !registered) return registered;
  }
  return {};
}

ulmix::Status RegisterTextureList(Context& ctx) {
  return game::ResourceLoader().LoadFromFile(
      ctx.Resources(), kTextureList,
      [&ctx](const std::string& name, const std::string& path) -> ulmix::Status {
        auto created = ctx.Textures().CreateTexturePath(name, path, true);
        if (!created) return ulmix::ErrorOf(created);
        return {};
      });
}

bool IsAltEnter(const ulmix::ui::KeyDownEvent& key) {
  return key.Key == ulmix::ui::Key::Enter &&
         (key.Modifiers & ulmix::ui::KeyModifier::Alt) != ulmix::ui::KeyModifier::None;
}

void AddHiddenFps(Context& ctx) {
  auto fps = std::make_shared<ulmix::play::FPS>();
  fps->Align = ulmix::ui::HorizontalAlignment::Right;
  ctx.Overlays().AddOnTop(std::string(kFpsOverlayName), std::move(fps), false);
}

}  // namespace

Application::~Application() {
  // Screens hold the application context by reference: they go first.
  Content.reset();
}

ulmix::Status Application::Init(Context& ctx) {
  if (ulmix::Status fonts = RegisterFonts(ctx); !fonts) return fonts;
  if (ulmix::Status textures = RegisterTextureList(ctx); !textures) return textures;
  AddHiddenFps(ctx);
  context_ = std::make_unique<app::AppContext>(
      ctx, [this](ulmix::ui::ControlPtr screen) { Content = std::move(screen); });
  context_->Scores = std::move(scores_);
  ctx.Renderer().Audio().SetMuted(!settings_.Sound.value_or(true));
  context_->ShowMainMenu(ctx);
  return {};
}

bool Application::Handle(Context& ctx, const ulmix::ui::Event& event) {
  const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event);
  if (key != nullptr && key->Key == ulmix::ui::Key::F3) {
    ToggleDebug(ctx);
  } else if (key != nullptr && key->Key == ulmix::ui::Key::F11) {
    ToggleFullscreen(ctx);
  } else if (key != nullptr && IsAltEnter(*key)) {
    // The screens never see it: the menu would take the Enter as a choice.
    ToggleFullscreen(ctx);
    return true;
  } else if (key != nullptr && key->Key == ulmix::ui::Key::M && !key->Repeat) {
    // A held M switches once, not at the keyboard's repeat rate.
    ToggleSound(ctx);
  } else if (const auto* moved = std::get_if<ulmix::ui::DisplayMoveEvent>(&event)) {
    // Fullscreen moves the window to the screen's corner; the window's own place is kept.
    if (!settings_.Window.Fullscreen.value_or(false)) {
      settings_.Window.Location = moved->Bounds.Min.ToInt();
    }
  }
  return Proxy::Handle(ctx, event);
}

void Application::Render(Context& ctx) {
  const bool overlaid = ctx.Overlays().DrawsAnOverlay();
  const bool overLastFrame = ctx.Renderer().KeepsLastFrame() && !overlaid && !overlaidLast_ &&
                             lastScreen_.lock() == Content;
  lastScreen_ = Content;
  overlaidLast_ = overlaid;
  if (overLastFrame && Content->RenderOverLastFrame(ctx)) return;
  ctx.Renderer().Clear(ctx.Style().Palette.Background);
  Content->Render(ctx);
}

void Application::ToggleFullscreen(Context& ctx) {
  const bool fullscreen = !settings_.Window.Fullscreen.value_or(false);
  settings_.Window.Fullscreen = fullscreen;
  ctx.Renderer().SetFullscreen(fullscreen);
}

void Application::ToggleDebug(Context& ctx) {
  ctx.Overlays().Toggle(std::string(ulmix::ui::kDebugOverlayName));
  context_->Debug = !context_->Debug;
  ctx.Overlays().Toggle(std::string(kFpsOverlayName));
}

void Application::ToggleSound(Context& ctx) {
  ulmix::ui::AudioOutput& audio = ctx.Renderer().Audio();
  audio.SetMuted(!audio.Muted());
  settings_.Sound = !audio.Muted();
}

}  // namespace app
