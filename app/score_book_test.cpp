/*
 * Runs ScoreBook against a scores.json in the test's configuration folder. Tests enter games and
 * compare the returned place, counted from 0, and the table in memory with what is on disk, often
 * by opening another book. The captured log is part of the contract: it stays empty when all goes
 * well and gets one line for a problem.
 */
#include "app/score_book.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/config_folder.h"
#include "tests/support/log_capture.h"

namespace app {
namespace {

class ScoreBookTest : public hexaloo_testing::ConfigFolderTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base only returns from the base's SetUp; the wrapper makes this one
    // stop too, before it creates folders.
    ASSERT_NO_FATAL_FAILURE(ConfigFolderTest::SetUp());
    std::filesystem::create_directories(GameFolder());
    path_ = ulmix::TextOf(GameFolder() / "scores.json");
  }

  void Write(const std::string& content) const { WriteGameFile("scores.json", content); }
  std::string Read() const { return ReadGameFile("scores.json"); }

  hexaloo_testing::LogCapture log_;
  std::string path_;
};

TEST_F(ScoreBookTest, EveryGameInTheTableIsStoredAtOnce) {
  Write("{\"Scores\":[{\"Score\":40,\"Difficulty\":1,\"Date\":\"2026-12-21T20:00:00Z\"}]}\n");
  ScoreBook book = ScoreBook::Open();
  // Equal scores keep their order of entry, so the new 40 gets place 1. The 70 then goes in front
  // of both.
  EXPECT_EQ(book.Enter(40, 2), 1u) << "after the older forty";
  EXPECT_EQ(book.Enter(70, 3), 0u);
  EXPECT_EQ(book.Table().Entries().size(), 3u);

  ScoreBook again = ScoreBook::Open();
  EXPECT_EQ(again.Table().Entries(), book.Table().Entries());
  EXPECT_TRUE(log_.Lines.empty());
}

// Two games that read the table at their start and end one after the other: the second
// enters its game into the table on disk, which holds the first one's, and shows that.
TEST_F(ScoreBookTest, GamesSharingTheFileKeepEachOthersScores) {
  Write("{\"Scores\":[{\"Score\":40,\"Difficulty\":1,\"Date\":\"2026-12-21T20:00:00Z\"}]}\n");
  ScoreBook first = ScoreBook::Open();
  // Both books are opened before either enters a game, so the second one's memory lacks the -6363
  // until it merges with the file.
  ScoreBook second = ScoreBook::Open();
  EXPECT_EQ(first.Enter(-6363, 7), 1u);
  EXPECT_EQ(second.Enter(50, 2), 0u);
  // The file holds 50, 40 and -6363 by now, which puts -7000 at place 3. From the second book's
  // own games alone it would be 2.
  EXPECT_EQ(second.Enter(-7000, 3), 3u) << "after the first game's";

  const std::vector<std::int64_t> want = {50, 40, -6363, -7000};
  std::vector<std::int64_t> shown, stored;
  for (const game::BestScore& e : second.Table().Entries()) shown.push_back(e.Score);
  const ScoreBook reopened = ScoreBook::Open();
  for (const game::BestScore& e : reopened.Table().Entries()) stored.push_back(e.Score);
  EXPECT_EQ(shown, want);
  EXPECT_EQ(stored, want);
  EXPECT_TRUE(log_.Lines.empty());
}

// Entries no game can have made are left out of the table with one line naming the file,
// and the next store leaves them out of the file.
TEST_F(ScoreBookTest, EntriesNoGameCanMakeAreLeftOutWithOneLine) {
  Write(
      "{\"Scores\":[{\"Score\":9223372036854775807,\"Difficulty\":1,\"Date\":\"2026-12-21T20:00:"
      "00Z\"},"
      "{\"Score\":40,\"Difficulty\":1,\"Date\":\"2026-12-2\"},"
      "{\"Score\":30,\"Difficulty\":1,\"Date\":\"2026-12-21T20:00:00Z\"}]}\n");
  ScoreBook book = ScoreBook::Open();
  // Counted before the next Enter, which reads the still unchanged file again and so logs the
  // dropped entries once more.
  ASSERT_EQ(log_.Lines.size(), 1u);
  EXPECT_NE(log_.Lines[0].find(path_ + ": 2 entries left out"), std::string::npos) << log_.Lines[0];
  ASSERT_EQ(book.Table().Entries().size(), 1u);
  EXPECT_EQ(book.Table().Entries()[0].Score, 30);

  EXPECT_EQ(book.Enter(10, 0), 1u);
  EXPECT_EQ(Read().find("9223372036854775807"), std::string::npos) << Read();
  EXPECT_EQ(Read().find("\"2026-12-2\""), std::string::npos) << Read();
}

TEST_F(ScoreBookTest, AnUnreadableFileIsLoggedOnceAndLeftAsItIsWhileTheRunsGamesAreShown) {
  const std::string damaged = "{\"Scores\":[{\"Score\":40,";
  Write(damaged);
  // The modification time also reveals a rewrite with identical bytes, which comparing the content
  // would miss.
  const auto before = std::filesystem::last_write_time(path_);
  ScoreBook book = ScoreBook::Open();
  ASSERT_EQ(log_.Lines.size(), 1u);
  EXPECT_NE(log_.Lines[0].find(path_), std::string::npos) << log_.Lines[0];
  EXPECT_NE(log_.Lines[0].find("parse error"), std::string::npos) << "the reason";

  // The book has no path after the failed read, so Enter works on the empty table in memory: 10
  // gets place 0, then 20 takes it over.
  EXPECT_EQ(book.Enter(10, 0), 0u);
  EXPECT_EQ(book.Enter(20, 1), 0u);
  EXPECT_EQ(book.Table().Entries().size(), 2u);
  EXPECT_EQ(log_.Lines.size(), 1u) << "logged once";
  EXPECT_EQ(Read(), damaged);
  EXPECT_EQ(std::filesystem::last_write_time(path_), before);
  // The one entry is scores.json itself; a lock or temporary file in this folder would raise the
  // count.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.FilePath("zolp2021_hexaloo")),
                          std::filesystem::directory_iterator()),
            1)
      << "nothing else is written";
}

TEST_F(ScoreBookTest, AFailedStoreIsLoggedAndTheGameStaysInTheTable) {
  ScoreBook book = ScoreBook::Open();
  // The temporary file cannot be made where a folder of its name stands.
  std::filesystem::create_directory(path_ + "." + std::to_string(::getpid()) + ".tmp");
  // The game enters the table in memory before the store is tried, so its place is still returned
  // when the store fails.
  EXPECT_EQ(book.Enter(10, 0), 0u);
  EXPECT_EQ(book.Table().Entries().size(), 1u);
  ASSERT_EQ(log_.Lines.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

}  // namespace
}  // namespace app
