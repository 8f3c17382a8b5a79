#include "app/app.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/help.h"
#include "app/resource_box.h"
#include "app/speaker_mark.h"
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
// A font the back end refused to measure is refused for the reason it gives.
constexpr float kMaxLineHeight = 4;
constexpr float kMaxAdvance = 2;
constexpr std::string_view kProbe = "Hexaloo 0123456789 MW";

ulmix::Status CheckProportions(const ulmix::ui::Font& font, int size) {
  if (std::optional<std::string> refused = font.Refusal()) return ulmix::Fail(*refused);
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
  ULMIX_TRY_ASSIGN(const ulmix::ui::Font* created,
                   ctx.Fonts().CreateFontPath(font.Name, font.Path, font.Size));
  ulmix::Status fits = CheckProportions(*created, font.Size);
  if (fits) return {};
  ulmix::Log(std::string(kResourceBoxName) + "/" + font.Path + " refused: " + fits.error().Message +
             "; the built-in font is used");
  ULMIX_TRY(
      ctx.Fonts().CreateFontPath(font.Name, std::string(kBuiltInFolder) + font.Path, font.Size));
  return {};
}

ulmix::Status RegisterFonts(Context& ctx) {
  for (const FontDescriptor& font : kGameFonts) {
    ULMIX_TRY(RegisterFont(ctx, font));
  }
  return {};
}

ulmix::Status RegisterTextureList(Context& ctx) {
  return game::ResourceLoader().LoadFromFile(
      ctx.Resources(), kTextureList,
      [&ctx](const std::string& name, const std::string& path) -> ulmix::Status {
        ULMIX_TRY(ctx.Textures().CreateTexturePath(name, path, ulmix::ui::KeepSource::Yes));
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
  ctx.Overlays().AddOnTop(std::string(kFpsOverlayName), std::move(fps),
                          ulmix::ui::OverlayStart::Hidden);
}

bool IsKey(const ulmix::ui::KeyDownEvent& key, std::initializer_list<ulmix::ui::Key> keys) {
  return std::ranges::find(keys, key.Key) != keys.end();
}

// How long the speaker mark shows after the sound changed.
constexpr std::chrono::seconds kSpeakerTime{1};

}  // namespace

Application::~Application() {
  // Screens hold the application context by reference: they go first.
  Content.reset();
}

ulmix::Status Application::Init(Context& ctx) {
  ULMIX_TRY(RegisterFonts(ctx));
  ULMIX_TRY(RegisterTextureList(ctx));
  AddHiddenFps(ctx);
  ctx.Overlays().AddOnTop(std::string(kHelpOverlayName), std::make_shared<HelpOverlay>(),
                          ulmix::ui::OverlayStart::Hidden);
  context_ = std::make_unique<app::AppContext>(
      ctx, [this](ulmix::ui::ControlPtr screen) { Content = std::move(screen); });
  context_->Scores = std::move(scores_);
  context_->Markers = settings_.Markers.value_or(false);
  context_->OnNewGame = [this](Context& c) { ShowHelpOnce(c); };
  ulmix::ui::AudioOutput& audio = ctx.Renderer().Audio();
  audio.SetMuted(!settings_.Sound.value_or(true));
  audio.SetGain(VolumeGain(Volume()));
  context_->ShowMainMenu(ctx);
  return {};
}

bool Application::Handle(Context& ctx, const ulmix::ui::Event& event) {
  if (const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event);
      key != nullptr && HandleGlobalKey(ctx, *key)) {
    return true;
  }
  if (const auto* moved = std::get_if<ulmix::ui::DisplayMoveEvent>(&event)) {
    // Fullscreen moves the window to the screen's corner; the window's own place is kept.
    if (!settings_.Window.Fullscreen.value_or(false)) {
      settings_.Window.Location = moved->Bounds.Min.ToInt();
    }
  }
  // The frame after the speaker mark's last needs an event to be drawn.
  if (soundChanged_ && clock_.Now() - *soundChanged_ < kSpeakerTime) ctx.Animate();
  return Proxy::Handle(ctx, event);
}

// M, K and the help act once on a held key, not at the keyboard's repeat rate. The keys the
// screens also see answer false.
bool Application::HandleGlobalKey(Context& ctx, const ulmix::ui::KeyDownEvent& key) {
  using ulmix::ui::Key;
  if (IsAltEnter(key)) {
    // The screens never see it: the menu would take the Enter as a choice.
    ToggleFullscreen(ctx);
    return true;
  }
  if (key.Key == Key::F3) {
    ToggleDebug(ctx);
  } else if (key.Key == Key::F11) {
    ToggleFullscreen(ctx);
  } else if (IsKey(key, {Key::Minus, Key::PadMinus})) {
    ChangeVolume(ctx, -1);
  } else if (IsKey(key, {Key::Equals, Key::PadPlus})) {
    // + is the shifted = on most keyboards.
    ChangeVolume(ctx, +1);
  } else if (key.Repeat) {
    return false;
  } else if (key.Key == Key::M) {
    ToggleSound(ctx);
  } else if (key.Key == Key::K) {
    ToggleMarkers();
  } else if (IsKey(key, {Key::F1, Key::H})) {
    ShowHelp(ctx);
    return true;
  }
  return false;
}

void Application::Render(Context& ctx) {
  const bool overlaid = ctx.Overlays().DrawsAnOverlay();
  const bool speaker = SpeakerShown(ctx);
  // A speaker mark that went puts back nothing of what it covered: that needs a whole frame.
  const bool overLastFrame = ctx.Renderer().KeepsLastFrame() && !overlaid && !overlaidLast_ &&
                             lastScreen_.lock() == Content && (speaker || !speakerLast_);
  lastScreen_ = Content;
  overlaidLast_ = overlaid;
  speakerLast_ = speaker;
  if (!overLastFrame || !Content->RenderOverLastFrame(ctx)) {
    ctx.Renderer().Clear(ctx.Style().Palette.Background);
    Content->Render(ctx);
  }
  if (speaker) {
    const geom::PointF32 window = ctx.Renderer().Size().ToF32();
    DrawSpeakerMark(ctx.Renderer(), geom::RectF32(0, 0, window.X, window.Y), Volume(),
                    ctx.Renderer().Audio().Muted(), ctx.Style().Palette);
  }
}

void Application::EndRun() {
  if (context_) context_->EndRun();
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
  soundChanged_ = clock_.Now();
  ctx.Animate();
}

void Application::ToggleMarkers() {
  context_->Markers = !context_->Markers;
  settings_.Markers = context_->Markers;
}

void Application::ShowHelp(Context& ctx) {
  ctx.Overlays().Show(std::string(kHelpOverlayName));
}

void Application::ShowHelpOnce(Context& ctx) {
  if (settings_.HelpShown.value_or(false)) return;
  settings_.HelpShown = true;
  ShowHelp(ctx);
}

std::int64_t Application::Volume() const {
  return std::clamp<std::int64_t>(settings_.Volume.value_or(game::kMaxVolume), 0, game::kMaxVolume);
}

// The volume is stored only once it differs from what the settings say, so a key at either
// end leaves them as they are. The menu's tick sounds at the new volume.
void Application::ChangeVolume(Context& ctx, std::int64_t steps) {
  const std::int64_t volume = std::clamp<std::int64_t>(Volume() + steps, 0, game::kMaxVolume);
  if (volume != Volume()) settings_.Volume = volume;
  ctx.Renderer().Audio().SetGain(VolumeGain(volume));
  context_->Sounds.Play(game::SoundEffect::MenuMove);
  soundChanged_ = clock_.Now();
  ctx.Animate();
}

bool Application::SpeakerShown(Context& ctx) const {
  return ctx.Renderer().Audio().Muted() ||
         (soundChanged_ && clock_.Now() - *soundChanged_ < kSpeakerTime);
}

}  // namespace app
