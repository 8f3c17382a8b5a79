/*
 * Runs the JSON layer against real files in a temporary folder and against texts handed straight
 * to ParseJSON. Score plays a caller's record: nlohmann finds its to_json and from_json by
 * argument-dependent lookup, so both must stay in the namespace of Score. File tests go through a
 * fixture that creates its folder before each test and closes it afterwards. Bad input has to come
 * back as a failed result; an exception that gets through fails the test.
 */
#include "ulmix/json_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace ulmix {
namespace {

struct Score {
  std::string Name;
  int Points = 0;
};

void to_json(nlohmann::json& out, const Score& s) {
  // A braced list of pairs that each start with a string becomes an object. Its members are kept
  // sorted by key, which fixes the order of the text expected below.
  out = {{"Name", s.Name}, {"Points", s.Points}};
}
// at() throws for a missing member and get_to for a wrong type; FromJSON turns both into errors.
// Members read before the throw stay filled.
void from_json(const nlohmann::json& in, Score& s) {
  in.at("Name").get_to(s.Name);
  in.at("Points").get_to(s.Points);
}

class JSONFileTest : public testing::Test {
 protected:
  void SetUp() override {
    Result<Dir> made = Dir::CreateTemporary("json_file_test");
    ASSERT_TRUE(made) << made.error().Message;
    dir_ = std::move(*made);
  }
  void TearDown() override { ASSERT_TRUE(dir_.Close()); }

  std::string Write(const std::string& name, const std::string& content) {
    std::string path = dir_.FilePath(name);
    // The unnamed stream closes at the end of this statement, so the content is in the file before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  Dir dir_;
};

TEST_F(JSONFileTest, WritesCompactJSONWithMarkupCharactersEscaped) {
  std::string path = dir_.FilePath("score.json");
  ASSERT_TRUE(EncodeJSON(path, Score{"<b>Tom & Jerry</b>", 25}));
  EXPECT_EQ(Read(path),
            "{\"Name\":\"\\u003cb\\u003eTom \\u0026 Jerry\\u003c/b\\u003e\",\"Points\":25}\n");
  Score back;
  ASSERT_TRUE(DecodeJSON(path, back, 1000));
  EXPECT_EQ(back.Name, "<b>Tom & Jerry</b>");
  EXPECT_EQ(back.Points, 25);
}

TEST_F(JSONFileTest, EncodingTruncatesAnExistingFile) {
  // The new text is 2 bytes long, so any of the 200 old ones left behind would show in the
  // comparison.
  std::string path = Write("score.json", std::string(200, 'x'));
  ASSERT_TRUE(EncodeJSON(path, 7));
  EXPECT_EQ(Read(path), "7\n");
}

// (Windows keeps no modes; a new file takes the access list of its folder.)
#if !defined(_WIN32)
TEST_F(JSONFileTest, NewFilesGetMode0666BeforeTheUmask) {
  // The mask belongs to the whole process, so it is restored before the assertions, which may
  // leave the test early. 0666 without the bits of 022 gives 0644.
  mode_t previous = ::umask(022);
  Status written = EncodeJSON(dir_.FilePath("a.json"), 1);
  ::umask(previous);
  ASSERT_TRUE(written);
  struct stat info {};
  ASSERT_EQ(::stat(dir_.FilePath("a.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}
#endif

TEST_F(JSONFileTest, WhiteSpaceMayFollowTheValue) {
  std::string path = Write("spaced.json", " {\"Name\":\"a\",\"Points\":1}\n\t\r\n ");
  Score score;
  ASSERT_TRUE(DecodeJSON(path, score, 1000));
  EXPECT_EQ(score.Name, "a");
}

TEST_F(JSONFileTest, DecodingFailures) {
  struct Case {
    std::string Name;
    std::string Content;
  } cases[] = {
      {"empty", ""},
      {"blank", "  \n"},
      {"broken", "{\"Name\":"},
      {"wrong type", "{\"Name\":1,\"Points\":1}"},
      {"missing member", "{\"Name\":\"a\"}"},
      {"a second value", "{\"Name\":\"a\",\"Points\":1}\n{\"Name\":\"b\"}"},
      {"trailing text", "{\"Name\":\"a\",\"Points\":1} trailing"},
      {"over the byte limit", "{\"Name\":\"" + std::string(2000, 'a') + "\",\"Points\":1}"},
  };
  for (const Case& c : cases) {
    Score score;
    // The last case is well-formed JSON of 2022 bytes, so only the limit of 1000 can refuse it.
    Status decoded = DecodeJSON(Write(c.Name, c.Content), score, 1000);
    EXPECT_FALSE(decoded) << c.Name;
  }
}

// A value nested a hundred thousand levels deep is refused before anything recurses into
// it; brackets inside strings do not count.
TEST(ParseJSON, NestingIsLimited) {
  const int deep = 100000;
  Result<nlohmann::json> refused = ParseJSON(std::string(deep, '[') + std::string(deep, ']'));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().Message, "JSON nested more than 32 levels deep");

  // This text follows the constant, while the literal 32 and 33 below pin its value.
  std::string deepest = std::string(kMaxJSONDepth, '[') + std::string(kMaxJSONDepth, ']');
  EXPECT_TRUE(ParseJSON(deepest));
  EXPECT_TRUE(ParseJSON(std::string(32, '[') + std::string(32, ']'))) << "32 levels are allowed";
  EXPECT_FALSE(ParseJSON(std::string(33, '[') + std::string(33, ']'))) << "33 are not";
  // Brackets within a text nest nothing, also after an escaped quote in it.
  EXPECT_TRUE(ParseJSON("{\"a\":\"" + std::string(100, '[') + "\\\"[[\"}"));
  // Here all 100 brackets follow the escaped quote; taking that quote for the end of the text
  // would count them as nesting.
  EXPECT_TRUE(ParseJSON("{\"a\":\"\\\"" + std::string(100, '[') + "\"}"));
}

// The parser quotes the token it stopped at; a message never carries a whole file.
TEST(ParseJSON, MessagesQuoteAShortExcerpt) {
  // The text has no closing quote, so the token the parser stops at is the whole input.
  Result<nlohmann::json> refused = ParseJSON("\"" + std::string(100000, 'x'));
  ASSERT_FALSE(refused);
  EXPECT_LE(refused.error().Message.size(), 210u);
  EXPECT_NE(refused.error().Message.find("parse error"), std::string::npos);
}

TEST_F(JSONFileTest, OpenErrorsNameThePathAndSkipTheCoder) {
  bool called = false;
  Status decoded = DecodeFile(dir_.FilePath("missing.json"), 100, [&](std::istream&) -> Status {
    called = true;
    return {};
  });
  ASSERT_FALSE(decoded);
  EXPECT_NE(decoded.error().Message.find("missing.json"), std::string::npos);

  Status encoded = EncodeFile(dir_.FilePath("no/such/folder.json"), [&](std::ostream&) -> Status {
    called = true;
    return {};
  });
  EXPECT_FALSE(encoded);
  EXPECT_FALSE(called);
}

TEST_F(JSONFileTest, TheCodersErrorIsReturned) {
  Status encoded =
      EncodeFile(dir_.FilePath("a"), [](std::ostream&) -> Status { return Fail("full"); });
  ASSERT_FALSE(encoded);
  EXPECT_EQ(encoded.error().Message, "full");
}

TEST(JSONEncoder, InvalidUTF8IsAnErrorNotAnException) {
  std::ostringstream out;
  // No UTF-8 text contains the byte 0xff. JSONEncoder returns the error before it writes anything
  // to out.
  Status encoded = JSONEncoder(out, std::string("\xff"));
  EXPECT_FALSE(encoded);
}

}  // namespace
}  // namespace ulmix
