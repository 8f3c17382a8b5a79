#include "ulmix/error.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ulmix {
namespace {

Status Step(std::vector<std::string>& ran, const std::string& name, bool fails) {
  ran.push_back(name);
  if (fails) return Fail(name + " failed");
  return {};
}

Result<std::unique_ptr<int>> Made(int value, bool fails) {
  if (fails) return Fail("nothing made");
  return std::make_unique<int>(value);
}

// Two steps in a row: the first failure is returned as it is and nothing after it runs.
Status TwoSteps(std::vector<std::string>& ran, bool firstFails, bool secondFails) {
  ULMIX_TRY(Step(ran, "first", firstFails));
  ULMIX_TRY(Step(ran, "second", secondFails));
  ran.push_back("done");
  return {};
}

TEST(Try, ReturnsTheFirstFailureUnchangedAndRunsNothingAfterIt) {
  struct Case {
    bool FirstFails, SecondFails;
    std::string Error;
    std::vector<std::string> Ran;
  } cases[] = {
      {false, false, "", {"first", "second", "done"}},
      {true, false, "first failed", {"first"}},
      {false, true, "second failed", {"first", "second"}},
      {true, true, "first failed", {"first"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ran;
    Status status = TwoSteps(ran, c.FirstFails, c.SecondFails);
    EXPECT_EQ(status ? "" : status.error().Message, c.Error);
    EXPECT_EQ(ran, c.Ran);
  }
}

// The value of a result reaches the caller moved, not copied (a unique_ptr has no copy),
// and a failure is returned as a result of another type.
Result<int> Doubled(int value, bool fails) {
  ULMIX_TRY_ASSIGN(std::unique_ptr<int> made, Made(value, fails));
  ULMIX_TRY_ASSIGN(made, Made(*made * 2, false));
  return *made;
}

TEST(Try, AssignsTheValueOrReturnsTheError) {
  EXPECT_EQ(Doubled(21, false), 42);
  Result<int> failed = Doubled(21, true);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().Message, "nothing made");
}

TEST(Context, PutsWhereInFrontOfAFailureAndLeavesSuccessAlone) {
  Status failed = Status(Fail("line 3: no '='")).Context("textures.txt");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().Message, "textures.txt: line 3: no '='");
  EXPECT_TRUE(Status().Context("textures.txt"));

  Result<int> none = Result<int>(Fail("No such file or directory")).Context("open a").Context("b");
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().Message, "b: open a: No such file or directory");
  EXPECT_EQ(Result<int>(7).Context("unused"), 7);
  EXPECT_EQ(Error("busy").Wrap("lock").Message, "lock: busy");
}

}  // namespace
}  // namespace ulmix
