#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/e2e/game_session.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/screen.h"
#include "ulmix/image_decode.h"
#include "ulmix/png_encode.h"

namespace e2e {
namespace {

// The value of a key in the desktop entry the game installs; empty when it is missing.
std::string DesktopEntryValue(const std::string& key) {
  std::ifstream entry(HEXALOO_DESKTOP_ENTRY);
  for (std::string line; std::getline(entry, line);) {
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return {};
}

// The running game as the desktop sees it: its window grouped with the menu entry, and the
// gnome as its icon.
class DesktopIdentity : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
  }

  // Starts the game and waits for its menu: what the window says about itself is set before
  // its first frame, so it is in place once a frame shows.
  void StartAndWaitForTheMenu(Environment env) {
    ASSERT_NO_FATAL_FAILURE(StartGame(std::move(env)));
    ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  }
};

TEST_F(DesktopIdentity, TheWindowHasTheMenuEntrysClassAndTheGnomeAsIcon) {
  const std::string entryClass = DesktopEntryValue("StartupWMClass");
  ASSERT_FALSE(entryClass.empty()) << "no StartupWMClass in " << HEXALOO_DESKTOP_ENTRY;
  ASSERT_NO_FATAL_FAILURE(StartAndWaitForTheMenu(DisplayEnv().Unset("SDL_VIDEO_X11_WMCLASS")));

  auto windowClass = desktop_->WindowClass(window_);
  ASSERT_TRUE(windowClass.has_value()) << windowClass.error().Message;
  EXPECT_EQ(*windowClass, entryClass);

  std::ifstream sprite(HEXALOO_GNOME_SPRITE, std::ios::binary);
  auto gnome = ulmix::ImageDecoder(sprite);
  ASSERT_TRUE(gnome.has_value()) << gnome.error().Message;
  auto icon = desktop_->WindowIcon(window_);
  ASSERT_TRUE(icon.has_value()) << icon.error().Message;
  EXPECT_EQ(icon->Width, gnome->Width);
  EXPECT_EQ(icon->Height, gnome->Height);
  EXPECT_TRUE(*icon == *gnome) << "the icon's pixels differ from the gnome sprite's";

  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

// A sprite of the player's own, larger than desktops show icons, becomes an icon of 256
// pixels on its longer side, the gnome's shape kept.
TEST_F(DesktopIdentity, ALargeSpriteOfThePlayersOwnBecomesAnIconOfAtMost256Pixels) {
  ulmix::Image sprite(1024, 768);
  for (int y = 0; y < sprite.Height; ++y) {
    for (int x = 0; x < sprite.Width; ++x) sprite.Set(x, y, ulmix::Color{200, 80, 40, 255});
  }
  auto png = ulmix::EncodePNG(sprite);
  ASSERT_TRUE(png.has_value()) << png.error().Message;
  WriteFile(scratch_.Work() / "resources/images/dwarf.png", std::string(png->begin(), png->end()));
  ASSERT_NO_FATAL_FAILURE(StartAndWaitForTheMenu(DisplayEnv()));

  auto icon = desktop_->WindowIcon(window_);
  ASSERT_TRUE(icon.has_value()) << icon.error().Message;
  EXPECT_EQ(icon->Width, 256);
  EXPECT_EQ(icon->Height, 192);
  EXPECT_EQ(icon->ColorAt(128, 96), (ulmix::Color{200, 80, 40, 255}));
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

TEST_F(DesktopIdentity, AClassThePlayersEnvironmentNamesWins) {
  ASSERT_NO_FATAL_FAILURE(
      StartAndWaitForTheMenu(DisplayEnv().Set("SDL_VIDEO_X11_WMCLASS", "chosen.by.player")));
  auto windowClass = desktop_->WindowClass(window_);
  ASSERT_TRUE(windowClass.has_value()) << windowClass.error().Message;
  EXPECT_EQ(*windowClass, "chosen.by.player");
  EXPECT_EQ(CloseAndWait(), 0) << game_->Stderr();
}

}  // namespace
}  // namespace e2e
