/*
 * Checks the flag parser through a table of command lines, then the leftover arguments and the
 * usage text on their own. Each case builds a new parser with one flag, so no value carries over
 * from another case. The table runs through a single parameterised test, and a new command line
 * needs only a new row there.
 */
#include "app/flags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using Kind = FlagsOutcome::Kind;

// One command line and its expected result. Extract is compared only when Outcome is Parsed; in
// the other rows it has no effect.
struct FlagsCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* Name;
  std::vector<std::string> Args;
  Kind Outcome;
  bool Extract;
};

class FlagsParse : public testing::TestWithParam<FlagsCase> {};

TEST_P(FlagsParse, SetsTheFlagOrSaysWhy) {
  const FlagsCase& c = GetParam();
  Flags flags("hexaloo");
  bool extract = true;  // the definition must reset it to the default
  flags.Bool("extract-resources", &extract, false, "extracts all resources");
  FlagsOutcome outcome = flags.Parse(c.Args);
  EXPECT_EQ(outcome.Outcome, c.Outcome) << outcome.Message;
  // The target is not checked after a failure, because flags before the bad one have already been
  // stored: "unknown_after_known" sets it to true before "-x" fails.
  if (c.Outcome == Kind::Parsed) {
    EXPECT_EQ(extract, c.Extract);
  }
  if (c.Outcome == Kind::Failed) {
    EXPECT_FALSE(outcome.Message.empty());
  }
}

// In "last_one_wins" the bare flag stores true and "=0" then stores false. "three_dashes" loses
// two dashes and fails on the third. "empty_value" fails because an "=" with nothing after it is
// not the same as a bare flag.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, FlagsParse,
    testing::Values(
        FlagsCase{"none", {}, Kind::Parsed, false},
        FlagsCase{"one_dash", {"-extract-resources"}, Kind::Parsed, true},
        FlagsCase{"two_dashes", {"--extract-resources"}, Kind::Parsed, true},
        FlagsCase{"explicit_true", {"-extract-resources=true"}, Kind::Parsed, true},
        FlagsCase{"explicit_false", {"--extract-resources=false"}, Kind::Parsed, false},
        FlagsCase{"numeric_true", {"-extract-resources=1"}, Kind::Parsed, true},
        FlagsCase{
            "last_one_wins", {"-extract-resources", "-extract-resources=0"}, Kind::Parsed, false},
        FlagsCase{"stops_at_first_argument", {"play", "-extract-resources"}, Kind::Parsed, false},
        FlagsCase{"stops_after_terminator", {"--", "-extract-resources"}, Kind::Parsed, false},
        FlagsCase{"lone_dash_is_an_argument", {"-", "-extract-resources"}, Kind::Parsed, false},
        FlagsCase{"short_help", {"-h"}, Kind::HelpAsked, false},
        FlagsCase{"long_help", {"--help"}, Kind::HelpAsked, false},
        FlagsCase{"unknown", {"-fullscreen"}, Kind::Failed, false},
        FlagsCase{"unknown_after_known", {"-extract-resources", "-x"}, Kind::Failed, false},
        FlagsCase{"bad_value", {"-extract-resources=maybe"}, Kind::Failed, false},
        FlagsCase{"empty_value", {"-extract-resources="}, Kind::Failed, false},
        FlagsCase{"three_dashes", {"---extract-resources"}, Kind::Failed, false},
        FlagsCase{"value_without_name", {"-=true"}, Kind::Failed, false},
        FlagsCase{"prefix_is_not_enough", {"-extract"}, Kind::Failed, false}),
    [](const testing::TestParamInfo<FlagsCase>& paramInfo) {
      return std::string(paramInfo.param.Name);
    });

TEST(Flags, KeepsTheArgumentsAfterTheFlags) {
  Flags flags("hexaloo");
  bool extract = false;
  flags.Bool("extract-resources", &extract, false, "extracts all resources");
  // "level" ends the flags, so "-x" is handed on as it is instead of failing as an unknown flag.
  std::vector<std::string> args{"-extract-resources", "level", "-x"};
  FlagsOutcome outcome = flags.Parse(args);
  EXPECT_EQ(outcome.Outcome, Kind::Parsed);
  EXPECT_EQ(outcome.Rest, (std::vector<std::string>{"level", "-x"}));
  // The terminator ends the flags and is none of the arguments after them.
  std::vector<std::string> terminated{"--", "-extract-resources"};
  // The same parser can parse again, as each call returns an outcome of its own.
  EXPECT_EQ(flags.Parse(terminated).Rest, (std::vector<std::string>{"-extract-resources"}));
}

TEST(Flags, UsageNamesEveryFlagWithItsText) {
  Flags flags("hexaloo");
  bool extract = false;
  flags.Bool("extract-resources", &extract, false,
             "extracts all resources to the current working directory");
  // Compares the exact layout: the name after two spaces, then its text on the next line after
  // four spaces and a tab. The "\t" in the literal is that tab, followed by the word "extracts".
  EXPECT_EQ(flags.Usage(),
            "Usage of hexaloo:\n  -extract-resources\n    \textracts all resources to the "
            "current working directory\n");
}

}  // namespace
}  // namespace app
