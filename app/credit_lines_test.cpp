/*
 * Tests the markup rules on made-up lines first, then the real credits. The checks on the real
 * table rely on its layout: the total, the count of each kind and the fixed indices have to be
 * updated together when a line is added, removed or moved. The later tests search by content
 * instead and do not depend on positions.
 */
#include "app/credit_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace app {
namespace {

TEST(CreditLineSyntax, FormsAreTriedInOrder) {
  // The rows sit close to the borders between the forms. "# **both**" matches the heading first
  // and so keeps its asterisks, "***" is one character short of emphasis, and a link needs both
  // the leading space and https.
  const struct {
    std::string_view Line;
    CreditLineKind Kind;
    std::string_view Drawn;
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
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(KindOfCreditLine(c.Line), c.Kind);
    EXPECT_EQ(CreditLineText(c.Line), c.Drawn);
  }
  EXPECT_EQ(CreditLineFont(CreditLineKind::Heading), "title");
  EXPECT_EQ(CreditLineFont(CreditLineKind::Emphasised), "default");
  EXPECT_EQ(CreditLineFont(CreditLineKind::Link), "score");
  EXPECT_EQ(CreditLineFont(CreditLineKind::Plain), "score");
}

TEST(CreditLines, HoldTheSectionsInTheirStructure) {
  std::map<std::string, int> counts;
  for (std::string_view line : CreditLines()) {
    switch (KindOfCreditLine(line)) {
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
        // An empty line is of kind Plain too, so it is split off here to count text and spacing
        // separately.
        ++counts[line.empty() ? "empty" : "plain"];
        break;
    }
  }
  EXPECT_EQ(CreditLines().size(), 62u);
  // The five counts add up to the 62 lines checked above. A kind that never occurred would be a
  // missing key rather than a zero, which also makes the maps differ.
  EXPECT_EQ(counts,
            (std::map<std::string, int>{
                {"heading", 2}, {"emphasised", 2}, {"link", 12}, {"plain", 25}, {"empty", 21}}));

  const auto lines = CreditLines();
  EXPECT_EQ(lines[0], "# HEXALOO");
  EXPECT_EQ(lines[3], "developed during the ZOLP 2021 game development competition");
  EXPECT_EQ(lines[5], "**Developed using**");
  EXPECT_EQ(lines[15], "**... and also using**");
  EXPECT_EQ(lines[57], "# THANKS");
  // The game's own libraries have no home page: a name line, a line saying what it is
  // and a blank line.
  for (std::size_t i : {6u, 9u, 12u}) {
    SCOPED_TRACE(lines[i]);
    EXPECT_EQ(KindOfCreditLine(lines[i]), CreditLineKind::Plain);
    EXPECT_EQ(KindOfCreditLine(lines[i + 1]), CreditLineKind::Plain);
    EXPECT_TRUE(lines[i + 2].empty());
  }
  // Every other entry but the fonts is a name line, a link and a blank line.
  for (std::size_t i : {16u, 19u, 22u, 29u, 32u, 35u, 38u, 41u, 44u, 47u, 50u, 53u}) {
    // Entries are three lines apart; the jump from 22 to 29 passes over the three font lines at 25
    // to 27 and the blank line after them.
    SCOPED_TRACE(lines[i]);
    EXPECT_EQ(KindOfCreditLine(lines[i]), CreditLineKind::Plain);
    EXPECT_EQ(KindOfCreditLine(lines[i + 1]), CreditLineKind::Link);
    EXPECT_TRUE(lines[i + 2].empty());
  }
}

// A plain line drawn with a leading dash looks like a link that cannot be clicked.
TEST(CreditLines, OnlyLinksStartWithADash) {
  for (std::string_view line : CreditLines()) {
    SCOPED_TRACE(line);
    // Links are exempt because their leading " - " is cut off before drawing. A link mistyped with
    // http would be plain, keep its dash on the screen and fail here.
    if (KindOfCreditLine(line) != CreditLineKind::Link) {
      EXPECT_FALSE(line.starts_with("-") || line.starts_with(" -"));
    }
  }
}

// Each library the game links, directly or through another, is followed by its home page.
TEST(CreditLines, LinkEveryLibraryToItsHomePage) {
  // The comma ends the name, so that "SDL2," does not also match the line for SDL2_ttf.
  const struct {
    std::string_view Name;
    std::string_view Page;
  } libraries[] = {
      {"nlohmann-json,", "https://json.nlohmann.me/"},
      {"SDL2,", "https://www.libsdl.org/"},
      {"SDL2_ttf,", "https://github.com/libsdl-org/SDL_ttf"},
      {"GLM,", "https://github.com/g-truc/glm"},
      {"cairo,", "https://www.cairographics.org/"},
      {"libpng,", "https://www.libpng.org/pub/png/libpng.html"},
      {"libjpeg-turbo,", "https://libjpeg-turbo.org/"},
      {"giflib,", "https://giflib.sourceforge.net/"},
      {"FreeType,", "https://freetype.org/"},
      {"zlib,", "https://zlib.net/"},
      {"GoogleTest,", "https://google.github.io/googletest/"},
      {"Google Benchmark,", "https://github.com/google/benchmark"},
  };
  const auto lines = CreditLines();
  for (const auto& library : libraries) {
    SCOPED_TRACE(library.Name);
    auto name = std::find_if(lines.begin(), lines.end(),
                             [&](std::string_view line) { return line.starts_with(library.Name); });
    ASSERT_NE(name, lines.end());
    // The next line is read through name[1] below, so a name on the very last line has to stop the
    // test before that.
    ASSERT_NE(name + 1, lines.end());
    EXPECT_EQ(KindOfCreditLine(name[1]), CreditLineKind::Link);
    EXPECT_EQ(CreditLineText(name[1]), library.Page);
  }
}

TEST(CreditLines, NameTheFontsAndTheMakers) {
  std::string all;
  // The names stand at different places in their lines, so the whole text is searched at once. The
  // line break keeps a match from running from the end of one line into the next.
  for (std::string_view line : CreditLines()) all += std::string(line) + "\n";
  for (const char* name : {"Liberation Mono", "Comfortaa", "Cabin Sketch", "geom", "ulmix",
                           "zolp2021", "the Hexaloo team"}) {
    EXPECT_NE(all.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace app
