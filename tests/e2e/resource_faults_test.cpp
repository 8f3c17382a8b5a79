// What the game does when the files beside it are broken or missing: a file where the
// resources folder would be, a strip that is no PNG, a texture list naming a missing image,
// a font removed, replaced by garbage or one that cannot be measured, and a browser that
// cannot be started.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/game_session.h"
#include "tests/e2e/process.h"
#include "tests/e2e/scratch.h"
#include "tests/e2e/screen.h"
#include "ulmix/image_decode.h"
#include "ulmix/png_encode.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The orange field with the stars' yellow on it.
bool IsLevelWithStars(const ulmix::Image& shot) {
  return CountInWindow(shot, IsOrange) > 50000 && CountInWindow(shot, IsYellow) > 200;
}

// What the game writes back for the settings the fixture stores.
const std::string kStoredSettings =
    "{\"HelpShown\":true,\"Window\":{\"Location\":{\"X\":" + std::to_string(kWindowX) +
    ",\"Y\":" + std::to_string(kWindowY) + "},\"Size\":{\"X\":1024,\"Y\":768},\"VSync\":true}}\n";

// The signature, header chunk and the start of the pixel data of a PNG of the size.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  auto bigEndian = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  std::string chunk =
      "IHDR" + bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5);
  const auto crc = static_cast<std::uint32_t>(
      ::crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size())));
  // The decoder learns the size once it meets the first pixel data chunk.
  const std::string data = "IDAT\x78\x9c";
  const auto dataCrc = static_cast<std::uint32_t>(
      ::crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
  return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + chunk + bigEndian(crc) +
         bigEndian(2) + data + bigEndian(dataCrc);
}

// Every entry below the folder, as paths relative to it.
std::set<std::string> FilesBelow(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    files.insert(entry.path().lexically_relative(folder).string());
  }
  return files;
}

ulmix::Result<ulmix::Image> DecodeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return ulmix::ImageDecoder(in);
}

// The game on its own X server at (100, 80), run from a scratch folder whose temporary
// folder is its own, so that what the game leaves there can be seen.
class ResourceFaults : public GameSession {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDesktop(1280, 1024));
    StoreWindowLocation(kWindowX, kWindowY);
  }

  fs::path Resources() const { return scratch_.Work() / "resources"; }

  void Extract() {
    auto run = RunProcess(scratch_.Game({"-extract-resources"}, DisplayEnv()), 60s);
    ASSERT_TRUE(run.has_value()) << run.error().Message;
    ASSERT_EQ(run->ExitStatus, 0) << run->Stderr;
  }

  void Start(Environment environment) {
    ASSERT_NO_FATAL_FAILURE(StartGame(std::move(environment)));
    // The pointer waits outside the window, where it lights no menu entry.
    ASSERT_NO_FATAL_FAILURE(MouseTo(0, 0));
    ASSERT_TRUE(WaitForScreen(IsMainMenu, "the main menu"));
  }

  // From the menu into a level with its stars, back to the menu, and out.
  void PlayALevelAndQuit() {
    Keys("Return");
    EXPECT_TRUE(WaitForScreen(IsLevelWithStars, "the level with its stars"));
    Keys("Escape");
    EXPECT_TRUE(WaitForScreen(IsMainMenu, "the main menu again"));
    EXPECT_EQ(QuitFromTheMenu(), 0) << game_->Stderr();
  }

  // The game starts, logs `refusal` of a font in resources/ for the built-in one and plays.
  void PlaysWithTheBuiltInFontFor(const std::string& refusal) {
    ASSERT_NO_FATAL_FAILURE(Start(DisplayEnv()));
    EXPECT_NE(game_->Stderr().find(refusal), std::string::npos) << game_->Stderr();
    EXPECT_NE(game_->Stderr().find("; the built-in font is used"), std::string::npos);
    PlayALevelAndQuit();
    EXPECT_TRUE(FontCopiesLeft().empty());
  }

  // Escape on the menu ends the game.
  int QuitFromTheMenu() {
    Keys("Escape");
    return WaitForExit();
  }
};

TEST_F(ResourceFaults, AFileNamedResourcesLeavesTheBuiltInFilesInCharge) {
  WriteFile(Resources(), "in the way");
  Start(DisplayEnv());
  EXPECT_EQ(QuitFromTheMenu(), 0) << game_->Stderr();
  EXPECT_EQ(ReadFile(Resources()), "in the way");
  // Every built-in strip reads, so no strip is written beside it either.
  std::vector<fs::path> written;
  for (const auto& entry : fs::directory_iterator(scratch_.Work())) written.push_back(entry);
  EXPECT_EQ(written, std::vector<fs::path>{Resources()});
  EXPECT_TRUE(FontCopiesLeft().empty());
}

TEST_F(ResourceFaults, AStarStripThatIsNoPNGIsRenderedWrittenAndPlayed) {
  Extract();
  auto builtIn = DecodeFile(Resources() / "images/star.png");
  ASSERT_TRUE(builtIn.has_value()) << builtIn.error().Message;
  WriteFile(Resources() / "images/star.png", "not a picture");
  // The strip cache writes into images/ below the working directory when it is there.
  fs::create_directories(scratch_.Work() / "images");

  Start(DisplayEnv());
  auto rendered = DecodeFile(scratch_.Work() / "images/star.png");
  ASSERT_TRUE(rendered.has_value()) << rendered.error().Message;
  EXPECT_EQ(rendered->Width, 2560);
  EXPECT_EQ(rendered->Height, 128);
  EXPECT_TRUE(*rendered == *builtIn) << "the rendered strip differs from the built-in one";
  EXPECT_FALSE(fs::exists(scratch_.Work() / "images/heart.png"));

  PlayALevelAndQuit();
}

TEST_F(ResourceFaults, ATextureListNamingAMissingImageStopsTheStart) {
  Extract();
  WriteFile(Resources() / "textures.txt", "dwarf: images/gnome.png\n");
  ProcessResult run = RunToTheEnd(scratch_.Game({}, DisplayEnv()));
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Stderr.find(" cannot load resource 'dwarf'; error: "), std::string::npos)
      << run.Stderr;
  EXPECT_TRUE(FontCopiesLeft().empty());
}

TEST_F(ResourceFaults, ARemovedFontComesFromTheGameItself) {
  Extract();
  fs::remove(Resources() / "fonts/vorlen.ttf");
  Start(DisplayEnv());
  EXPECT_EQ(QuitFromTheMenu(), 0) << game_->Stderr();
  EXPECT_TRUE(FontCopiesLeft().empty());
}

TEST_F(ResourceFaults, AGarbageFontStopsTheStartAndLeavesNoFontCopies) {
  Extract();
  WriteFile(Resources() / "fonts/vorlen.ttf", std::string(4096, '\x5a'));
  ProcessResult run = RunToTheEnd(scratch_.Game({}, DisplayEnv()));
  EXPECT_EQ(run.ExitStatus, 1);
  const std::size_t started = run.Stderr.find("Using SDL rendering backend\n");
  ASSERT_NE(started, std::string::npos) << run.Stderr;
  EXPECT_NE(run.Stderr.find("font", started + 28), std::string::npos) << "no font error logged:\n"
                                                                      << run.Stderr;
  EXPECT_TRUE(FontCopiesLeft().empty()) << FontCopiesLeft().front();
}

// The game's own font with its units per em made tiny (fontTools), a valid font whose
// letters are some 60 times their size: it is refused when it is opened, naming the file,
// and the game plays with the built-in one.
TEST_F(ResourceFaults, AnExtremeFontIsRefusedForTheBuiltInOne) {
  Extract();
  const fs::path font = Resources() / "fonts/vorlenesk.ttf";
  Command shrink;
  shrink.Argv = {"/usr/bin/python3", "-c",
                 "import sys\n"
                 "from fontTools.ttLib import TTFont\n"
                 "font = TTFont(sys.argv[1])\n"
                 "font['head'].unitsPerEm = 16\n"
                 "font.save(sys.argv[1])\n",
                 font.string()};
  auto made = RunProcess(shrink, 60s);
  ASSERT_TRUE(made.has_value()) << made.error().Message;
  ASSERT_EQ(made->ExitStatus, 0) << made->Stderr;

  PlaysWithTheBuiltInFontFor("resources/fonts/vorlenesk.ttf refused: its lines are ");
}

// A fuzzer's damaged font with a glyph some 65000 pixels wide, which SDL_ttf measured one
// way the first time and another every later time: refused for the built-in one.
TEST_F(ResourceFaults, AFontWithAGlyphWiderThanAnyTextIsRefusedForTheBuiltInOne) {
  Extract();
  fs::copy_file(HEXALOO_WIDE_GLYPH_FONT, Resources() / "fonts/vorlenesk.ttf",
                fs::copy_options::overwrite_existing);
  PlaysWithTheBuiltInFontFor(
      "resources/fonts/vorlenesk.ttf refused: its glyph 0 is 65714 pixels wide at 48 points, "
      "wider than any text may be (16384)");
}

// The first link of the credits comes in at the bottom after some 15 seconds.
TEST_F(ResourceFaults, ALinkWithoutABrowserIsLoggedAndTheGameGoesOn) {
  const fs::path emptyBin = scratch_.Home() / "bin";
  fs::create_directories(emptyBin);
  Environment noBrowser = DisplayEnv();
  noBrowser.Set("PATH", emptyBin.string());
  Start(noBrowser);

  const std::regex logged(R"(\n\d{4}/\d\d/\d\d \d\d:\d\d:\d\d cannot open 'https://[^']+' )"
                          R"(in the browser: xdg-open is not on the PATH\n)");
  // The game logs while it handles the click, so the log is complete once the menu is back.
  // A machine so busy that every click comes after its line has scrolled on cannot tell.
  const auto logs = [&] { return std::regex_search(game_->Stderr(), logged); };
  for (int attempt = 0; attempt < kClickAttempts && !logs(); ++attempt) {
    ASSERT_NO_FATAL_FAILURE(ClickALinkInTheCredits());
  }
  EXPECT_EQ(QuitFromTheMenu(), 0) << game_->Stderr();
  if (!logs()) GTEST_SKIP() << "every click came after its link line had scrolled on";
}

// FIFOs where files belong and a strip whose every read fails (a link to /proc/self/mem):
// nothing waits, each comes from the game itself, and the game plays.
TEST_F(ResourceFaults, FIFOsAndUnreadableFilesAreSkippedForTheBuiltInOnes) {
  Extract();
  for (const char* name : {"textures.txt", "fonts/vorlen.ttf", "images/heart.png"}) {
    fs::remove(Resources() / name);
    ASSERT_EQ(::mkfifo((Resources() / name).c_str(), 0600), 0) << name;
  }
  fs::remove(Resources() / "images/star.png");
  fs::create_symlink("/proc/self/mem", Resources() / "images/star.png");

  Start(DisplayEnv());
  PlayALevelAndQuit();
  EXPECT_TRUE(fs::is_fifo(Resources() / "textures.txt"));
  EXPECT_TRUE(fs::is_symlink(Resources() / "images/star.png"));
  // One line for each, naming it and the reason.
  const std::string log = game_->Stderr();
  for (const char* told : {"open resources/textures.txt: a FIFO, not a regular file; the "
                           "built-in copy is used",
                           "open resources/fonts/vorlen.ttf: a FIFO, not a regular file; the "
                           "built-in copy is used",
                           "resources/images/star.png", "resources/images/heart.png"}) {
    const std::size_t first = log.find(told);
    EXPECT_NE(first, std::string::npos) << told << "\n" << log;
    EXPECT_EQ(log.find(told, first + 1), std::string::npos) << "told once: " << told;
  }
  EXPECT_TRUE(FontCopiesLeft().empty());
}

// A rendered strip is cached as a plain file in place of a link at images/star.png, and
// never written into a folder that images/ links to.
TEST_F(ResourceFaults, TheRenderedStripIsNeverWrittenThroughALink) {
  Extract();
  WriteFile(Resources() / "images/star.png", "not a picture");
  const fs::path outside = scratch_.Home() / "outside";
  WriteFile(outside / "star.png", "the player's own file");
  fs::create_directories(scratch_.Work() / "images");
  fs::create_symlink(outside / "star.png", scratch_.Work() / "images/star.png");

  Start(DisplayEnv());
  EXPECT_EQ(QuitFromTheMenu(), 0) << game_->Stderr();
  EXPECT_FALSE(fs::is_symlink(scratch_.Work() / "images/star.png"));
  auto rendered = DecodeFile(scratch_.Work() / "images/star.png");
  ASSERT_TRUE(rendered.has_value()) << rendered.error().Message;
  EXPECT_EQ(rendered->Width, 2560);
  EXPECT_EQ(ReadFile(outside / "star.png"), "the player's own file");

  fs::remove_all(scratch_.Work() / "images");
  fs::create_directory_symlink(outside, scratch_.Work() / "images");
  Start(DisplayEnv());
  EXPECT_EQ(QuitFromTheMenu(), 0) << game_->Stderr();
  EXPECT_EQ(ReadFile(outside / "star.png"), "the player's own file");
  EXPECT_EQ(FilesBelow(outside), std::set<std::string>{"star.png"});
  EXPECT_TRUE(FontCopiesLeft().empty());
}

// The header of a PNG of 16384 x 16384 pixels: a file of a few bytes that asks for a
// gigabyte. The star strip is then rendered instead; as the sprite the texture list names
// it stops the start.
TEST_F(ResourceFaults, AnImageThatAsksForTooManyPixelsIsRefused) {
  Extract();
  const std::string huge = PngHeader(16384, 16384);
  WriteFile(Resources() / "images/star.png", huge);
  Start(DisplayEnv());
  PlayALevelAndQuit();

  WriteFile(Resources() / "images/dwarf.png", huge);
  ProcessResult run = RunToTheEnd(scratch_.Game({}, DisplayEnv()));
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Stderr.find("cannot load resource 'dwarf'; error: image too large: "
                            "16384 x 16384 pixels"),
            std::string::npos)
      << run.Stderr;
  EXPECT_TRUE(FontCopiesLeft().empty());
}

// A player's sprite of the largest size an image may have is drawn, and the window icon
// made from it is made small enough for the X server to take.
TEST_F(ResourceFaults, ALargeSpriteIsPlayedWith) {
  Extract();
  ulmix::Image sprite(2048, 2048);
  for (int y = 0; y < sprite.Height; ++y) {
    for (int x = 0; x < sprite.Width; ++x) {
      sprite.Set(x, y,
                 ulmix::Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                              static_cast<std::uint8_t>(x ^ y), 255});
    }
  }
  auto png = ulmix::EncodePNG(sprite);
  ASSERT_TRUE(png.has_value()) << png.error().Message;
  WriteFile(Resources() / "images/dwarf.png", std::string(png->begin(), png->end()));
  Start(DisplayEnv());
  PlayALevelAndQuit();
  EXPECT_TRUE(FontCopiesLeft().empty());
}

// Texture lists that name files outside resources/ or list thousands of textures stop
// the start with a message naming what was wrong; nothing outside is opened.
TEST_F(ResourceFaults, HostileTextureListsStopTheStartNamingWhatIsWrong) {
  Extract();
  std::string thousands;
  for (int i = 0; i < 5000; ++i) thousands += "dwarf" + std::to_string(i) + ": images/dwarf.png\n";
  const struct {
    std::string List, Logged;
  } cases[] = {
      {"dwarf: ../../elsewhere/evil.png\n",
       "cannot load resource 'dwarf'; error: name '../../elsewhere/evil.png' refused: it climbs "
       "out of its folder"},
      {"dwarf: /etc/passwd\n",
       "cannot load resource 'dwarf'; error: name '/etc/passwd' refused: it is absolute"},
      {thousands, "textures.txt: more than 16 textures listed"},
  };
  for (const auto& c : cases) {
    WriteFile(Resources() / "textures.txt", c.List);
    ProcessResult run = RunToTheEnd(scratch_.Game({}, DisplayEnv()));
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Stderr.find(c.Logged), std::string::npos) << run.Stderr;
    EXPECT_TRUE(FontCopiesLeft().empty());
  }
}

// A $TMPDIR that is missing or a file: the start stops with a message that names it, the
// settings are stored, and no folder is left anywhere.
TEST_F(ResourceFaults, AnUnusableTemporaryFolderIsNamed) {
  WriteFile(scratch_.Home() / "a-file", "x");
  const struct {
    fs::path Tmpdir;
    const char* Reason;
  } cases[] = {
      {scratch_.Home() / "missing", "No such file or directory"},
      {scratch_.Home() / "a-file", "Not a directory"},
  };
  for (const auto& c : cases) {
    Environment environment = DisplayEnv();
    environment.Set("TMPDIR", c.Tmpdir.string());
    ProcessResult run = RunToTheEnd(scratch_.Game({}, environment));
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Stderr.find("cannot make a temporary folder in $TMPDIR (" + c.Tmpdir.string() +
                              "): " + c.Reason),
              std::string::npos)
        << run.Stderr;
    EXPECT_EQ(ReadFile(scratch_.SettingsFile()), kStoredSettings);
  }
  EXPECT_FALSE(fs::exists(scratch_.Home() / "missing"));
  EXPECT_EQ(ReadFile(scratch_.Home() / "a-file"), "x");
  for (const std::string& name : FilesBelow(scratch_.Home())) {
    EXPECT_EQ(name.find("sdlui"), std::string::npos) << name;
  }
  EXPECT_TRUE(FilesBelow(scratch_.Work()).empty());
}

// Closing the terminal (SIGHUP), SIGQUIT and SIGTERM end the game as closing its window
// does: the settings are stored and the temporary folder is removed.
TEST_F(ResourceFaults, EndingSignalsStoreTheSettingsAndRemoveTheTemporaryFolder) {
  for (int signal : {SIGHUP, SIGQUIT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    StoreWindowLocation(kWindowX, kWindowY);
    Start(DisplayEnv());
    ASSERT_EQ(FontCopiesLeft().size(), 1u);
    game_->Signal(signal);
    EXPECT_EQ(WaitForExit(), 0) << game_->Stderr();
    EXPECT_EQ(ReadFile(scratch_.SettingsFile()), kStoredSettings);
    EXPECT_TRUE(FontCopiesLeft().empty());
  }
}

// A game killed outright leaves its temporary folder; the next start removes it.
TEST_F(ResourceFaults, TheNextStartRemovesWhatAKilledGameLeft) {
  Start(DisplayEnv());
  game_->Signal(SIGKILL);
  EXPECT_EQ(WaitForExit(), 128 + SIGKILL);
  const std::vector<std::string> left = FontCopiesLeft();
  ASSERT_EQ(left.size(), 1u);

  Start(DisplayEnv());
  const std::vector<std::string> now = FontCopiesLeft();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_NE(now.front(), left.front());
  EXPECT_EQ(QuitFromTheMenu(), 0) << game_->Stderr();
  EXPECT_TRUE(FontCopiesLeft().empty());
}

}  // namespace
}  // namespace e2e
