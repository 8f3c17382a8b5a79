/*
 * Tests the score table in memory and then through real files in a configuration folder. The first
 * tests pin the ranking, the handling of ties and the UTC date text. The file tests write JSON by
 * hand or store a table, load it, and compare the entries and the count of dropped ones.
 * Throughout they separate two outcomes: a readable entry that no game can produce is left out
 * alone, while a malformed or oversized file is an error as a whole and stays on disk unchanged.
 */
#include "game/best_scores.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/config_folder.h"
#include "tests/support/scoped_env.h"

namespace game {
namespace {

using namespace std::chrono_literals;

std::vector<std::int64_t> ScoresOf(const BestScores& table) {
  std::vector<std::int64_t> scores;
  for (const BestScore& entry : table.Entries()) scores.push_back(entry.Score);
  return scores;
}

TEST(BestScores, KeepsTheTenBestWithTheOlderOfEqualScoresFirst) {
  BestScores table;
  struct Case {
    std::int64_t Score;
    std::optional<std::size_t> Place;
  };
  // The first ten cases fill the table to 90, 80, 60, 50, 50, 40, 30, 20, 10, -3. From there a
  // score must beat -3 to get in.
  const Case cases[] = {
      {50, 0},  {80, 0}, {50, 2}, {-3, 3}, {90, 0},
      {10, 4},  {20, 4}, {30, 4}, {40, 4}, {60, 2},  // the table is full now
      {-3, {}},                                      // as good as the last, which is older
      {-9, {}}, {50, 5},                             // after the two older fifties
      {100, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    // The date serves as a serial number that tells equal scores apart. This works because Enter
    // does not look at the form of a date; only reading a file does.
    EXPECT_EQ(table.Enter({c.Score, 1, "game " + std::to_string(i)}), c.Place);
  }
  // Of fourteen games two were turned away, the third 50 pushed out -3, and 100 pushed out 10.
  EXPECT_EQ(ScoresOf(table), (std::vector<std::int64_t>{100, 90, 80, 60, 50, 50, 50, 40, 30, 20}));
  // The three fifties stand in the order in which they were entered: cases 0, 2 and 12.
  EXPECT_EQ(table.Entries()[4].Date, "game 0");
  EXPECT_EQ(table.Entries()[5].Date, "game 2");
  EXPECT_EQ(table.Entries()[6].Date, "game 12");
}

// Far from UTC either way (POSIX zone rules, which need no zone files), the date is the
// same; at 20:05 UTC it is already the next day at UTC+14.
TEST(BestScores, DatesAreUTCInISO8601WhateverTheLocalZone) {
  const auto moment = std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} + 20h + 5min + 9s;
  // POSIX zone rules count hours west of UTC, so LINT-14 is fourteen hours ahead and BIT12 twelve
  // hours behind. NST3:30NDT adds an offset of a half hour and daylight saving time.
  for (const char* zone : {"UTC0", "LINT-14", "BIT12", "NST3:30NDT"}) {
    SCOPED_TRACE(zone);
    // The C library takes over a new TZ when tzset() is called, hence the call in each round.
    hexaloo_testing::ScopedEnv tz("TZ", zone);
    ::tzset();
    EXPECT_EQ(UTCDate(moment), "2026-12-22T20:05:09Z");
  }
  ::tzset();
}

// Gives each test the path of its scores file. ScoresPath must run after the base class has set
// up, and it also creates the game's folder, so that folder stands before a test puts something
// into it.
class ScoresFile : public hexaloo_testing::ConfigFolderTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base only returns from the base's own SetUp; the macro makes this one
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(ConfigFolderTest::SetUp());
    auto path = ScoresPath();
    ASSERT_TRUE(path) << path.error().Message;
    path_ = *path;
  }

  void Write(const std::string& content) const { WriteGameFile("scores.json", content); }
  std::string Read() const { return ReadGameFile("scores.json"); }

  std::string path_;
};

TEST_F(ScoresFile, LivesBesideTheSettingsAndStartsEmpty) {
  EXPECT_EQ(path_, dir_.FilePath("zolp2021_hexaloo/scores.json"));
  auto loaded = LoadBestScores(path_);
  ASSERT_TRUE(loaded) << loaded.error().Message;
  EXPECT_TRUE(loaded->Table.Entries().empty());
  // Loading must not create the file it failed to find.
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(ScoresFile, StoresCompactlyAndReadsBackTheSameTable) {
  BestScores table;
  table.Enter({120, 2, "2026-12-22T08:05:09Z"});
  table.Enter({-4, 0, "2026-12-22T08:15:00Z"});
  ASSERT_TRUE(StoreBestScores(path_, table));
  // The members come out in alphabetical order, unlike in to_json, because nlohmann::json sorts
  // the keys of an object by default.
  EXPECT_EQ(Read(),
            "{\"Scores\":[{\"Date\":\"2026-12-22T08:05:09Z\",\"Difficulty\":2,\"Score\":120},"
            "{\"Date\":\"2026-12-22T08:15:00Z\",\"Difficulty\":0,\"Score\":-4}]}\n");
  auto loaded = LoadBestScores(path_);
  ASSERT_TRUE(loaded) << loaded.error().Message;
  EXPECT_EQ(loaded->Table.Entries(), table.Entries());
  EXPECT_EQ(loaded->Dropped, 0u);
  // Counts what is in the game's folder; scores.json must be the only entry.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.FilePath("zolp2021_hexaloo")),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left";
}

TEST_F(ScoresFile, AFileOutOfOrderOrTooLongIsReadAsTheTableItWouldBe) {
  std::string entries;
  // Twelve scores, two more than the table keeps, with a tie between the fives. The lowest two, 1
  // and 2, must fall out.
  for (int score : {5, 70, 5, 30, 1, 2, 3, 4, 6, 7, 8, 9}) {
    if (!entries.empty()) entries += ",";
    char date[32];
    // The remainder plus 1 keeps the day between 1 and 28, so the dates pass as stored ones: 70
    // gives day 15 and 30 gives day 3.
    std::snprintf(date, sizeof date, "2026-12-%02dT08:15:00Z", score % 28 + 1);
    // The extra member "Note" must do no harm, since the reader asks for its members by key and
    // ignores the others.
    entries += "{\"Score\":" + std::to_string(score) + ",\"Difficulty\":0,\"Date\":\"" + date +
               "\",\"Note\":\"kept aside\"}";
  }
  Write("{\"Scores\":[" + entries + "]}");
  auto loaded = LoadBestScores(path_);
  ASSERT_TRUE(loaded) << loaded.error().Message;
  EXPECT_EQ(ScoresOf(loaded->Table), (std::vector<std::int64_t>{70, 30, 9, 8, 7, 6, 5, 5, 4, 3}));
  // Dropped counts only entries out of reach, not those that better scores pushed out.
  EXPECT_EQ(loaded->Dropped, 0u);
}

// Readable entries that no game makes are left out, each counted, and the others read as
// they are; what lies just within reach is kept.
TEST_F(ScoresFile, EntriesNoGameCanMakeAreDroppedAndCounted) {
  // Score, Difficulty and Date are pieces of JSON pasted into the file as they are, so a date
  // brings its own quotes, and a number can be written in full whatever its size.
  struct Case {
    const char* Name;
    std::string Score, Difficulty, Date;
    bool Kept;
  };
  const std::string date = "\"2026-12-22T08:15:00Z\"";
  // In the cases to be dropped exactly one member is out of reach and the others are valid, so the
  // result can be put down to that member. The dates fail in different ways: by length, by a wrong
  // character at a fixed place, or by a number out of its range.
  const Case cases[] = {
      {"the lowest score", "-999999", "0", date, true},
      {"the highest score", "9999999", "999", date, true},
      {"a leap second", "1", "1", "\"2016-12-31T23:59:60Z\"", true},
      {"a score near the largest number", "9223372036854775807", "0", date, false},
      {"a score near the smallest number", "-9223372036854775808", "0", date, false},
      {"a score just beyond", "10000000", "0", date, false},
      {"a score just below", "-1000000", "0", date, false},
      {"a negative difficulty", "1", "-1", date, false},
      {"a difficulty beyond", "1", "1000", date, false},
      {"a date cut short", "1", "0", "\"2026-12-22T08:15:0\"", false},
      // The veil shows ten bytes of a date: here they would end inside the é.
      {"a letter of two bytes where the day is", "1", "0", "\"2026-12-2\u00e9T08:15:00Z\"", false},
      {"a NUL inside the date", "1", "0", "\"2026-12-22\\u0000T08:15:00Z\"", false},
      {"a month 13", "1", "0", "\"2026-13-22T08:15:00Z\"", false},
      {"day 0", "1", "0", "\"2026-12-00T08:15:00Z\"", false},
      {"hour 24", "1", "0", "\"2026-12-22T24:15:00Z\"", false},
      {"a space for the T", "1", "0", "\"2026-12-22 08:15:00Z\"", false},
      {"no zone", "1", "0", "\"2026-12-22T08:15:00+0\"", false},
      {"an empty date", "1", "0", "\"\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A valid entry with score 5 goes first, to show that a bad neighbour does not take it along.
    // The table therefore holds 2 entries when the tested one is kept and 1 when it is dropped.
    Write("{\"Scores\":[{\"Score\":5,\"Difficulty\":2,\"Date\":" + date + "},{\"Score\":" +
          c.Score + ",\"Difficulty\":" + c.Difficulty + ",\"Date\":" + c.Date + "}]}");
    auto loaded = LoadBestScores(path_);
    ASSERT_TRUE(loaded) << loaded.error().Message;
    EXPECT_EQ(loaded->Table.Entries().size(), c.Kept ? 2u : 1u);
    EXPECT_EQ(loaded->Dropped, c.Kept ? 0u : 1u);
    // No case uses the score 5, so this counts the tested entry alone. The extreme values still
    // fit the 64 bits that stoll returns.
    EXPECT_EQ(std::ranges::count(ScoresOf(loaded->Table), std::stoll(c.Score)), c.Kept ? 1 : 0);
  }
}

// 64 KiB is the most a scores file may hold: a table padded to exactly that is read, one
// byte more is refused and the file stays as it is.
TEST_F(ScoresFile, AFileOfTheMostBytesAllowedIsReadAndOneByteMoreIsNot) {
  const std::string table =
      "{\"Scores\":[{\"Score\":7,\"Difficulty\":1,\"Date\":\"2026-12-22T08:15:00Z\"}]}";
  // JSON allows spaces after the value, so the padding changes the size of the file and nothing
  // else.
  const std::string most = table + std::string(65536 - table.size(), ' ');
  Write(most);
  auto loaded = LoadBestScores(path_);
  ASSERT_TRUE(loaded) << loaded.error().Message;
  EXPECT_EQ(ScoresOf(loaded->Table), std::vector<std::int64_t>{7});

  Write(most + " ");
  loaded = LoadBestScores(path_);
  ASSERT_FALSE(loaded);
  // The message must state the limit, which shows that the size was the reason and not the
  // content.
  EXPECT_NE(loaded.error().Message.find("larger than 65536 bytes"), std::string::npos)
      << loaded.error().Message;
  EXPECT_EQ(Read(), most + " ");
}

TEST_F(ScoresFile, ADamagedFileIsAnErrorNamingItAndStaysAsItIs) {
  // The contents go wrong ever deeper inside the file: no JSON at all, JSON broken off, a wrong
  // outer type, a missing or mistyped list, then single members. 1.5 is no whole number, and
  // 18446744073709551615 is 2^64 - 1, too large for the signed 64-bit score.
  for (const char* content :
       {"", "{\"Scores\":", "[]", "{}", "{\"Scores\":{}}", "{\"Scores\":[{\"Score\":1}]}",
        "{\"Scores\":[{\"Score\":\"many\",\"Difficulty\":0,\"Date\":\"d\"}]}",
        "{\"Scores\":[{\"Score\":1.5,\"Difficulty\":0,\"Date\":\"d\"}]}",
        "{\"Scores\":[{\"Score\":18446744073709551615,\"Difficulty\":0,\"Date\":\"d\"}]}",
        "{\"Scores\":[{\"Score\":1,\"Difficulty\":0,\"Date\":7}]}"}) {
    SCOPED_TRACE(content);
    Write(content);
    auto loaded = LoadBestScores(path_);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().Message.find(path_), std::string::npos) << loaded.error().Message;
    EXPECT_EQ(Read(), content);
  }
}

TEST_F(ScoresFile, AFailedStoreKeepsTheOldFile) {
  const std::string old = "{\"Scores\":[]}\n";
  Write(old);
  // The temporary file cannot be created where a folder of its name stands.
  std::filesystem::create_directory(path_ + "." + std::to_string(::getpid()) + ".tmp");
  BestScores table;
  table.Enter({1, 0, "d"});
  // The store must fail before it touches scores.json, so the old content is still there to read.
  EXPECT_FALSE(StoreBestScores(path_, table));
  EXPECT_EQ(Read(), old);
}

}  // namespace
}  // namespace game
