/*
 * Checks the help overlay from the outside: events go in through the fixture, and the outcome is
 * read from the renderer's recorded calls, the overlay stack and the screen beneath. SetUp
 * registers fonts and textures of known sizes, shows an EventLog as the screen and lays the help
 * over it already open, so a test needs only an event or a Frame. TextBoxes, TextReading and
 * DrawsOf then search the recorded calls. The expected positions are worked out from the sizes
 * given in SetUp, so a change there must be followed in the tests.
 */
#include "app/help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/screen_fixture_test.h"
#include "game/cube_texture.h"
#include "game/direction.h"
#include "game/signs.h"
#include "ulmix/image.h"
#include "ulmix/ui/fonts.h"
#include "ulmix/ui/overlays.h"
#include "ulmix/ui/textures.h"

namespace app {
namespace {

using ulmix::ui::Key;
using ulmix::ui::testing::DrawTexturePointCall;
using ulmix::ui::testing::FillRectangleCall;
using ulmix::ui::testing::TextCall;

// A screen that remembers the events it was given.
class EventLog final : public ulmix::ui::ControlBase {
 public:
  // Key presses are kept one by one because the tests compare them exactly; for the rest, a key
  // let go among them, a count is enough.
  bool Handle(ulmix::ui::Context&, const ulmix::ui::Event& event) override {
    if (const auto* key = std::get_if<ulmix::ui::KeyDownEvent>(&event)) {
      Keys.push_back(key->Key);
    } else {
      ++Others;
    }
    return false;
  }
  std::vector<Key> Keys;
  int Others = 0;
};

// The help on the overlay stack over a screen, with fonts of about the real fonts' metrics
// and the textures the application registers: the signs, the field's cube and hole, the
// gnome and the strips (blank, of their real sizes).
class HelpTest : public ScreenTest {
 protected:
  void SetUp() override {
    // The table test reckons with the 9.6 advance and the height of 19 of "scores", so those
    // numbers change together.
    const struct {
      const char* Name;
      float Advance, Height;
    } fonts[] = {{"default", 24, 58}, {"score", 14.5f, 28}, {"scores", 9.6f, 19}};
    for (const auto& font : fonts) {
      // Set before each font is created, so that every font gets metrics of its own rather than
      // those of the font before.
      renderer_.SetGlyphMetrics(font.Advance, font.Height);
      ASSERT_TRUE(ctx_->Fonts().CreateFontPath(font.Name, std::string(font.Name) + ".ttf", 12));
    }
    for (const game::Sign& sign : game::GameSigns()) {
      ASSERT_TRUE(ctx_->Textures().CreateTextureFromImage(sign.Name, sign.Image,
                                                          ulmix::ui::KeepSource::Yes));
    }
    // The tile colour becomes part of the texture's name, by which the step key test finds the
    // hole again.
    game::PaintCubeTexture(ctx_->Textures(), kTileColour);
    ASSERT_TRUE(ctx_->Textures().CreateTextureFromImage("dwarf", ulmix::Image(210, 244),
                                                        ulmix::ui::KeepSource::Yes));
    for (const char* strip : {"star", "heart", "chasing-monster"}) {
      ASSERT_TRUE(ctx_->Textures().CreateTextureFromImage(strip, ulmix::Image(2560, 128),
                                                          ulmix::ui::KeepSource::Yes));
    }
    // The screen goes in first and the help on top of it, already shown, so every test begins with
    // the help open.
    Show(screen_);
    ctx_->Overlays().AddOnTop(std::string(kHelpOverlayName), std::make_shared<HelpOverlay>(),
                              ulmix::ui::OverlayStart::Shown);
  }

  bool Shown() { return ctx_->Overlays().IsVisible(std::string(kHelpOverlayName)); }

  // Every text of the frame with the box it covers.
  struct Box {
    TextCall Text;
    geom::RectangleF32 Covers;
  };
  // Point.Y is taken as the top of a text. Point.X is its middle when centred and its left edge
  // otherwise: a text 100 wide centred on 512 covers 462 to 562.
  std::vector<Box> TextBoxes() {
    std::vector<Box> boxes;
    for (const TextCall& t : renderer_.CallsOf<TextCall>()) {
      const float w = t.Font->WidthOf(t.Text);
      const float left =
          t.Alignment == ulmix::ui::HorizontalAlignment::Center ? t.Point.X - w / 2 : t.Point.X;
      boxes.push_back({t, geom::RectF32(left, t.Point.Y, left + w, t.Point.Y + t.Font->Height())});
    }
    return boxes;
  }
  // Finds the first text drawn that reads exactly so: "S" does not find "Start", and a sentence
  // split over two calls is not found at all.
  std::optional<TextCall> TextReading(const std::string& text) {
    for (const TextCall& t : renderer_.CallsOf<TextCall>()) {
      if (t.Text == text) return t;
    }
    return std::nullopt;
  }
  // Textures are told apart by pointer, so a draw is found only if the help asked for the same
  // name at the same factor. The factors in the tests therefore have to be worked out as the
  // help's are.
  std::vector<DrawTexturePointCall> DrawsOf(const std::string& name, float factor) {
    std::vector<DrawTexturePointCall> found;
    const ulmix::ui::Texture* texture = ctx_->Textures().ScaledByName(name, factor);
    for (const auto& draw : renderer_.CallsOf<DrawTexturePointCall>()) {
      if (draw.Texture == texture) found.push_back(draw);
    }
    return found;
  }

  // Held here as well as by the context, so that a test can read its log after sending events.
  std::shared_ptr<EventLog> screen_ = std::make_shared<EventLog>();
};

// The comparisons are strict, so boxes that only share an edge do not overlap: rows covering 0 to
// 19 and 19 to 38 pass.
bool Overlap(const geom::RectangleF32& a, const geom::RectangleF32& b) {
  return a.Min.X < b.Max.X && b.Min.X < a.Max.X && a.Min.Y < b.Max.Y && b.Min.Y < a.Max.Y;
}

TEST_F(HelpTest, AnyKeyOrClickClosesItAndNothingOfThemReachesTheScreen) {
  const struct {
    const char* What;
    std::function<void()> Do;
    bool Closes;
  } cases[] = {
      {"a key the keyboard repeats",
       [this] { Send(ulmix::ui::KeyDownEvent(0, Key::Enter, {}, true)); }, false},
      {"a refresh", [this] { Send(ulmix::ui::RefreshEvent(0)); }, false},
      {"the pointer moving", [this] { MouseTo(100, 100); }, false},
      {"a key let go", [this] { Send(ulmix::ui::KeyUpEvent(0, Key::S, {})); }, false},
      {"S", [this] { Type(Key::S); }, true},
      {"Escape", [this] { Type(Key::Escape); }, true},
      {"F1", [this] { Type(Key::F1); }, true},
      {"a right click", [this] { Press(10, 10, ulmix::ui::MouseButton::Right); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // The cases share one overlay, and the one before may have closed it. The log and the flag are
    // cleared too, so that what is read afterwards comes from this case's event alone.
    ctx_->Overlays().Show(std::string(kHelpOverlayName));
    screen_->Keys.clear();
    ctx_->AnimateFlag().store(false);
    c.Do();
    EXPECT_EQ(Shown(), !c.Closes);
    EXPECT_TRUE(screen_->Keys.empty()) << "no key passes the help";
    // The screen under it may be a level held still that needs the next frame to go on.
    EXPECT_EQ(ctx_->AnimateFlag().load(), c.Closes);
  }
  // Read before the next key, so that nothing arriving with that key is counted. The help is
  // hidden by now only because the last case in the table closes it; a case that leaves it open
  // must not come last.
  const int others = screen_->Others;
  Type(Key::S);
  EXPECT_EQ(screen_->Keys, std::vector<Key>{Key::S}) << "hidden, it lets everything by";
  EXPECT_GT(others, 0) << "refreshes and the pointer reached the screen under it";
}

class HelpLayoutTest : public HelpTest, public ::testing::WithParamInterface<geom::Point> {};

// In every window shape the help is drawn whole over its veil, its text scaled with the
// window as the other screens' is: every text within the window, none over another.
TEST_P(HelpLayoutTest, EveryTextIsInTheWindowAndNoneCoversAnother) {
  // The size is set before the frame, as the help takes its layout from the window while it
  // renders.
  renderer_.SetSize(GetParam());
  Frame();
  const geom::PointF32 window = GetParam().ToF32();
  const auto fills = renderer_.CallsOf<FillRectangleCall>();
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].Rectangle, geom::RectF32(0, 0, window.X, window.Y));
  // 0xD8 is 216 of 255, so about 15 percent of the screen beneath still shows through.
  EXPECT_EQ(fills[0].Color.A, 0xD8) << "a dark veil over the screen, first";

  const std::vector<Box> boxes = TextBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(boxes[i].Text.Text);
    const geom::RectangleF32& b = boxes[i].Covers;
    EXPECT_GE(b.Min.X, 0);
    EXPECT_GE(b.Min.Y, 0);
    EXPECT_LE(b.Max.X, window.X);
    EXPECT_LE(b.Max.Y, window.Y);
    // Starting at i + 1 compares each pair once and no text with itself.
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      // An empty text has no width but can still count as overlapping: one at 50 to 50 inside 0 to
      // 100 passes both of Overlap's horizontal comparisons.
      if (boxes[i].Text.Text.empty() || boxes[j].Text.Text.empty()) continue;
      EXPECT_FALSE(Overlap(b, boxes[j].Covers)) << "and " << boxes[j].Text.Text;
    }
  }
  // The pictures too stay inside the window.
  for (const DrawTexturePointCall& draw : renderer_.CallsOf<DrawTexturePointCall>()) {
    // A draw with a source shows only that part of the texture. Measured whole, a strip of 2560
    // scaled by 19/128 would count as 380 wide, though a single frame of it is drawn.
    const geom::PointF32 size = draw.Options.Source
                                    ? draw.Options.Source->Size()
                                    : geom::PointF32{static_cast<float>(draw.Texture->Width()),
                                                     static_cast<float>(draw.Texture->Height())};
    EXPECT_GE(draw.TopLeft.X, 0);
    EXPECT_GE(draw.TopLeft.Y, 0);
    EXPECT_LE(draw.TopLeft.X + size.X, window.X);
    EXPECT_LE(draw.TopLeft.Y + size.Y, window.Y);
  }
}

TEST_F(HelpTest, ItsTextGrowsWithTheWindowAsTheOtherScreensDo) {
  renderer_.SetSize({2048, 1536});
  Frame();
  // Twice the start's tiles: the fonts of 12 points become 24.
  EXPECT_EQ(TextReading(std::string(kHelpTitle))->Font, ctx_->Fonts().Font("default@24"));
  // A scaled font goes by its name and its size in points, so twice the 12 of SetUp is "@24". The
  // plain name, as the table test uses it, stands for the unscaled font.
  EXPECT_EQ(TextReading(std::string(kHelpClose))->Font, ctx_->Fonts().Font("score@24"));
  EXPECT_EQ(TextReading("star")->Font, ctx_->Fonts().Font("scores@24"));
}

// Both narrow and flat windows are here (300x1000, 1200x500), so a layout that follows only the
// width or only the height does not get through.
INSTANTIATE_TEST_SUITE_P(
    Windows, HelpLayoutTest,
    ::testing::Values(geom::Point{1024, 768}, geom::Point{1280, 720}, geom::Point{1920, 1080},
                      geom::Point{1200, 1000}, geom::Point{800, 600}, geom::Point{400, 300},
                      geom::Point{300, 1000}, geom::Point{1200, 500}, geom::Point{3840, 2160}),
    [](const auto& paramInfo) {
      // GoogleTest wants these names unique and made of letters, digits and underscores, which
      // sizes such as 400x300 are.
      return std::to_string(paramInfo.param.X) + "x" + std::to_string(paramInfo.param.Y);
    });

TEST_F(HelpTest, ItsTableListsTheRulesAndTheKeysInTwoColumns) {
  Frame();
  std::vector<std::string> keys, meanings;
  std::vector<float> rows;
  // The first key and the first meaning fix their columns for all later rows. lastY follows the
  // latest key, so each key has to be drawn before its meaning.
  std::optional<float> keyX, meaningX, lastY;
  for (const TextCall& t : renderer_.CallsOf<TextCall>()) {
    // The font singles out the table, and the colour then parts keys from meanings. This holds
    // only at the start's window size, where the table's font is the unscaled one.
    if (t.Font != ctx_->Fonts().Font("scores")) continue;
    if (t.Color == Palette().Primary) {
      keys.push_back(t.Text);
      if (!keyX) keyX = t.Point.X;
      EXPECT_EQ(t.Point.X, *keyX) << t.Text;
      rows.push_back(t.Point.Y);
      lastY = t.Point.Y;
    } else {
      EXPECT_EQ(t.Color, Palette().Text);
      meanings.push_back(t.Text);
      if (!meaningX) meaningX = t.Point.X;
      EXPECT_EQ(t.Point.X, *meaningX) << t.Text;
      EXPECT_EQ(t.Point.Y, *lastY) << "beside its key: " << t.Text;
    }
  }
  // Line under line, a blank line where the table has one.
  std::vector<std::string> wantKeys, wantMeanings;
  std::vector<float> wantRows;
  float widest = 0;
  ASSERT_FALSE(rows.empty());
  for (std::size_t i = 0; i < HelpLines().size(); ++i) {
    const HelpLine& line = HelpLines()[i];
    if (line.Key.empty()) continue;
    wantKeys.push_back(line.Key);
    wantMeanings.push_back(line.Meaning);
    // The index counts blank lines too, so they leave a gap: the line at index 5 belongs 95 below
    // the first, whatever is blank between. The table must therefore begin with a line that has a
    // key.
    wantRows.push_back(rows[0] + 19 * static_cast<float>(i));
    // For example, "caught by a monster" has 19 characters and takes 182.4, so the meanings must
    // start further right than that.
    widest = std::max(widest, 9.6f * static_cast<float>(line.Key.size()));
  }
  EXPECT_EQ(keys, wantKeys);
  EXPECT_EQ(meanings, wantMeanings);
  EXPECT_EQ(rows, wantRows);
  EXPECT_LT(wantKeys.size(), HelpLines().size()) << "blank lines part the rules, keys and pad";
  ASSERT_TRUE(keyX && meaningX);
  EXPECT_GT(*meaningX, *keyX + widest) << "the meanings clear of the widest key";
  // The rules, then the keys and the gamepad's buttons, as the player meets them.
  for (const char* expected :
       {"star", "heart", "step", "into a monster", "caught by a monster", "P", "M", "- +", "K",
        "F11", "F3", "Escape", "F1 H", "A B", "Start"}) {
    EXPECT_NE(std::ranges::find(keys, expected), keys.end()) << expected;
  }
  // These are looked up by place, so a rule added above them shifts all four.
  EXPECT_EQ(meanings[0], "+25 points");
  EXPECT_EQ(meanings[1], "+10 points and a life");
  EXPECT_EQ(meanings[2], "-1 point");
  EXPECT_EQ(meanings[3], "-5 points and a life");
  // The star, the heart and a monster stand before their rows.
  for (const char* strip : {"star", "heart", "chasing-monster"}) {
    // The factor brings a strip 128 high down to the row height of 19. One draw each is expected,
    // even though two rows speak of monsters.
    EXPECT_EQ(DrawsOf(strip, 19.0f / 128).size(), 1u) << strip;
  }
}

// Around the gnome each step key stands two steps away in its direction, with the arrow of
// the step between; the hole's picture shows the step up into one and the step down out.
TEST_F(HelpTest, TheStepKeysStandWhereTheirStepsLead) {
  Frame();
  // The side of a tile at the start's window size. The factors follow from it: 0.225 for the
  // gnome, 0.3 for the arrows and 0.375 for a whole tile.
  const float side = 48;
  const auto gnomes = DrawsOf("dwarf", 0.6f * side / 128);
  ASSERT_EQ(gnomes.size(), 1u);
  const ulmix::ui::Texture* gnome = ctx_->Textures().ScaledByName("dwarf", 0.6f * side / 128);
  // The feet are the middle of the picture's bottom edge, taken from the scaled texture's own
  // size.
  const geom::PointF32 feet =
      gnomes[0].TopLeft +
      geom::PointF32{static_cast<float>(gnome->Width()) / 2, static_cast<float>(gnome->Height())};
  const struct {
    const char* Key;
    game::Direction D;
  } steps[] = {{"W", game::kDirectionUpLeft},
               {"D", game::kDirectionUpRight},
               {"A", game::kDirectionDownLeft},
               {"S", game::kDirectionDownRight}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.Key);
    const std::optional<TextCall> key = TextReading(step.Key);
    ASSERT_TRUE(key);
    const geom::PointF way = game::StepVector(step.D);
    const float dx = key->Point.X - feet.X;
    // The key stands a quarter tile above its tile's middle, as the feet above theirs.
    const float dy = key->Point.Y + 14 - feet.Y;
    // A product above zero means both have the same sign, so the key lies on the side its step
    // leads to, whatever the step's length.
    EXPECT_GT(dx * static_cast<float>(way.X), 0);
    EXPECT_GT(dy * static_cast<float>(way.Y), 0);
    // The ratio is 1.5 / 0.866, about 1.73, a slope of 60 degrees; anything from 1.53 to 1.93
    // passes. The signs are dropped here, which is why the two checks above are needed.
    EXPECT_NEAR(std::abs(dy / dx), 2 * 0.75f / 0.8660254f, 0.2f) << "along the diagonal";
    const auto arrows = DrawsOf(game::ArrowName(step.D), 0.8f * side / 128);
    ASSERT_FALSE(arrows.empty());
    // Half of the arrow's 0.8 tile leads from its corner to its middle. Two directions have a
    // second arrow at the hole, so the one by the gnome has to be drawn first to be the one
    // measured.
    const geom::PointF32 arrow = arrows[0].TopLeft + geom::PointF32{0.4f * side, 0.4f * side};
    EXPECT_GT((arrow.X - feet.X) * static_cast<float>(way.X), 0) << "the arrow points its way";
    EXPECT_LT(std::abs(arrow.X - feet.X), std::abs(dx)) << "between the gnome and the key";
  }
  EXPECT_EQ(DrawsOf(game::ArrowName(game::kDirectionUpRight), 0.8f * side / 128).size(), 2u)
      << "up into the hole, and to D";
  EXPECT_EQ(DrawsOf(game::ArrowName(game::kDirectionDownRight), 0.8f * side / 128).size(), 2u)
      << "down out of the hole, and to S";
  EXPECT_EQ(DrawsOf(std::string("cube_") + kTileColour + "_inversed", side / 128).size(), 2u);
  for (std::string_view line : kHelpSteps) EXPECT_TRUE(TextReading(std::string(line)));
  for (std::string_view line : kHelpHoles) EXPECT_TRUE(TextReading(std::string(line)));
  EXPECT_TRUE(TextReading(std::string(kHelpTitle)));
  EXPECT_EQ(TextReading(std::string(kHelpClose))->Color, Palette().Secondary);
}

}  // namespace
}  // namespace app
