/*
 * Checks how the settings record travels to and from settings.json: the bytes stored, the merge
 * with another game's changes, the forms the decoder accepts, and the content that is refused and
 * must stay on disk untouched. A test puts raw text in the fixture's folder, runs Init or Store,
 * and compares the record or the raw bytes. The record handed to Store decides what is written:
 * against an empty Settings{} each field that is set counts as changed, against a copy taken after
 * Init just the later edits do. Loops share one file, so each case must replace or remove what the
 * last one left.
 */
#include "game/settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "tests/support/config_folder.h"
#include "ulmix/native.h"
#if !defined(_WIN32)
#include "tests/support/full_disk.h"
#endif

namespace game {
namespace {

namespace fs = std::filesystem;

// The tests write and read the file as raw text, past the encoder and decoder under test, so that
// a mistake those two share cannot cancel itself out.
class SettingsFile : public hexaloo_testing::ConfigFolderTest {
 protected:
  fs::path Folder() const { return GameFolder(); }
  fs::path File() const { return Folder() / "settings.json"; }

  void Write(const std::string& content) const { WriteGameFile("settings.json", content); }
  std::string Read() const { return ReadGameFile("settings.json"); }
};

// SettingsPath runs before the folder is looked for, because the call itself has to create it.
TEST_F(SettingsFile, PathIsInTheUserFolderWhichItCreates) {
  auto path = SettingsPath();
  ASSERT_TRUE(path.has_value()) << path.error().Message;
  EXPECT_EQ(*path, File().string());
  EXPECT_TRUE(fs::is_directory(Folder()));
}

// The keys come out sorted because nlohmann's default object is an ordered map: Sound stands
// before Window, and Fullscreen before Location. An absent Location, Size or VSync is written as
// null, while an absent Sound or Fullscreen leaves no key at all.
TEST_F(SettingsFile, StoresExactlyTheCompactForm) {
  struct Case {
    WindowSettings Window;
    std::string Bytes;
    // Last and with a default, so that the cases about the window alone can leave it out.
    std::optional<bool> Sound = std::nullopt;
  };
  for (const Case& c : {
           Case{{geom::Point{120, 80}, geom::Point{1024, 768}, true},
                "{\"Window\":{\"Location\":{\"X\":120,\"Y\":80},\"Size\":{\"X\":1024,\"Y\":768},"
                "\"VSync\":true}}\n"},
           Case{
               {std::nullopt, geom::Point{1024, 768}, true},
               "{\"Window\":{\"Location\":null,\"Size\":{\"X\":1024,\"Y\":768},\"VSync\":true}}\n"},
           Case{
               {geom::Point{-300, 50}, std::nullopt, false},
               "{\"Window\":{\"Location\":{\"X\":-300,\"Y\":50},\"Size\":null,\"VSync\":false}}\n"},
           Case{{geom::Point{120, 80}, geom::Point{1024, 768}, true, true},
                "{\"Window\":{\"Fullscreen\":true,\"Location\":{\"X\":120,\"Y\":80},"
                "\"Size\":{\"X\":1024,\"Y\":768},\"VSync\":true}}\n"},
           Case{{std::nullopt, geom::Point{1024, 768}, true, false},
                "{\"Window\":{\"Fullscreen\":false,\"Location\":null,\"Size\":{\"X\":1024,"
                "\"Y\":768},\"VSync\":true}}\n"},
           Case{{std::nullopt, geom::Point{1024, 768}, true},
                "{\"Sound\":false,\"Window\":{\"Location\":null,\"Size\":{\"X\":1024,\"Y\":768},"
                "\"VSync\":true}}\n",
                false},
           Case{{std::nullopt, std::nullopt, std::nullopt, true},
                "{\"Sound\":true,\"Window\":{\"Fullscreen\":true,\"Location\":null,\"Size\":null,"
                "\"VSync\":null}}\n",
                true},
       }) {
    // Stored over no file, so that every field is the record's own.
    fs::remove(File());
    // Filled in declaration order, Window and then Sound. HelpShown, Markers and Volume stay
    // absent, which is why no expected text has a key for them.
    Settings settings{c.Window, c.Sound};
    ASSERT_TRUE(settings.Store(Settings{}).has_value());
    EXPECT_EQ(Read(), c.Bytes);

    // A fresh record, so that a key missing from the file shows up as an absent field and not as a
    // value left over from the store.
    Settings loaded;
    ASSERT_TRUE(loaded.Init().has_value());
    EXPECT_EQ(loaded.Window.Location, c.Window.Location);
    EXPECT_EQ(loaded.Window.Size, c.Window.Size);
    EXPECT_EQ(loaded.Window.VSync, c.Window.VSync);
    EXPECT_EQ(loaded.Window.Fullscreen, c.Window.Fullscreen);
    EXPECT_EQ(loaded.Sound, c.Sound);
  }
}

// The help's first showing, the monsters' marks and the volume are written once set, and
// only then: a file from before them, stored with them unset, keeps its bytes.
TEST_F(SettingsFile, TheHelpTheMarksAndTheVolumeAreStoredOnceSetAndReadBack) {
  // The tail shared by all the cases. Window sorts after the other keys, so a case needs to give
  // only the text in front of it, opening brace included.
  constexpr const char* kWindow =
      "\"Window\":{\"Location\":null,\"Size\":{\"X\":1024,\"Y\":768},\"VSync\":true}}\n";
  struct Case {
    std::optional<bool> HelpShown;
    std::optional<bool> Markers;
    std::optional<std::int64_t> Volume;
    std::string Before;
  };
  // Being set is what counts, not the value: false and 0 are written like any other. 42 lies above
  // kMaxVolume and still comes back as 42, so neither storing nor reading moves a volume to the
  // nearer end; whoever uses the value has to.
  for (const Case& c : {
           Case{std::nullopt, std::nullopt, std::nullopt, "{"},
           Case{true, std::nullopt, std::nullopt, "{\"HelpShown\":true,"},
           Case{std::nullopt, false, std::nullopt, "{\"Markers\":false,"},
           Case{std::nullopt, true, 0, "{\"Markers\":true,\"Volume\":0,"},
           Case{true, true, 10, "{\"HelpShown\":true,\"Markers\":true,\"Volume\":10,"},
           Case{std::nullopt, std::nullopt, 42, "{\"Volume\":42,"},
       }) {
    fs::remove(File());
    Settings settings{{std::nullopt, geom::Point{1024, 768}, true}};
    settings.HelpShown = c.HelpShown;
    settings.Markers = c.Markers;
    settings.Volume = c.Volume;
    ASSERT_TRUE(settings.Store(Settings{}).has_value());
    EXPECT_EQ(Read(), c.Before + kWindow);

    Settings loaded;
    ASSERT_TRUE(loaded.Init().has_value());
    EXPECT_EQ(loaded.HelpShown, c.HelpShown) << c.Before;
    EXPECT_EQ(loaded.Markers, c.Markers) << c.Before;
    EXPECT_EQ(loaded.Volume, c.Volume) << c.Before;
    // Removed again, so that the second text comes from the loaded record alone and not from a
    // merge with the same text on disk.
    fs::remove(File());
    ASSERT_TRUE(loaded.Store(Settings{}).has_value());
    EXPECT_EQ(Read(), c.Before + kWindow) << "stored again, byte for byte";
  }
  Write("{\"helpshown\":true,\"MARKERS\":true,\"volume\":3}");
  Settings anyCase;
  ASSERT_TRUE(anyCase.Init().has_value());
  EXPECT_EQ(anyCase.HelpShown, true);
  EXPECT_EQ(anyCase.Markers, true);
  EXPECT_EQ(anyCase.Volume, 3);
  // The record still holds 3 and true from the read above. That both end up absent shows that null
  // clears a field, whereas a missing key would have kept it.
  Write("{\"Volume\":null,\"Markers\":null}");
  ASSERT_TRUE(anyCase.Init().has_value());
  EXPECT_EQ(anyCase.Volume, std::nullopt);
  EXPECT_EQ(anyCase.Markers, std::nullopt);
}

TEST_F(SettingsFile, TheSoundSwitchIsReadInAnyLetterCaseAndAbsentLeavesItAlone) {
  struct Case {
    std::string Content;
    // What the record holds before the read. A missing key must keep it, so false stays false
    // after an empty Window, while null must clear it, so true becomes absent.
    std::optional<bool> Before;
    std::optional<bool> Want;
  };
  for (const Case& c :
       {Case{"{\"Sound\":false}", true, false}, Case{"{\"sOUND\":true}", false, true},
        Case{"{\"Window\":{}}", false, false}, Case{"{}", std::nullopt, std::nullopt},
        Case{"{\"Sound\":null}", true, std::nullopt},
        // A window's key of that name is not the switch.
        Case{"{\"Window\":{\"Sound\":false}}", true, true}}) {
    Write(c.Content);
    Settings settings;
    settings.Sound = c.Before;
    auto loaded = settings.Init();
    ASSERT_TRUE(loaded.has_value()) << c.Content << ": " << loaded.error().Message;
    EXPECT_EQ(settings.Sound, c.Want) << c.Content;
  }
}

// The unknown key Extra does not survive: the file is written anew from the fields of the record,
// so only keys the record knows reach the disk.
TEST_F(SettingsFile, StoreReplacesTheFileAndLeavesNoTemporaryBehind) {
  Write("{\"Window\":{\"Location\":{\"X\":1,\"Y\":2},\"VSync\":false,\"Extra\":\"long text\"}}\n");
  Settings settings{{geom::Point{3, 4}, geom::Point{1024, 768}, true}};
  ASSERT_TRUE(settings.Store(Settings{}).has_value());
  EXPECT_EQ(Read(),
            "{\"Window\":{\"Location\":{\"X\":3,\"Y\":4},\"Size\":{\"X\":1024,\"Y\":768},"
            "\"VSync\":true}}\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    names.push_back(entry.path().filename().string());
  }
  // A folder is listed in no fixed order, so the names are sorted before they are compared.
  std::ranges::sort(names);
  // The lock file remains after a store, so it belongs in the list. A temporary file left behind
  // would appear as a third name.
  EXPECT_EQ(names, (std::vector<std::string>{"settings.json", "store.lock"}));
}

// Two games started with the same settings, each changing its own: the later store keeps
// the earlier one's change.
TEST_F(SettingsFile, GamesSharingTheFileEachStoreOnlyWhatTheyChanged) {
  Write("{\"Sound\":true,\"Window\":{\"Location\":{\"X\":1,\"Y\":2},\"VSync\":true}}\n");
  // Both records are read before either is stored, so the second one's Sound is out of date as
  // soon as the first has stored.
  Settings first, second;
  ASSERT_TRUE(first.Init());
  ASSERT_TRUE(second.Init());
  // The records as read, kept apart from the edits below. Store finds the changes by comparing
  // with them, so they have to be copied before the first edit.
  const Settings loadedFirst = first, loadedSecond = second;

  first.Sound = false;
  ASSERT_TRUE(first.Store(loadedFirst));
  second.Window.Fullscreen = true;
  second.Window.Location = geom::Point{5, 6};
  // The second record still says Sound is true, but so does its copy from the start. The field
  // counts as unchanged, and the false on disk stays.
  ASSERT_TRUE(second.Store(loadedSecond));
  EXPECT_EQ(Read(),
            "{\"Sound\":false,\"Window\":{\"Fullscreen\":true,\"Location\":{\"X\":5,\"Y\":6},"
            "\"Size\":null,\"VSync\":true}}\n");
  // Storing again, with nothing changed since the start, writes the same.
  ASSERT_TRUE(first.Store(loadedFirst));
  EXPECT_EQ(Read(),
            "{\"Sound\":false,\"Window\":{\"Fullscreen\":true,\"Location\":{\"X\":5,\"Y\":6},"
            "\"Size\":null,\"VSync\":true}}\n");
}

// Each field on its own: changed, it goes over what another game stored there; unchanged,
// the other game's value stays.
TEST_F(SettingsFile, EveryFieldIsStoredOnlyWhenThisGameChangedIt) {
  // The two records differ in every field and leave none absent, so a value found on disk
  // afterwards tells whose it is where the edit does not match both. Points of 3, 3 and a volume
  // of 5 occur in neither and can only come from the edit.
  const Settings loaded{{geom::Point{1, 1}, geom::Point{1, 1}, true, false}, true, false, false, 3};
  const Settings others{{geom::Point{2, 2}, geom::Point{2, 2}, false, true}, false, true, true, 7};
  struct Case {
    const char* Name;
    // Change edits this game's copy of the loaded record. Want makes the same edit to a copy of
    // the other game's record, which gives the state expected on disk.
    void (*Change)(Settings&);
    void (*Want)(Settings&);
  } cases[] = {
      {"Sound", [](Settings& s) { s.Sound = std::nullopt; }, [](Settings& s) { s.Sound.reset(); }},
      {"Location",
       [](Settings& s) {
         s.Window.Location = geom::Point{3, 3};
       },
       [](Settings& s) {
         s.Window.Location = geom::Point{3, 3};
       }},
      {"Size",
       [](Settings& s) {
         s.Window.Size = geom::Point{3, 3};
       },
       [](Settings& s) {
         s.Window.Size = geom::Point{3, 3};
       }},
      {"VSync", [](Settings& s) { s.Window.VSync.reset(); },
       [](Settings& s) { s.Window.VSync.reset(); }},
      {"Fullscreen", [](Settings& s) { s.Window.Fullscreen = true; },
       [](Settings& s) { s.Window.Fullscreen = true; }},
      {"HelpShown", [](Settings& s) { s.HelpShown = true; },
       [](Settings& s) { s.HelpShown = true; }},
      {"Markers", [](Settings& s) { s.Markers.reset(); }, [](Settings& s) { s.Markers.reset(); }},
      {"Volume", [](Settings& s) { s.Volume = 5; }, [](Settings& s) { s.Volume = 5; }},
  };
  for (const Case& c : cases) {
    // Adds the field's name to each failure message, since the checks below are the same lines for
    // all the cases.
    SCOPED_TRACE(c.Name);
    // The file need not be removed between cases: every field is set here, so a store against an
    // empty record overwrites whatever the last case left.
    ASSERT_TRUE(others.Store(Settings{}));
    Settings mine = loaded;
    c.Change(mine);
    // For Volume, the record was read as 3, now says 5, and the disk holds 7. As 5 differs from 3
    // it is written over the 7, while Sound, still true as read, leaves the other game's false in
    // place.
    ASSERT_TRUE(mine.Store(loaded));
    Settings want = others;
    c.Want(want);
    Settings stored;
    ASSERT_TRUE(stored.Init());
    EXPECT_EQ(stored.Sound, want.Sound);
    EXPECT_EQ(stored.Window.Location, want.Window.Location);
    EXPECT_EQ(stored.Window.Size, want.Window.Size);
    EXPECT_EQ(stored.Window.VSync, want.Window.VSync);
    EXPECT_EQ(stored.Window.Fullscreen, want.Window.Fullscreen);
    EXPECT_EQ(stored.HelpShown, want.HelpShown);
    EXPECT_EQ(stored.Markers, want.Markers);
    EXPECT_EQ(stored.Volume, want.Volume);
  }
}

// What stands at settings.json when the game stores is read first: what cannot be read
// then is left as it is, and the error names the file.
TEST_F(SettingsFile, AFileThatCannotBeReadWhenStoringIsLeftAsItIs) {
  // With no file yet, Init succeeds and leaves the record empty.
  Settings settings;
  ASSERT_TRUE(settings.Init());
  const Settings loaded = settings;
  settings.Sound = false;
  // The file is broken only after Init has succeeded, as may happen while a game runs. Store has
  // to notice, because it reads the file again for the merge.
  Write("{\"Window\":");
  ulmix::Status stored = settings.Store(loaded);
  ASSERT_FALSE(stored);
  EXPECT_NE(stored.error().Message.find("cannot store the settings in " + File().string()),
            std::string::npos)
      << stored.error().Message;
  EXPECT_NE(stored.error().Message.find("the file is left as it is"), std::string::npos);
  EXPECT_EQ(Read(), "{\"Window\":");
}

TEST_F(SettingsFile, AFailedStoreKeepsTheOldFile) {
  // This is valid JSON, so the store gets past the reading and the merge and fails only when it
  // writes.
  const std::string old = "{\"Window\":{\"VSync\":false}}\n";
  Write(old);
  // The temporary file cannot be created where a folder of its name stands.
  fs::create_directory(File().string() + "." + std::to_string(ulmix::native::ProcessId()) + ".tmp");
  Settings settings{{geom::Point{3, 4}, geom::Point{1024, 768}, true}};
  EXPECT_FALSE(settings.Store(Settings{}).has_value());
  EXPECT_EQ(Read(), old);
}

TEST_F(SettingsFile, MissingFileLeavesTheRecordAsItIs) {
  // Size is left absent on purpose: a missing file must neither clear the fields that are set nor
  // fill in the one that is not.
  Settings settings{{geom::Point{5, 6}, std::nullopt, false}};
  ASSERT_TRUE(settings.Init().has_value());
  EXPECT_EQ(settings.Window.Location, (geom::Point{5, 6}));
  EXPECT_FALSE(settings.Window.Size.has_value());
  EXPECT_EQ(settings.Window.VSync, false);
  // Reading must not create the file either; that is left to Store.
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SettingsFile, DecodesLeniently) {
  struct Case {
    const char* Name;
    std::string Content;
    WindowSettings Want;
  };
  // Each case reads over this record, so one of its values in Want means that the read kept it.
  // For the partial point, X 1 is read over 9, 10 and gives 1, 10. Fullscreen starts absent and
  // stays so unless the file names it.
  const WindowSettings before{geom::Point{7, 8}, geom::Point{9, 10}, true};
  for (const Case& c : {
           Case{"any letter case",
                "{\"wInDoW\":{\"location\":{\"x\":-300,\"Y\":50},\"SIZE\":{\"X\":640,\"y\":480},"
                "\"vsync\":false}}",
                {geom::Point{-300, 50}, geom::Point{640, 480}, false}},
           Case{"unknown keys ignored",
                "{\"Theme\":\"dark\",\"Window\":{\"Maximised\":true,\"VSync\":false}}",
                {geom::Point{7, 8}, geom::Point{9, 10}, false}},
           Case{"fullscreen in any letter case",
                "{\"Window\":{\"FULLscreen\":true}}",
                {geom::Point{7, 8}, geom::Point{9, 10}, true, true}},
           Case{"a file from before fullscreen reads as before",
                "{\"Window\":{\"Location\":{\"X\":1,\"Y\":2},\"Size\":null,\"VSync\":true}}",
                {geom::Point{1, 2}, std::nullopt, true, std::nullopt}},
           Case{"missing keys keep the fields", "{}", before},
           Case{"null clears a field",
                "{\"Window\":{\"Location\":null,\"VSync\":null}}",
                {std::nullopt, geom::Point{9, 10}, std::nullopt}},
           Case{"a partial point keeps the other coordinate",
                "{\"Window\":{\"Size\":{\"X\":1}}}",
                {geom::Point{7, 8}, geom::Point{1, 10}, true}},
           Case{"white space after the object",
                "{\"Window\":{\"VSync\":false}}\n\n  \t",
                {geom::Point{7, 8}, geom::Point{9, 10}, false}},
       }) {
    Write(c.Content);
    Settings settings{before};
    auto loaded = settings.Init();
    ASSERT_TRUE(loaded.has_value()) << c.Name << ": " << loaded.error().Message;
    EXPECT_EQ(settings.Window.Location, c.Want.Location) << c.Name;
    EXPECT_EQ(settings.Window.Size, c.Want.Size) << c.Name;
    EXPECT_EQ(settings.Window.VSync, c.Want.VSync) << c.Name;
    EXPECT_EQ(settings.Window.Fullscreen, c.Want.Fullscreen) << c.Name;
  }
}

TEST_F(SettingsFile, UnreadableContentFailsNamingTheFileAndLeavesItInPlace) {
  // nlohmann converts between number types with a plain cast, which would turn 5.5 into 5 and
  // 18446744073709551615, that is 2^64 - 1, into -1. Such numbers have to be refused before the
  // cast, and so do values of another type, such as 1 for a switch.
  for (const char* content :
       {"", "   \n", "{\"Window\":", "[1, 2]", "{\"Window\":{\"VSync\":1}}",
        "{\"Window\":{\"Fullscreen\":\"yes\"}}", "{\"Sound\":\"on\"}", "{\"HelpShown\":1}",
        "{\"Markers\":\"on\"}", "{\"Volume\":\"loud\"}", "{\"Volume\":5.5}", "{\"Volume\":true}",
        "{\"Window\":{\"Location\":{\"X\":\"left\"}}}", "{\"Window\":{\"Size\":[1024,768]}}",
        // Coordinates are whole numbers that fit 64 bits, not whatever a cast makes of them.
        "{\"Window\":{\"Location\":{\"X\":1e300,\"Y\":0}}}",
        "{\"Window\":{\"Location\":{\"X\":120.5,\"Y\":80}}}",
        "{\"Window\":{\"Size\":{\"X\":18446744073709551615,\"Y\":768}}}",
        // Whatever follows the object would be lost when the file is stored again.
        "{\"Window\":{\"VSync\":false}}\n{\"Window\":{\"VSync\":true}}",
        "{\"Window\":{\"VSync\":false}} trailing"}) {
    Write(content);
    Settings settings;
    auto loaded = settings.Init();
    ASSERT_FALSE(loaded.has_value()) << content;
    EXPECT_NE(loaded.error().Message.find(File().string()), std::string::npos)
        << loaded.error().Message;
    // The player may want to mend the file by hand, so a failed read must not reset or rewrite it.
    EXPECT_EQ(Read(), content);
  }
}

// Hostile files: each is refused with a message that names the file and stays short, and
// the file keeps every byte.
TEST_F(SettingsFile, HostileFilesAreRefusedWithAShortMessage) {
  // Well-formed and about 200,000 bytes long, so neither the syntax nor the size limit can refuse
  // it first: the nesting limit has to.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Also below the size limit, so that the text gets as far as the check of the coordinate, whose
  // message quotes it.
  const std::string longText(500000, 'x');
  struct Case {
    const char* Name;
    std::string Content;
    // A piece of the expected message. It shows that the file was refused for the reason the case
    // is about and not by an earlier check.
    const char* Reason;
  } cases[] = {
      {"a coordinate nested 100 000 lists deep",
       "{\"Window\":{\"Location\":{\"X\":" + deep + ",\"Y\":0}}}", "nested more than 32 levels"},
      {"a coordinate that is a long text",
       "{\"Window\":{\"Location\":{\"X\":\"" + longText + "\",\"Y\":0}}}",
       "must hold whole numbers, not \"xxxx"},
      {"a coordinate that is a list", "{\"Window\":{\"Location\":{\"X\":[1,[2]],\"Y\":0}}}",
       "must hold whole numbers, not a list"},
      {"more than the file may hold", "{\"Theme\":\"" + std::string(kMaxSettingsBytes, 't') + "\"}",
       "larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    Write(c.Content);
    Settings settings;
    auto loaded = settings.Init();
    ASSERT_FALSE(loaded.has_value()) << c.Name;
    EXPECT_NE(loaded.error().Message.find(File().string()), std::string::npos) << c.Name;
    EXPECT_NE(loaded.error().Message.find(c.Reason), std::string::npos)
        << c.Name << ": " << loaded.error().Message.substr(0, 400);
    // The path counts towards this length too. For the text of 500,000 characters the limit can
    // only hold if the message quotes just its beginning.
    EXPECT_LT(loaded.error().Message.size(), 400u) << c.Name;
    EXPECT_EQ(Read(), c.Content) << c.Name;
  }
}

// 1 MiB is the most a settings file may hold, and a file of exactly that is read.
TEST_F(SettingsFile, AFileOfTheMostBytesAllowedIsRead) {
  // JSON allows white space after the value, so line feeds can pad the file without changing its
  // meaning: 15 bytes of text and 1,048,561 line feeds make exactly 1,048,576.
  const std::string stored = "{\"Sound\":false}";
  Write(stored + std::string((1 << 20) - stored.size(), '\n'));
  Settings settings;
  auto loaded = settings.Init();
  ASSERT_TRUE(loaded.has_value()) << loaded.error().Message;
  EXPECT_EQ(settings.Sound, false);
}

// Where settings.json is no readable file, the start fails naming it, and nothing is
// written in its place.
TEST_F(SettingsFile, AFileThatCannotBeReadIsAnErrorNamingIt) {
  // Makes a folder at the path of settings.json itself, not just the folder around it.
  fs::create_directories(File());
  Settings settings;
  auto folder = settings.Init();
  ASSERT_FALSE(folder.has_value());
  EXPECT_NE(folder.error().Message.find(File().string() + ": a folder"), std::string::npos)
      << folder.error().Message;
#if !defined(_WIN32)
  // The folder is empty, so remove deletes it and frees the name for the link.
  fs::remove(File());
  // A regular file whose reads fail with EIO.
  fs::create_symlink("/proc/self/mem", File());
  // Reads of that file start at address 0, where nothing is mapped. Opening it therefore succeeds
  // and the first read fails, a different path from that of a file that cannot be opened.
  auto unreadable = settings.Init();
  ASSERT_FALSE(unreadable.has_value());
  EXPECT_NE(unreadable.error().Message.find("Input/output error"), std::string::npos)
      << unreadable.error().Message;
  EXPECT_NE(unreadable.error().Message.find(File().string()), std::string::npos);
  // The failed read must not have put a regular file in the link's place.
  EXPECT_TRUE(fs::is_symlink(File()));
#endif
}

// (Windows: a full disk and a link in native_windows_test.cpp.)
#if !defined(_WIN32)
// On a full disk, for real, storing fails and the settings stored before keep every byte.
TEST_F(SettingsFile, StoringOnAFullDiskKeepsTheOldFile) {
  // The disk covers the settings folder before anything is written there, so the old file, the
  // lock and the temporary file all compete for its space.
  hexaloo_testing::SmallDisk disk(Folder(), 16);
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a small disk needs root";
  const std::string old = "{\"Window\":{\"Location\":{\"X\":1,\"Y\":2}}}\n";
  // Has to come before FillUp, while there is still room for the old settings.
  Write(old);
  disk.FillUp();
  Settings settings;
  settings.Window.VSync = false;
  EXPECT_FALSE(settings.Store(Settings{}).has_value());
  EXPECT_EQ(Read(), old);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder())) {
    names.insert(entry.path().filename().string());
  }
  // The lock file is there even though the store failed, but no half-written temporary file is.
  // The set also puts the names in order.
  EXPECT_EQ(names, (std::set<std::string>{"filler", "settings.json", "store.lock"}));
}

// A rename onto a symbolic link replaces the link and not its target, so storing has to find the
// target first and replace that.
TEST_F(SettingsFile, ASettingsFileThatIsALinkStaysOne) {
  fs::create_directories(Folder());
  const fs::path kept = dir_.FilePath("dotfiles/hexaloo.json");
  fs::create_directories(kept.parent_path());
  // The unnamed stream is closed at the end of this statement, so the text is on disk before Store
  // reads it.
  std::ofstream(kept) << "{}";
  fs::create_symlink(kept, File());
  Settings settings;
  settings.Window.VSync = false;
  ASSERT_TRUE(settings.Store(Settings{}).has_value());
  EXPECT_TRUE(fs::is_symlink(File()));
  // Reading goes through the link, so this text is in the target. Together with the check above it
  // shows that the link stayed and the file behind it changed.
  EXPECT_EQ(Read(), "{\"Window\":{\"Location\":null,\"Size\":null,\"VSync\":false}}\n");
}

#endif

}  // namespace
}  // namespace game
