/*
 * Checks the credits at two levels: how a single line is read, and what the full list holds. The
 * first test feeds sample lines to the functions that give a line's kind, its drawn text and its
 * font. The others walk the real list, using the same kinds to count its lines and check its
 * layout, then search its text for required names.
 */
#include "cmd/zolp2021/credit_lines.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

namespace app {
namespace {

TEST(CreditLineSyntax, FormsAreTriedInOrder) {
  // `drawn` is the line without its markers. The heading form wins over emphasis, so "# **both**"
  // keeps its stars. Emphasis needs two separate pairs of stars: "****" is emphasised and empty,
  // while "***" stays plain. A link needs the leading space and https; a plain line is drawn
  // unchanged.
  const struct {
    std::string_view line;
    CreditLineKind kind;
    std::string_view drawn;
  } cases[] = {
      {"# HEXALOO", CreditLineKind::Heading, "HEXALOO"},
      {"# **both**", CreditLineKind::Heading, "**both**"},
      {"#no space", CreditLineKind::Plain, "#no space"},
      {"**Developed using**", CreditLineKind::Emphasised, "Developed using"},
      {"****", CreditLineKind::Emphasised, ""},
      {"***", CreditLineKind::Plain, "***"},
      {"**open", CreditLineKind::Plain, "**open"},
      {" - https://www.libsdl.org/", CreditLineKind::Link, "https://www.libsdl.org/"},
      {" - http://www.libsdl.org/", CreditLineKind::Plain, " - http://www.libsdl.org/"},
      {"- https://www.libsdl.org/", CreditLineKind::Plain, "- https://www.libsdl.org/"},
      {"", CreditLineKind::Plain, ""},
  };
  for (const auto& c : cases) {
    // Names the sample line in the message when one of the checks below fails.
    SCOPED_TRACE(c.line);
    EXPECT_EQ(creditLineKind(c.line), c.kind);
    EXPECT_EQ(creditLineText(c.line), c.drawn);
  }
  EXPECT_EQ(creditLineFont(CreditLineKind::Heading), "title");
  EXPECT_EQ(creditLineFont(CreditLineKind::Emphasised), "default");
  EXPECT_EQ(creditLineFont(CreditLineKind::Link), "score");
  EXPECT_EQ(creditLineFont(CreditLineKind::Plain), "score");
}

TEST(CreditLines, HoldTheSectionsInTheirStructure) {
  std::map<std::string, int> counts;
  for (std::string_view line : CreditLines()) {
    switch (creditLineKind(line)) {
      case CreditLineKind::Heading:
        ++counts["heading"];
        break;
      case CreditLineKind::Emphasised:
        ++counts["emphasised"];
        break;
      case CreditLineKind::Link:
        ++counts["link"];
        break;
      case CreditLineKind::Plain:
        // An empty line is of the plain kind too, so it is counted apart to check the spacing.
        ++counts[line.empty() ? "empty" : "plain"];
        break;
    }
  }
  // The counts below add up to this: 2 + 2 + 9 + 22 + 18 = 53.
  EXPECT_EQ(CreditLines().size(), 53u);
  EXPECT_EQ(counts,
            (std::map<std::string, int>{
                {"heading", 2}, {"emphasised", 2}, {"link", 9}, {"plain", 22}, {"empty", 18}}));

  // These positions are fixed, so a line added to or taken from the credits shifts every index
  // after it here and in the loop below.
  const auto lines = CreditLines();
  EXPECT_EQ(lines[0], "# HEXALOO");
  EXPECT_EQ(lines[3], "developed during the ZOLP 2021 game development competition");
  EXPECT_EQ(lines[5], "**Developed using**");
  EXPECT_EQ(lines[15], "**... and also using**");
  EXPECT_EQ(lines[48], "# THANKS");
  // Every entry but the fonts is a name line, a link (or a note that there is none) and a
  // blank line.
  for (std::size_t i : {6u, 9u, 12u, 16u, 19u, 22u, 29u, 32u, 35u, 38u, 41u, 44u}) {
    SCOPED_TRACE(lines[i]);
    EXPECT_EQ(creditLineKind(lines[i]), CreditLineKind::Plain);
    // Looser than the link kind, so that a note in place of an address passes as well.
    EXPECT_TRUE(lines[i + 1].starts_with(" - "));
    EXPECT_TRUE(lines[i + 2].empty());
  }
}

TEST(CreditLines, NameWhatTheGameIsBuiltWith) {
  std::string all;
  // The line breaks keep a name from being found across the end of one line and the start of the
  // next.
  for (std::string_view line : CreditLines()) all += std::string(line) + "\n";
  // The comma in "SDL2," matters: without it the search would be satisfied by "SDL2_ttf".
  for (const char* name : {"SDL2,", "SDL2_ttf", "cairo", "GLM", "nlohmann-json", "libpng",
                           "GoogleTest", "Google Benchmark", "Fira Code", "Comfortaa",
                           "Cabin Sketch", "geom", "ulmix", "zolp2021", "the Hexaloo team"}) {
    EXPECT_NE(all.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace app
