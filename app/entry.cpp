#include "app/entry.h"

#include <cstdio>
#include <memory>

#include "app/app.h"
#include "app/flags.h"
#include "app/palette.h"
#include "app/resource_box.h"
#include "app/xdg_environment.h"
#include "game/settings.h"
#include "ulmix/clean_up.h"
#include "ulmix/log.h"
#include "ulmix/native.h"
#include "ulmix/ui/image_source_resource.h"
#include "ulmix/ui/main_loop.h"
#include "ulmix/ui/renderer.h"
#include "ulmix/ui/renderer_factory.h"
#include "ulmix/ui/style.h"

namespace app {
namespace {

constexpr const char* kWindowTitle = "Hexaloo - ZOLP 2021";
constexpr int kWindowWidth = 1024;
constexpr int kWindowHeight = 768;
// The desktop entry's StartupWMClass, which groups the window with the entry.
constexpr const char* kWindowClass = "org.hexaloo.Hexaloo";
// The window's icon: the player's gnome, from the resources like the sprite on the tiles.
constexpr const char* kIconResource = "images/dwarf.png";

// Runs an action when the scope is left, whichever way.
template <typename Action>
class AtExit {
 public:
  explicit AtExit(Action action) : action_(std::move(action)) {}
  ~AtExit() { action_(); }
  AtExit(const AtExit&) = delete;
  AtExit& operator=(const AtExit&) = delete;

 private:
  Action action_;
};

// A stored size is never used, and vertical sync is on unless switched off.
void AdjustAtStart(game::Settings& settings) {
  settings.Window.Size = geom::Point{kWindowWidth, kWindowHeight};
  if (!settings.Window.VSync) settings.Window.VSync = true;
}

ulmix::ui::WindowOptions WindowOptionsOf(const game::Settings& settings) {
  ulmix::ui::WindowOptions options;
  if (const auto& at = settings.Window.Location) {
    options.Location = geom::PointF32{static_cast<float>(at->X), static_cast<float>(at->Y)};
  }
  options.Resizable = true;
  options.VSync = settings.Window.VSync.value_or(true);
  options.ClassName = kWindowClass;
  return options;
}

}  // namespace

int Main(std::span<const std::string> args) {
  DropRelativeXdgFolders();
  // A write beyond the file size limit, or to a standard error whose reader has gone
  // (`hexaloo 2>&1 | head -n 1`), then fails, and the writer reports it or drops the log
  // line, instead of the game being killed halfway through storing a file. First of all,
  // for the first log line.
  ulmix::native::KeepFailedWritesFromEndingTheProcess();
  ulmix::Log("Using SDL rendering backend");
  ulmix::CleanUpOnTerminate();

  Options options;
  Flags flags("hexaloo");
  flags.Bool("extract-resources", &options.ExtractResources, false,
             "extracts all resources to the current working directory");
  FlagsOutcome parsed = flags.Parse(args);
  switch (parsed.Outcome) {
    case FlagsOutcome::Kind::HelpAsked:
      std::fputs(flags.Usage().c_str(), stderr);
      return 0;
    case FlagsOutcome::Kind::Failed:
      std::fprintf(stderr, "%s\n%s", parsed.Message.c_str(), flags.Usage().c_str());
      return 2;
    case FlagsOutcome::Kind::Parsed:
      break;
  }

  ulmix::Status ran = Run(options);
  if (!ran) {
    ulmix::Log(ran.error().Message);
    return 1;
  }
  return 0;
}

ulmix::Status Run(const Options& options) {
  if (options.ExtractResources) return CopyBoxToDisk();

  ULMIX_TRY_ASSIGN(auto resources, OpenResources());
  game::Settings settings;
  ULMIX_TRY(settings.Init());
  // What this game changes is stored over settings.json as it is then, so that the changes
  // of another game that shares the folder stay.
  const game::Settings loaded = settings;
  const auto store = [&settings, &loaded] {
    ulmix::LogFailure("settings not stored", settings.Store(loaded));
  };
  // Storing is the very last thing run does. A fatal error skips the way out, so it stores
  // them too.
  AtExit storeSettings(store);
  ulmix::CleanUpOnFatal storeOnFatal(store);

  AdjustAtStart(settings);
  // Declared after storeSettings, so the renderer's destructor closes the window and
  // removes the font copies before the store.
  ULMIX_TRY_ASSIGN(auto renderer,
                   ulmix::ui::CreateRenderer(kWindowTitle, kWindowWidth, kWindowHeight,
                                             WindowOptionsOf(settings)));

  renderer->SetResourceProvider(std::move(resources));
  ulmix::ui::ImageSourceResource icon(renderer->Resources(), kIconResource);
  renderer->SetIcon(icon);
  if (settings.Window.Fullscreen.value_or(false)) renderer->SetFullscreen(true);
  auto root = std::make_shared<Application>(settings, ScoreBook::Open());
  ulmix::ui::Style style = GameStyle();
  ulmix::Status ran = ulmix::ui::Run(*renderer, &style, root);
  // Closing the window and a quit signal end the loop: a game still on show ends as one
  // left with Escape, its score kept among the best.
  root->EndRun();
  return ran;
}

}  // namespace app
