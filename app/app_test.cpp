/*
 * Runs the whole application over a recording renderer: tests send key, mouse and window events
 * and check the draw calls, the settings and the screen on show. The fixture joins the settings, a
 * manual clock and the application with the screen fixture. A test first changes settings or
 * renderer, then calls Start, which runs Init and draws one frame, and from there asks for each
 * further frame itself. Tests that expect Init to fail, or that run it several times, call it
 * directly. Time stands still until a test advances the clock, which makes the speaker mark's one
 * second exact.
 */
#include "app/app.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/credits.h"
#include "app/help.h"
#include "app/info.h"
#include "app/level_controller.h"
#include "app/main_menu.h"
#include "app/resource_box.h"
#include "app/screen_fixture_test.h"
#include "app/speaker_mark.h"
#include "game/settings.h"
#include "game/sound_effects.h"
#include "tests/support/working_folder.h"
#include "ulmix/clock.h"
#include "ulmix/color.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/texture.h"
#include "ulmix/ui/textures.h"

namespace app {
namespace {

using ulmix::ui::kDebugOverlayName;
using ulmix::ui::testing::ClearCall;
using ulmix::ui::testing::FakeFont;

// The application and its settings, made before the screen fixture that runs it.
struct ApplicationHolder {
  // Settings and Clock must stay declared ahead of Root: members are built in this order, and the
  // application keeps references to both.
  game::Settings Settings;
  ulmix::ManualClock Clock;
  std::shared_ptr<Application> Root = std::make_shared<Application>(Settings, ScoreBook(), Clock);
};

// The application as the main loop runs it, over the recording renderer with the game's
// real resources (the built-in files, in a working directory without a resources folder
// to override them), before Init. Its player has seen the help once (a first game of the
// very first start shows it); its clock moves when the test moves it.
class AppTest : public ApplicationHolder, public ScreenTest {
 protected:
  AppTest() : ScreenTest(Root) {
    renderer_.SetResourceProvider(*OpenResources());
    // Without this, the first level a test opens would lie under the help, and the next key would
    // close the help instead of reaching the level.
    Settings.HelpShown = true;
  }

  // As a member it is built before the constructor's body runs, so OpenResources is already called
  // from inside this folder.
  hexaloo_testing::ScopedWorkingFolder work_{"app_test"};

  Application& App() { return *Root; }
  void Start() {
    ASSERT_TRUE(App().Init(*ctx_));
    // This frame records the menu's draw calls, which tests read straight after Start, for example
    // to find a text to click on with TextOf.
    Frame();
  }
  bool Visible(std::string_view overlay) {
    return ctx_->Overlays().IsVisible(std::string(overlay));
  }
};

TEST_F(AppTest, InitRegistersFontsTexturesTheHiddenCounterAndShowsTheMainMenu) {
  Start();
  const struct {
    const char* Name;
    const char* Path;
    int Size;
  } fonts[] = {
      {"debug", "fonts/FiraMono-Regular.ttf", 12}, {"default", "fonts/vorlenesk.ttf", 48},
      {"small", "fonts/vorlenesk.ttf", 16},        {"score", "fonts/FiraMono-Regular.ttf", 24},
      {"title", "fonts/vorlen.ttf", 80},           {"scores", "fonts/FiraMono-Regular.ttf", 16},
  };
  for (const auto& font : fonts) {
    SCOPED_TRACE(font.Name);
    // The cast gives null for a name that is not registered as well as for a font of another type,
    // so the one assertion below covers both.
    const auto* registered = dynamic_cast<const FakeFont*>(ctx_->Fonts().Font(font.Name));
    ASSERT_NE(registered, nullptr);
    // The fake font's name is the path it was opened with. A font refused for its proportions
    // would show the path under kBuiltInFolder here instead.
    EXPECT_EQ(registered->Name(), font.Path);
    EXPECT_EQ(registered->Size(), font.Size);
  }

  EXPECT_NE(ctx_->Textures().Texture("dwarf"), nullptr) << "from textures.txt";
  for (const char* strip :
       {"star", "heart", "straight-walking-monster", "random-walking-monster", "chasing-monster"}) {
    SCOPED_TRACE(strip);
    ulmix::ui::Texture* texture = ctx_->Textures().Texture(strip);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 20 * 128);
    EXPECT_EQ(texture->Height(), 128);
  }
  EXPECT_EQ(App().AppContext()->MonsterTextureNames,
            (std::map<game::MonsterType, std::string>{
                {game::MonsterType::StraightWalking, "straight-walking-monster"},
                {game::MonsterType::RandomWalking, "random-walking-monster"},
                {game::MonsterType::Chasing, "chasing-monster"}}));

  EXPECT_FALSE(Visible(kFpsOverlayName));
  EXPECT_FALSE(App().AppContext()->Debug);
  EXPECT_NE(ScreenAs<MainMenu>(), nullptr);
}

TEST_F(AppTest, EveryFrameStartsWithTheBackgroundColour) {
  Start();
  // Start has already drawn the first frame, so each pass checks the recorded frame and then draws
  // the next one.
  for (int frame = 0; frame < 2; ++frame) {
    ASSERT_FALSE(renderer_.Calls().empty());
    // The clear has to be the very first call, since it would wipe out anything drawn before it.
    EXPECT_EQ(renderer_.Calls().front(),
              ulmix::ui::testing::DrawCall(ClearCall{ulmix::ColorConstant("#494949")}));
    EXPECT_NO_FATAL_FAILURE(TextOf("HEXALOO"));
    Frame();
  }
}

// Where the window keeps the last frame, the level draws its next one over it: no clear, and
// no copy of the whole field, only what changed. Anything else on the window, then or now,
// and a window that keeps nothing, clear every frame.
TEST_F(AppTest, TheLevelDrawsOverItsLastFrameOnlyWhereTheWindowStillShowsItAlone) {
  using ulmix::ui::testing::DrawTexturePointCall;
  auto noChange = [] {};
  auto fps = [this](bool shown) {
    return [this, shown] { ctx_->Overlays().SetVisibility(std::string(kFpsOverlayName), shown); };
  };
  // One frame of a case: Before runs, the frame is drawn, and Clears says whether that frame must
  // start from a cleared window.
  struct FrameStep {
    std::function<void()> Before;
    bool Clears;
  };
  // A change costs a cleared frame on both sides: when an overlay appears, and once more when it
  // has gone, because Render also looks at what the frame before showed. With F3 pressed before
  // frames 2 and 4, frames 2 to 4 clear and frame 5 is drawn over. Each case hides its overlays
  // again before it ends, so the next one starts without them.
  const struct {
    const char* Name;
    bool Keeps;
    std::vector<FrameStep> Frames;
  } cases[] = {
      {"the window keeps its frames",
       true,
       {{noChange, true}, {noChange, false}, {noChange, false}}},
      {"the window keeps none", false, {{noChange, true}, {noChange, true}}},
      {"F3: the debug display with its overlays",
       true,
       {{noChange, true},
        {[this] { Type(ulmix::ui::Key::F3); }, true},
        {noChange, true},
        {[this] { Type(ulmix::ui::Key::F3); }, true},
        {noChange, false}}},
      {"the frame counter alone",
       true,
       {{noChange, true}, {fps(true), true}, {fps(false), true}, {noChange, false}}},
      {"a tooltip",
       true,
       {{noChange, true},
        {[this] { ctx_->Overlays().Show(std::string(ulmix::ui::kTooltipOverlayName)); }, true},
        {[this] { ctx_->Overlays().Hide(std::string(ulmix::ui::kTooltipOverlayName)); }, true},
        {noChange, false}}},
      {"another screen between",
       true,
       {{noChange, true},
        {[this] { Type(ulmix::ui::Key::Escape); }, true},
        {[this] { Type(ulmix::ui::Key::Enter); }, true},
        {noChange, false}}},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new controller for every case: it is not the screen of the last frame, which is why each
    // case's first frame clears even where the window keeps its frames.
    App().AppContext()->Play(*ctx_);
    renderer_.SetKeepsLastFrame(c.Keeps);
    for (std::size_t i = 0; i < c.Frames.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      c.Frames[i].Before();
      Frame();
      EXPECT_EQ(!renderer_.CallsOf<ClearCall>().empty(), c.Frames[i].Clears);
      if (c.Frames[i].Clears) continue;
      // An opaque copy without a source rectangle takes the whole texture, which is how a full
      // redraw of the field would show up. Copies of a part are expected.
      for (const DrawTexturePointCall& copy : renderer_.CallsOf<DrawTexturePointCall>()) {
        EXPECT_FALSE(copy.Options.Opaque && !copy.Options.Source) << "the whole field copied";
      }
      // The loop above also passes on an empty list, so this makes sure that the frame drew
      // something at all.
      EXPECT_FALSE(renderer_.CallsOf<DrawTexturePointCall>().empty()) << "the gnome drawn";
    }
  }
}

TEST_F(AppTest, AFontThatCannotBeOpenedStopsTheStartWithItsError) {
  // This file belongs to "default", the second entry of the font table. Registration therefore
  // stops with "debug" done and "score" not yet tried, and Init returns before the texture list
  // and before the application context, which registers "star", is made.
  renderer_.FailFont("fonts/vorlenesk.ttf", "no font 'fonts/vorlenesk.ttf'");
  const ulmix::Status started = App().Init(*ctx_);
  ASSERT_FALSE(started);
  EXPECT_EQ(started.error().Message, "no font 'fonts/vorlenesk.ttf'");
  EXPECT_NE(ctx_->Fonts().Font("debug"), nullptr) << "the fonts before it are registered";
  EXPECT_EQ(ctx_->Fonts().Font("score"), nullptr) << "the fonts after it are not";
  EXPECT_EQ(ctx_->Textures().Texture("star"), nullptr);
  EXPECT_EQ(Screen(), nullptr) << "no screen is shown";
}

// A font refused for its proportions gives way to the built-in one; when that cannot be
// opened either, its error stops the start.
TEST_F(AppTest, ARefusedFontWhoseBuiltInCannotBeOpenedStopsTheStartWithItsError) {
  // With these metrics the table's first font, at 12 points, already breaks one of the limits in
  // CheckProportions: lines of at most 48 pixels, or letters of at most 24 pixels on average.
  renderer_.SetGlyphMetrics(1, 1000);
  const std::string builtIn = std::string(kBuiltInFolder) + "fonts/FiraMono-Regular.ttf";
  // Only the path under the built-in folder fails. The plain path still opens, so the error
  // checked below must come from the second attempt in RegisterFont.
  renderer_.FailFont(builtIn, "no font '" + builtIn + "'");
  const ulmix::Status started = App().Init(*ctx_);
  ASSERT_FALSE(started);
  EXPECT_EQ(started.error().Message, "no font '" + builtIn + "'");
  EXPECT_EQ(Screen(), nullptr) << "no screen is shown";
}

TEST_F(AppTest, F3TogglesTheDebugOverlayTheDebugFlagAndTheCounterTogether) {
  Start();
  // ToggleDebug flips three separate states instead of setting them from one value. Pressing three
  // times checks that they stay in step.
  for (bool on : {true, false, true}) {
    Type(ulmix::ui::Key::F3);
    EXPECT_EQ(Visible(kDebugOverlayName), on);
    EXPECT_EQ(App().AppContext()->Debug, on);
    EXPECT_EQ(Visible(kFpsOverlayName), on);
  }
  EXPECT_NE(ScreenAs<MainMenu>(), nullptr);
}

TEST_F(AppTest, TheLastWindowMoveIsKeptInTheSettings) {
  Start();
  EXPECT_FALSE(Settings.Window.Location.has_value());
  Send(ulmix::ui::DisplayMoveEvent(0, geom::RectF32(10, 20, 1034, 788)));
  Send(ulmix::ui::DisplayMoveEvent(0, geom::RectF32(120.9f, 80.2f, 1144.9f, 848.2f)));
  Send(ulmix::ui::DisplayMoveEvent(0, geom::RectF32(-300.7f, 50.5f, 723.3f, 818.5f)));
  ASSERT_TRUE(Settings.Window.Location.has_value());
  // Each move replaces the one before, and only the upper left corner is kept. Its fractions are
  // cut off towards zero: -300.7 becomes -300, where rounding down would give -301, and 50.5
  // becomes 50.
  EXPECT_EQ(*Settings.Window.Location, (geom::Point{-300, 50}));
}

TEST_F(AppTest, F11AndAltEnterSwitchFullscreenWhichLeavesTheWindowsPlaceInTheSettings) {
  Start();
  Send(ulmix::ui::DisplayMoveEvent(0, geom::RectF32(120, 80, 1144, 848)));
  // The modifiers are part of the test: Alt+Enter asks only for the Alt bit, so Shift held as well
  // makes no difference, and F11 works with any modifier.
  const struct {
    ulmix::ui::KeyDownEvent Key;
    bool Fullscreen;
  } steps[] = {
      {{0, ulmix::ui::Key::F11, ulmix::ui::KeyModifier::None}, true},
      {{0, ulmix::ui::Key::F11, ulmix::ui::KeyModifier::None}, false},
      {{0, ulmix::ui::Key::Enter, ulmix::ui::KeyModifier::Alt}, true},
      {{0, ulmix::ui::Key::Enter, ulmix::ui::KeyModifier::Alt | ulmix::ui::KeyModifier::Shift},
       false},
      {{0, ulmix::ui::Key::F11, ulmix::ui::KeyModifier::Control}, true},
  };
  // The place the settings should hold. It changes only in the steps that end in a window, so
  // after the five steps X is 120, 130, 130, 140 and 140.
  geom::Point window{120, 80};
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_underlying(step.Key.Key));
    Send(step.Key);
    EXPECT_EQ(renderer_.Fullscreen(), step.Fullscreen);
    // Handle reads this setting to decide whether a move is stored, so it must already have
    // changed when the move events below arrive.
    EXPECT_EQ(Settings.Window.Fullscreen, step.Fullscreen);
    if (step.Fullscreen) {
      // Going fullscreen moves the window to the screen's corner.
      Send(ulmix::ui::DisplayMoveEvent(0, geom::RectF32(0, 0, 1920, 1080)));
    } else {
      // Back in a window, the player moves it on.
      window.X += 10;
      const auto at = window.ToF32();
      Send(ulmix::ui::DisplayMoveEvent(0, geom::RectF32(at.X, at.Y, at.X + 1024, at.Y + 768)));
    }
    EXPECT_EQ(Settings.Window.Location, window);
  }
  // Alt+Enter is not also the menu's Enter: the menu stays.
  EXPECT_NE(ScreenAs<MainMenu>(), nullptr);
}

// Each step replaces the screen from inside the screen's own handler, which goes on
// running on the replaced screen after the switch; under AddressSanitizer any use of a
// screen freed too early fails the test. Once the event has been handled the old screen
// is gone: nothing keeps it for later.
TEST_F(AppTest, ScreensReplaceThemselvesSafelyAndAreThenDropped) {
  Start();
  // A weak pointer, so that the test does not itself keep the old screen alive.
  std::weak_ptr<ulmix::ui::Control> previous = Screen();
  auto expectReplaced = [&](auto* now) {
    EXPECT_NE(now, nullptr);
    // Expires only when the last owner has let go. The application's lastScreen_ and the context's
    // game_ are weak as well, so neither holds a screen back.
    EXPECT_TRUE(previous.expired());
    previous = Screen();
    Frame();
  };

  // Four pixels in from the text's corner, so that the click lands inside the entry and not on its
  // edge.
  const geom::PointF32 info = TextOf("Info").At + geom::PointF32{4, 4};
  MouseTo(info.X, info.Y);
  Press(info.X, info.Y, ulmix::ui::MouseButton::Left);
  expectReplaced(ScreenAs<class Info>());
  Type(ulmix::ui::Key::Escape);
  expectReplaced(ScreenAs<MainMenu>());
  // Each return to the menu builds a new one with its first entry chosen. One Down reaches the
  // credits from there, while Enter alone, further below, starts a game.
  Type(ulmix::ui::Key::Down);
  Type(ulmix::ui::Key::Enter);
  expectReplaced(ScreenAs<Credits>());
  Type(ulmix::ui::Key::Escape);
  expectReplaced(ScreenAs<MainMenu>());
  Type(ulmix::ui::Key::Enter);
  expectReplaced(ScreenAs<LevelController>());
  Type(ulmix::ui::Key::Escape);
  expectReplaced(ScreenAs<MainMenu>());
  Type(ulmix::ui::Key::Escape);
  EXPECT_TRUE(ctx_->HasQuit());
}

TEST_F(AppTest, TheNextLevelCarriesScoreAndLivesButANewGameStartsAfresh) {
  Start();
  Type(ulmix::ui::Key::Enter);
  LevelController* level = ScreenAs<LevelController>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Level.Difficulty, 0);
  EXPECT_EQ(level->Level.Stars, 5);
  level->Level.Score = 42;
  level->Level.Lives = 2;

  // Makes the level count as completed without playing it, so that the Enter below moves on to the
  // next one.
  level->Level.StarsCollected = level->Level.Stars;
  Type(ulmix::ui::Key::Enter);
  EXPECT_EQ(ScreenAs<LevelController>(), level) << "the same screen plays on";
  EXPECT_EQ(level->Level.Difficulty, 1);
  EXPECT_EQ(level->Level.Stars, 5);
  EXPECT_EQ(level->Level.Score, 42);
  EXPECT_EQ(level->Level.Lives, 2);

  // Escape drops the controller, so `level` must not be used again until it has been fetched anew
  // below. Enter on the menu then goes through Play, which starts from FirstLevel.
  Type(ulmix::ui::Key::Escape);
  Type(ulmix::ui::Key::Enter);
  level = ScreenAs<LevelController>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Level.Difficulty, 0);
  EXPECT_EQ(level->Level.Score, 0);
  EXPECT_EQ(level->Level.Lives, 3);
}

TEST_F(AppTest, InitKeepsEveryEffectAtTheOutputsRate) {
  Start();
  const auto& clips = renderer_.AudioRecord().Clips();
  // Equal counts mean that no effect was kept twice. The loop then checks that every effect has
  // its clip, and that the clip is the right one.
  ASSERT_EQ(clips.size(), game::kSoundEffects.size());
  for (game::SoundEffect effect : game::kSoundEffects) {
    const auto clip = App().AppContext()->Sounds.Clip(effect);
    ASSERT_TRUE(clip) << game::SoundEffectName(effect);
    // The effect is synthesised again at the output's own rate and compared with the kept clip. An
    // effect made for another rate would not match.
    EXPECT_EQ(clips[*clip], game::SynthesiseEffect(effect, renderer_.Audio().SampleRate()));
  }
}

TEST_F(AppTest, MSwitchesTheSoundOffAndOnOnEveryScreenAndTheSettingsKeepIt) {
  Start();
  EXPECT_FALSE(renderer_.Audio().Muted());
  Type(ulmix::ui::Key::M);
  EXPECT_TRUE(renderer_.Audio().Muted());
  // Sound is an optional, and an empty one does not equal false. This shows that the choice was
  // really stored, not just that the default is unchanged.
  EXPECT_EQ(Settings.Sound, false);
  Type(ulmix::ui::Key::Enter);
  ASSERT_NE(ScreenAs<LevelController>(), nullptr);
  Type(ulmix::ui::Key::M);
  EXPECT_FALSE(renderer_.Audio().Muted());
  EXPECT_EQ(Settings.Sound, true);
  // The last argument marks the event as a keyboard repeat. HandleGlobalKey leaves before it looks
  // at M for these, or a held key would flick the sound on and off.
  Send(ulmix::ui::KeyDownEvent(0, ulmix::ui::Key::M, ulmix::ui::KeyModifier::None, true));
  EXPECT_FALSE(renderer_.Audio().Muted()) << "a held M switched again";
  EXPECT_NE(ScreenAs<LevelController>(), nullptr) << "M is no key of the level";
}

TEST_F(AppTest, SoundSwitchedOffInTheSettingsStartsMuted) {
  for (std::optional<bool> sound :
       {std::optional<bool>{false}, std::optional<bool>{true}, std::optional<bool>{}}) {
    Settings.Sound = sound;
    // Undoes the muting of the pass before, so that each pass sees what Init itself decides.
    renderer_.Audio().SetMuted(false);
    ASSERT_TRUE(App().Init(*ctx_));
    // True only for a stored false. A stored true and an empty setting both start with the sound
    // on.
    EXPECT_EQ(renderer_.Audio().Muted(), sound == false);
  }
}

}  // namespace
}  // namespace app

namespace app {
namespace {

using namespace std::chrono_literals;
using ulmix::ui::Key;
using ulmix::ui::testing::FillRectangleCall;

bool HelpShown(ulmix::ui::LoopContext& ctx) {
  return ctx.Overlays().IsVisible(std::string(kHelpOverlayName));
}

TEST_F(AppTest, F1AndHShowTheHelpOverEveryScreenAndAnyKeyClosesIt) {
  Start();
  const struct {
    const char* Screen;
    // Brings the screen on show. The main menu needs nothing, as it comes first and Start has
    // already shown it.
    std::function<void()> Open;
  } screens[] = {
      {"the main menu", [] {}},
      {"the info screen", [this] { App().AppContext()->ShowInfo(*ctx_); }},
      {"the credits", [this] { App().AppContext()->ShowCredits(*ctx_); }},
      {"a level", [this] { App().AppContext()->Play(*ctx_); }},
  };
  for (const auto& s : screens) {
    for (Key key : {Key::F1, Key::H}) {
      SCOPED_TRACE(s.Screen);
      s.Open();
      // Kept for comparing addresses only: the same address afterwards means that the screen was
      // not replaced.
      const ulmix::ui::Control* screen = Screen().get();
      Type(key);
      EXPECT_TRUE(HelpShown(*ctx_));
      Frame();
      EXPECT_NO_FATAL_FAILURE(TextOf(std::string(kHelpTitle)));
      // Escape leads from the info screen, the credits and a level back to the menu, so a press
      // that got past the help would change the screen there.
      Type(Key::Escape);
      EXPECT_FALSE(HelpShown(*ctx_));
      EXPECT_EQ(Screen().get(), screen) << "the key that closed it went no further";
    }
  }
}

TEST_F(AppTest, TheFirstGameOfTheVeryFirstStartShowsTheHelpOnce) {
  // Takes back what the fixture stored. An empty setting counts as not yet shown.
  Settings.HelpShown.reset();
  Start();
  EXPECT_FALSE(HelpShown(*ctx_)) << "not on the menu";
  Type(Key::Enter);
  ASSERT_NE(ScreenAs<LevelController>(), nullptr);
  EXPECT_TRUE(HelpShown(*ctx_));
  EXPECT_EQ(Settings.HelpShown, true);
  // The Enter that started the game still repeats: the help stays for a real key.
  Send(ulmix::ui::KeyDownEvent(0, Key::Enter, {}, true));
  EXPECT_TRUE(HelpShown(*ctx_));
  // S is a step in the level, so a player still at the start shows that the help used up the
  // press.
  Type(Key::S);
  EXPECT_FALSE(HelpShown(*ctx_));
  EXPECT_EQ(ScreenAs<LevelController>()->Level.Player, (geom::Point{1, 1})) << "no step taken";
  // Leaves the first game and starts a second. HelpShown is stored by now, so ShowHelpOnce returns
  // without showing anything.
  Type(Key::Escape);
  Type(Key::Enter);
  EXPECT_FALSE(HelpShown(*ctx_)) << "once only";
}

TEST_F(AppTest, KSwitchesTheMonstersMarksOnEveryScreenAndTheSettingsKeepIt) {
  // The opposite of the default, so an Init that ignored the setting would be noticed.
  Settings.Markers = true;
  Start();
  EXPECT_TRUE(App().AppContext()->Markers) << "as the settings say";
  Type(Key::K);
  EXPECT_FALSE(App().AppContext()->Markers);
  EXPECT_EQ(Settings.Markers, false);
  Type(Key::Enter);
  Type(Key::K);
  EXPECT_TRUE(App().AppContext()->Markers);
  EXPECT_EQ(Settings.Markers, true);
  // A repeated K is passed over just like a repeated M, so the marks stay as the real press left
  // them.
  Send(ulmix::ui::KeyDownEvent(0, Key::K, {}, true));
  EXPECT_TRUE(App().AppContext()->Markers) << "a held K switched again";
  game::Settings fresh;
  EXPECT_FALSE(fresh.Markers.value_or(false)) << "off by default";
}

// Ten steps of 3 dB from silence to the sounds as made, which is where the game starts.
TEST_F(AppTest, MinusAndPlusStepTheVolumeAndTheSettingsKeepItOnceChanged) {
  Start();
  ulmix::ui::AudioOutput& audio = renderer_.Audio();
  // No volume is stored yet, which Volume() reads as the highest step, 10, and that is a gain of
  // 1.
  EXPECT_EQ(audio.Gain(), 1.0f);
  Type(Key::PadPlus);
  EXPECT_FALSE(Settings.Volume.has_value()) << "already at the top: nothing to store";
  // Walks down from 10, using both forms of each key, and presses minus once more at 0 to show
  // that the volume stops there.
  const struct {
    Key Pressed;
    std::int64_t Volume;
  } steps[] = {{Key::Minus, 9}, {Key::PadMinus, 8}, {Key::Equals, 9}, {Key::PadPlus, 10},
               {Key::Minus, 9}, {Key::Minus, 8},    {Key::Minus, 7},  {Key::Minus, 6},
               {Key::Minus, 5}, {Key::Minus, 4},    {Key::Minus, 3},  {Key::Minus, 2},
               {Key::Minus, 1}, {Key::Minus, 0},    {Key::Minus, 0},  {Key::Equals, 1}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.Volume);
    Type(s.Pressed);
    EXPECT_EQ(Settings.Volume, s.Volume);
    // Each step below 10 takes off 3 dB: volume 9 gives 10^(-3/20), about 0.71, and volume 4 gives
    // 10^(-18/20), about 0.13. Zero is a case of its own, because the formula would still leave
    // about 0.03 there instead of silence.
    EXPECT_NEAR(audio.Gain(), s.Volume == 0 ? 0 : std::pow(10.0f, -3.0f * (10 - s.Volume) / 20),
                1e-6);
  }
  // The volume keys are looked at before the check for repeats, so a held key goes on stepping,
  // here from 1 to 2.
  Send(ulmix::ui::KeyDownEvent(0, Key::Equals, ulmix::ui::KeyModifier::Shift, true));
  EXPECT_EQ(Settings.Volume, 2) << "+ held steps on, shifted or not";
  EXPECT_FALSE(audio.Muted()) << "the volume leaves the switch alone";
}

TEST_F(AppTest, TheStoredVolumeIsTheStartsTakenAsTheNearerEndOutsideItsSteps) {
  for (const std::int64_t stored : {0, 4, 10, -3, 99}) {
    Settings.Volume = stored;
    // Full gain before each start, so that a lower one can only have been set by Init.
    renderer_.Audio().SetGain(1);
    ASSERT_TRUE(App().Init(*ctx_));
    EXPECT_NEAR(renderer_.Audio().Gain(), VolumeGain(stored), 1e-6) << stored;
  }
  // The loop takes its expected values from VolumeGain itself, so these two lines pin down what it
  // gives beyond either end.
  EXPECT_EQ(VolumeGain(-3), 0);
  EXPECT_EQ(VolumeGain(99), 1);
}

// The speaker mark's box, drawn this frame in the window's lower left corner.
std::optional<geom::RectangleF32> SpeakerBox(const ulmix::ui::testing::RecordingRenderer& r) {
  // The box is recognised by its fill colour alone, so an empty result means that the frame filled
  // nothing in that colour.
  for (const FillRectangleCall& fill : r.CallsOf<FillRectangleCall>()) {
    if (fill.Color == ulmix::Color{0x2A, 0x2A, 0x2A, 0xFF}) return fill.Rectangle;
  }
  return std::nullopt;
}

// Shown for a second after the volume or the switch changed, and while the sound is off,
// over every screen; the frame after it goes is drawn whole, as it puts nothing back.
TEST_F(AppTest, TheSpeakerMarkShowsTheVolumeForASecondAndStaysWhileMuted) {
  Start();
  EXPECT_FALSE(SpeakerBox(renderer_));
  Type(Key::Minus);
  // ChangeVolume has already asked for a frame. Clearing the flag keeps that request out of the
  // check below, which is about the one made by Handle.
  ctx_->AnimateFlag().store(false);
  Frame();
  const std::optional<geom::RectangleF32> box = SpeakerBox(renderer_);
  ASSERT_TRUE(box);
  // The box is 76 by 32 pixels and sits 4 pixels from the left and bottom edges of the 768 pixel
  // high window: X from 4 to 80, Y from 732 to 764.
  EXPECT_EQ(*box, geom::RectF32(4, 768 - 4 - 32, 4 + 76, 768 - 4));
  Clock.Advance(900ms);
  Send(ulmix::ui::RefreshEvent(0));
  EXPECT_TRUE(ctx_->AnimateFlag().exchange(false)) << "frames until it has gone";
  Frame();
  EXPECT_TRUE(SpeakerBox(renderer_));
  // This makes exactly one second since the change. The comparison with kSpeakerTime is strict, so
  // the mark is gone at that moment and Handle stops asking for frames.
  Clock.Advance(100ms);
  Send(ulmix::ui::RefreshEvent(0));
  EXPECT_FALSE(ctx_->AnimateFlag().exchange(false));
  Frame();
  EXPECT_FALSE(SpeakerBox(renderer_));

  // Over a level whose window keeps its frames, drawn over the last one.
  renderer_.SetKeepsLastFrame(true);
  Type(Key::Enter);
  // The level's first frame clears, being a new screen. It has to be drawn before the next frame,
  // the one with the mark, can go over it.
  Frame();
  Type(Key::M);
  Frame();
  EXPECT_TRUE(renderer_.CallsOf<ulmix::ui::testing::ClearCall>().empty());
  EXPECT_TRUE(SpeakerBox(renderer_));
  Clock.Advance(10s);
  Frame();
  EXPECT_TRUE(SpeakerBox(renderer_)) << "stays while muted";
  // Switching the sound back on counts as a change too and starts the second anew, so the clock
  // must advance once more before the mark goes.
  Type(Key::M);
  Clock.Advance(1s);
  Frame();
  EXPECT_FALSE(SpeakerBox(renderer_));
  EXPECT_FALSE(renderer_.CallsOf<ulmix::ui::testing::ClearCall>().empty())
      << "the frame after the mark is drawn whole";
  Frame();
  EXPECT_TRUE(renderer_.CallsOf<ulmix::ui::testing::ClearCall>().empty()) << "and then over";
}

TEST_F(AppTest, TheRunsEndEndsTheGameOnShow) {
  Start();
  // With the menu on show and no game started, EndRun finds no game and enters no score.
  App().EndRun();
  EXPECT_TRUE(App().AppContext()->Scores.Table().Entries().empty());
  Type(Key::Enter);
  Type(Key::S);
  // Read from the running game, so the test need not know what the step was worth. EndRun must
  // then enter just this score, and only once.
  const std::int64_t score = ScreenAs<LevelController>()->Level.Score;
  App().EndRun();
  ASSERT_EQ(App().AppContext()->Scores.Table().Entries().size(), 1u);
  EXPECT_EQ(App().AppContext()->Scores.Table().Entries()[0].Score, score);
}

}  // namespace
}  // namespace app
