/*
 * Checks the search on plain index predicates first, then the two text fitters on a fake font with
 * fixed widths, so that each expected cut can be worked out by counting characters.
 */
#include "ulmix/ui/text_fit.h"

#include <gtest/gtest.h>

#include "ulmix/ui/testing/fake_font.h"

namespace ulmix::ui {
namespace {

struct FitCase {
  int N;
  int LastFitting;  // fits(i) holds for i <= last_fitting
  int Expected;
};

TEST(FindOptimalFitTest, FindsTheLastIndexThatFits) {
  // The last two cases with n 10 differ only in whether fits(0) holds, which the search has to ask
  // separately to tell 0 from -1.
  const FitCase cases[] = {
      {-1, 5, -1}, {10, 10, 10}, {10, 20, 10}, {10, 3, 3},
      {10, 0, 0},  {10, -1, -1}, {1, 0, 0},    {0, -1, -1},
  };
  for (const FitCase& c : cases) {
    const int found = FindOptimalFit(c.N, [&](int i) { return i <= c.LastFitting; });
    EXPECT_EQ(found, c.Expected) << "n " << c.N << ", fitting up to " << c.LastFitting;
  }
}

TEST(FindOptimalFitTest, MeasuresALogarithmicNumberOfTimes) {
  int calls = 0;
  FindOptimalFit(1000, [&](int i) {
    ++calls;
    return i <= 377;
  });
  // One call for fits(1000), at most ten halvings of 0..1000 and a possible fits(0) at the end
  // make 12 at most.
  EXPECT_LE(calls, 13);
}

TEST(FindSpacesTest, GivesTheByteOffsetOfEverySpace) {
  EXPECT_EQ(FindSpaces(" a  b"), (std::vector<int>{0, 2, 3}));
  EXPECT_TRUE(FindSpaces("none").empty());
}

// Every byte is 10 pixels wide, so "..." is 30.
class TextFitTest : public ::testing::Test {
 protected:
  testing::FakeFont font_{"fonts/fake.ttf", 12, 10, 20};
};

// At 109 the dots leave 79, enough for the 70 of "hello w" but not for an eighth character. At 110
// the whole text fits exactly and stays.
TEST_F(TextFitTest, EllipsisShortensToTheWidth) {
  struct Case {
    float Width;
    const char* Expected;
  } cases[] = {
      {200, "hello world"}, {110, "hello world"}, {109, "hello w..."},
      {40, "h..."},         {30, "..."},          {29, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitTextEllipsis(font_, "hello world", c.Width), c.Expected) << "width " << c.Width;
  }
}

// The spaces at 3, 9 and 15 give cuts 30, 90 and 150 wide, so a width of 95 keeps "the quick".
TEST_F(TextFitTest, WordFitCutsBeforeTheLastSpaceThatFits) {
  struct Case {
    const char* Text;
    float Width;
    const char* Expected;
  } cases[] = {
      {"the quick brown fox", 191, "the quick brown fox"},
      {"the quick brown fox", 190, "the quick brown"},  // only a strictly wider room keeps it
      {"the quick brown fox", 95, "the quick"},
      {"the quick brown fox", 30, "the"},
      {"the quick brown fox", 20, "the quick brown fox"},  // not even the first word fits
      {"unbreakable", 10, "unbreakable"},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitTextWord(font_, c.Text, c.Width), c.Expected)
        << "'" << c.Text << "' in " << c.Width;
  }
}

}  // namespace
}  // namespace ulmix::ui
