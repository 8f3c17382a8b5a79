/*
 * Checks the renderer mostly by what it leaves on the screen: the drawing tests clear to a known
 * colour, draw, read the pixels back through SdlFixture and compare the painted coordinates with
 * sets built by Area, Ring and Join. Other tests cover text measuring, refused fonts and texts,
 * kept image sources, target textures, and textures or fonts that outlive the renderer. The
 * fixture owns renderer_, which a test may reset and open again with SetUp.
 */
#include "ulmix/sdlui/renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "ulmix/sdlui/sdl_fixture.h"

namespace ulmix::sdlui {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kRed{255, 0, 0, 255};

// The pixels from (x1, y1) to (x2, y2), both included.
PixelSet Area(int x1, int y1, int x2, int y2) {
  PixelSet p;
  // Reversed bounds give an empty set, which Ring relies on for areas too thin to have an inside.
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) p.insert({x, y});
  return p;
}

// The one-pixel border of the area from (x1, y1) to (x2, y2).
PixelSet Ring(int x1, int y1, int x2, int y2) {
  PixelSet p = Area(x1, y1, x2, y2);
  // Ring(2, 2, 11, 11) takes the 8 x 8 pixels from 3 to 10 out of 10 x 10, leaving 36.
  for (auto inner : Area(x1 + 1, y1 + 1, x2 - 1, y2 - 1)) p.erase(inner);
  return p;
}

PixelSet Join(std::initializer_list<PixelSet> parts) {
  PixelSet p;
  // Being a union, it counts a pixel shared by several parts once.
  for (const PixelSet& part : parts) p.insert(part.begin(), part.end());
  return p;
}

// An image whose every pixel has its own colour: red = 40 x, green = 40 y.
Image Gradient(int w, int h) {
  // Blue stays at 7, so even the pixel at (0, 0) differs from kBlack and NotBlack sees it. The
  // casts wrap from 7 on (280 becomes 24), and the values first repeat at 32.
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.Set(x, y, Color{Uint8(40 * x), Uint8(40 * y), 7, 255});
  return image;
}

class RendererTest : public SdlFixture {
 protected:
  // Takes exact matches only, so pixels blended with the background are left out; tests of blended
  // output use NotBlack or Pixel instead. The pixels are in rows, index i standing for x = i %
  // kWidth and y = i / kWidth.
  PixelSet Painted(Color color) {
    PixelSet p;
    auto all = Pixels();
    for (int i = 0; i < kWidth * kHeight; ++i)
      if (all[i] == color) p.insert({i % kWidth, i / kWidth});
    return p;
  }

  // Means "drawn on" only after a clear to kBlack, and misses whatever is itself drawn in black.
  PixelSet NotBlack() {
    PixelSet p;
    auto all = Pixels();
    for (int i = 0; i < kWidth * kHeight; ++i)
      if (all[i] != kBlack) p.insert({i % kWidth, i / kWidth});
    return p;
  }

  // Returns null after recording the failure, so callers need an ASSERT_TRUE on the result before
  // they dereference it.
  std::unique_ptr<ui::Texture> Texture(const Image& image) {
    auto made = renderer_->CreateTextureFromImage(image, ui::KeepSource::No);
    EXPECT_TRUE(made) << made.error().Message;
    return made ? std::move(*made) : nullptr;
  }

  // Replaces the renderer's resource provider on each call, then opens the test font at size 16.
  // Null on failure, as with Texture.
  std::unique_ptr<ui::Font> Font() {
    renderer_->SetResourceProvider(std::make_unique<ui::OSResources>());
    auto made = renderer_->CreateFontPath(HEXALOO_TEST_FONT, 16);
    EXPECT_TRUE(made) << made.error().Message;
    return made ? std::move(*made) : nullptr;
  }
};

TEST_F(RendererTest, ClearSkipsOnlyTheFullyTransparentColour) {
  renderer_->Clear(kRed);
  renderer_->Clear(Color{0, 0, 0, 0});
  EXPECT_EQ(Painted(kRed).size(), size_t(kWidth * kHeight));
  // Transparent, but not the transparent colour: the target is filled all the same.
  renderer_->Clear(Color{0, 0, 255, 0});
  // The clear asks for alpha 0, yet the pixels are expected back opaque, with alpha 255.
  EXPECT_EQ(Painted(Color{0, 0, 255, 255}).size(), size_t(kWidth * kHeight));
}

TEST_F(RendererTest, FillRectangleTruncatesPositionAndSize) {
  renderer_->Clear(kBlack);
  // The size comes from the untruncated difference of the corners. Truncating the corners first
  // would give a width of 5 - 1 = 4 and paint column 4 too.
  renderer_->FillRectangle(geom::RectangleF32{{1.9f, 2.2f}, {5.8f, 4.9f}}, kRed);
  // x = 1, y = 2, width trunc(3.9) = 3, height trunc(2.7) = 2.
  EXPECT_EQ(Painted(kRed), Area(1, 2, 3, 3));
}

TEST_F(RendererTest, RectangleDrawsWholePixelsOfThickness) {
  struct Case {
    const char* Name;
    geom::RectangleF32 Rect;
    float Thickness;
    PixelSet Want;
  };
  // A rectangle without width or height becomes a bar that starts half the thickness before its
  // coordinate, truncated: 10 - 1.5 gives column 8, 10 - 0.5 column 9, 5 - 1 row 4. Along its
  // length both ends are painted (rows 2 to 8), whereas an ordinary outline stops one pixel short
  // of Max, at 11 for 12.
  const Case cases[] = {
      {"width 0, thickness 3: columns 8 to 10", {{10, 2}, {10, 8}}, 3, Area(8, 2, 10, 8)},
      {"width 0, thickness 1", {{10, 2}, {10, 8}}, 1, Area(9, 2, 9, 8)},
      {"height 0, thickness 2", {{3, 5}, {9, 5}}, 2, Area(3, 4, 9, 5)},
      {"thickness 0.9 draws nothing", {{2, 2}, {12, 12}}, 0.9f, {}},
      {"thickness 1: one outline", {{2, 2}, {12, 12}}, 1, Ring(2, 2, 11, 11)},
      {"thickness 3: three outlines growing inwards",
       {{2, 2}, {12, 12}},
       3,
       Join({Ring(2, 2, 11, 11), Ring(3, 3, 10, 10), Ring(4, 4, 9, 9)})},
      {"thickness 3.7 is 3",
       {{2, 2}, {12, 12}},
       3.7f,
       Join({Ring(2, 2, 11, 11), Ring(3, 3, 10, 10), Ring(4, 4, 9, 9)})},
  };
  for (const Case& c : cases) {
    // Without a clear for each case, the pixels of the previous one would count towards the next.
    renderer_->Clear(kBlack);
    renderer_->Rectangle(c.Rect, kRed, c.Thickness);
    EXPECT_EQ(Painted(kRed), c.Want) << c.Name;
  }
}

TEST_F(RendererTest, LinesAreOnePixelWhateverTheThickness) {
  renderer_->Clear(kBlack);
  renderer_->Line(geom::PointF32{1, 3}, geom::PointF32{6, 3}, kRed, 5);
  // Both end points are painted, columns 1 to 6, and the thickness of 5 adds no rows.
  EXPECT_EQ(Painted(kRed), Area(1, 3, 6, 3));
}

TEST_F(RendererTest, SwappedSourceCornersDrawTheSamePartAtItsOwnSize) {
  auto tex = Texture(Gradient(4, 4));
  ASSERT_TRUE(tex);
  renderer_->Clear(kBlack);
  // Truncated to x 4 and 2, y 4 and 1: the part x 2..3, y 1..3, drawn at (10, 0).
  ui::DrawOptions options;
  options.Source = geom::RectangleF32{{4.9f, 4.2f}, {2.5f, 1.9f}};
  // Truncation is towards zero, so -0.5 becomes row 0; rounding down would give -1 and lose the
  // first row above the window's edge.
  renderer_->DrawTexturePointOptions(*tex, geom::PointF32{10.9f, -0.5f}, options);
  EXPECT_EQ(NotBlack(), Area(10, 0, 11, 2));
  // Swapped corners must not mirror the picture: (10, 0) has to show texel (2, 1), which is red 80
  // and green 40.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x)
      EXPECT_EQ(Pixel(10 + x, y), (Color{Uint8(40 * (x + 2)), Uint8(40 * (y + 1)), 7, 255}))
          << x << "," << y;
}

TEST_F(RendererTest, DrawTextureStretchesOverTheNormalisedDestination) {
  Image one(1, 1);
  one.Set(0, 0, kRed);
  auto tex = Texture(one);
  ASSERT_TRUE(tex);
  renderer_->Clear(kBlack);
  // Here the corners are truncated before the size is taken, unlike in FillRectangle: y runs from
  // 1 to 5, giving rows 1 to 4, where trunc(5.1 - 1.8) = 3 would stop at row 3.
  renderer_->DrawTexture(*tex, geom::RectangleF32{{6.7f, 5.1f}, {2.2f, 1.8f}});
  EXPECT_EQ(Painted(kRed), Area(2, 1, 5, 4));
}

// A draw at its own size samples every texel as it is; a stretched one is still filtered,
// also when the same texture was drawn at its own size just before.
TEST_F(RendererTest, OnlyStretchedDrawsAreFiltered) {
  Image image(2, 1);
  image.Set(0, 0, kBlack);
  image.Set(1, 0, kWhite);
  auto tex = Texture(image);
  ASSERT_TRUE(tex);
  renderer_->Clear(kRed);
  renderer_->DrawTexturePoint(*tex, geom::PointF32{0, 0});
  renderer_->DrawTexture(*tex, geom::RectangleF32{{0, 2}, {8, 3}});
  renderer_->DrawTexturePoint(*tex, geom::PointF32{0, 4});
  for (int y : {0, 4}) {
    EXPECT_EQ(Pixel(0, y), kBlack) << y;
    EXPECT_EQ(Pixel(1, y), kWhite) << y;
  }
  // Stretched from 2 texels to 8 pixels, column 4 has its centre at 4.5 / 4 = 1.125 texels,
  // between the texel centres 0.5 and 1.5, so linear filtering mixes black and white. Nearest
  // sampling would give pure white.
  const Color between = Pixel(4, 2);
  EXPECT_GT(between.R, 0);
  EXPECT_LT(between.R, 255) << "the stretched texels blend into each other";
}

TEST_F(RendererTest, TintStaysOnTheTexture) {
  Image image(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) image.Set(x, y, kWhite);
  auto tex = Texture(image);
  ASSERT_TRUE(tex);
  renderer_->Clear(kBlack);
  ui::DrawOptions tinted;
  tinted.Tint = Color{0, 255, 0, 10};  // the tint's alpha is not used
  renderer_->DrawTexturePointOptions(*tex, geom::PointF32{0, 0}, tinted);
  // Drawn without options, yet expected green as well: a tint changes the texture's state, and a
  // later plain draw does not undo it.
  renderer_->DrawTexturePoint(*tex, geom::PointF32{4, 0});
  EXPECT_EQ(Painted(Color{0, 255, 0, 255}), Join({Area(0, 0, 1, 1), Area(4, 0, 5, 1)}));
}

TEST_F(RendererTest, HalfTransparentTexturesBlendOverTheTarget) {
  Image image(1, 1);
  image.Set(0, 0, Color{255, 0, 0, 128});
  auto tex = Texture(image);
  ASSERT_TRUE(tex);
  renderer_->Clear(kWhite);
  renderer_->DrawTexturePoint(*tex, geom::PointF32{3, 3});
  // Over white, green and blue become 255 x (1 - 128/255) = 127, with 2 allowed for rounding; red
  // is 255 in both layers and stays there.
  Color got = Pixel(3, 3);
  EXPECT_EQ(got.R, 255);
  EXPECT_NEAR(got.G, 127, 2);
  EXPECT_NEAR(got.B, 127, 2);
}

TEST_F(RendererTest, TexturesOfNoSdlKindAreSkipped) {
  renderer_->Clear(kBlack);
  // The renderer is a texture itself, standing for the window, and DefaultTarget returns the same
  // object; both the point and the stretching draw must ignore it.
  renderer_->DrawTexturePoint(*renderer_, geom::PointF32{0, 0});
  renderer_->DrawTexture(renderer_->DefaultTarget(), geom::RectangleF32{{0, 0}, {10, 10}});
  EXPECT_TRUE(NotBlack().empty());
}

TEST_F(RendererTest, TextDrawsBlendedGlyphsAndTheEmptyTextNothing) {
  auto f = Font();
  ASSERT_TRUE(f);
  renderer_->Clear(kBlack);
  renderer_->Text(*f, geom::PointF32{2, 2}, kWhite, "");
  EXPECT_TRUE(NotBlack().empty());
  // Drawing the empty text is silently nothing, but asking for its texture is an error, so callers
  // of TextTexture must handle that case.
  EXPECT_FALSE(renderer_->TextTexture(*f, kWhite, ""));

  renderer_->Text(*f, geom::PointF32{2, 2}, kWhite, "Hx");
  PixelSet drawn = NotBlack();
  ASSERT_FALSE(drawn.empty());
  float w = f->WidthOf("Hx");
  // Each touched pixel, faint glyph edges included, must lie within the measured box moved to (2,
  // 2).
  for (auto [x, y] : drawn) {
    EXPECT_GE(x, 2);
    EXPECT_LT(x, 2 + w);
    EXPECT_GE(y, 2);
    EXPECT_LT(y, 2 + f->Height());
  }
  f.reset();
}

// A damaged font can claim glyphs thousands of pixels tall: drawing "Final score: 125" with
// it at 12 points would ask for a surface over 16384 pixels wide, at 48 points for gigabytes.
TEST_F(RendererTest, TextTooLargeForATextureIsRefusedBeforeItIsDrawn) {
  renderer_->SetResourceProvider(std::make_unique<ui::OSResources>());
  auto made = renderer_->CreateFontPath(HEXALOO_OVERSIZED_FONT, 12);
  ASSERT_TRUE(made) << made.error().Message;
  ui::Font& f = **made;
  const std::string score = "Final score: 125";
  // Guards the test's premise: with a font of ordinary width the refusal below would not be
  // exercised.
  ASSERT_GT(f.WidthOf(score), 16384) << "the font no longer shows the fault";

  auto texture = renderer_->TextTexture(f, kWhite, score);
  ASSERT_FALSE(texture);
  EXPECT_EQ(texture.error().Message, "text too large: " + std::to_string(int(f.WidthOf(score))) +
                                         " x " + std::to_string(int(f.Measure(score).Dy())) +
                                         " pixels (at most 16384 x 16384)");
  renderer_->Clear(kBlack);
  // Text returns no result, so the refusal shows only in the window staying black.
  renderer_->Text(f, geom::PointF32{0, 0}, kWhite, score);
  EXPECT_TRUE(NotBlack().empty());
  // Closes the font that `f` refers to; `f` must not be used after this.
  made->reset();
}

TEST_F(RendererTest, RightAlignedTextEndsAtThePoint) {
  auto f = Font();
  ASSERT_TRUE(f);
  renderer_->Clear(kBlack);
  renderer_->TextAlign(*f, geom::PointF32{30, 0}, kWhite, "Hx", ui::HorizontalAlignment::Right);
  PixelSet drawn = NotBlack();
  ASSERT_FALSE(drawn.empty());
  for (auto [x, y] : drawn) {
    EXPECT_LT(x, 30);
    EXPECT_GE(x, 30 - f->WidthOf("Hx"));
  }
  renderer_->Clear(kBlack);
  // For the number 7 cast to an alignment, nothing is to be drawn, rather than falling back to
  // another alignment.
  renderer_->TextAlign(*f, geom::PointF32{10, 0}, kWhite, "Hx", ui::HorizontalAlignment(7));
  EXPECT_TRUE(NotBlack().empty());
  f.reset();
}

TEST_F(RendererTest, FontsOfAnotherBackEndAreRefused) {
  // A complete ui::Font without any SDL_ttf font behind it, so the renderer has to recognise it by
  // type before using it as one of its own.
  struct OtherFont : ui::Font {
    float Height() const override { return 10; }
    geom::RectangleF32 Measure(const std::string&) const override { return {}; }
    float WidthOf(const std::string&) const override { return 10; }
  } other;
  auto texture = renderer_->TextTexture(other, kWhite, "x");
  ASSERT_FALSE(texture);
  EXPECT_EQ(texture.error().Message, "font not created with renderer");
}

TEST_F(RendererTest, MeasureGivesTheTextBox) {
  auto f = Font();
  ASSERT_TRUE(f);
  geom::RectangleF32 box = f->Measure("Hx");
  EXPECT_EQ(box.Min.X, 0);
  EXPECT_EQ(box.Min.Y, 0);
  // The box starts at the origin and agrees with WidthOf and Height, so layout code can use
  // either.
  EXPECT_EQ(box.Max.X, f->WidthOf("Hx"));
  EXPECT_EQ(box.Max.Y, f->Height());
  EXPECT_EQ(f->Measure("").Dx(), 0);
  f.reset();
}

TEST_F(RendererTest, KeptSourcesGiveTheirImageAgain) {
  Image image = Gradient(3, 2);
  auto kept = renderer_->CreateTextureFromImage(image, ui::KeepSource::Yes);
  auto plain = renderer_->CreateTextureFromImage(image, ui::KeepSource::No);
  ASSERT_TRUE(kept && plain);
  EXPECT_EQ((*kept)->Width(), 3);
  EXPECT_EQ((*kept)->Height(), 2);
  ASSERT_NE((*kept)->AsImageSource(), nullptr);
  EXPECT_EQ((*kept)->AsImageSource()->CreateImage(), image);
  // Without KeepSource::Yes there is no source to ask, and callers have to check for null.
  EXPECT_EQ((*plain)->AsImageSource(), nullptr);
}

TEST_F(RendererTest, TargetTexturesCollectDrawingUntilTheDisplayIsSelectedAgain) {
  auto target = renderer_->CreateTextureTarget(4.9f, 3.2f);
  ASSERT_TRUE(target) << target.error().Message;
  EXPECT_EQ((*target)->Width(), 4);
  EXPECT_EQ((*target)->Height(), 3);
  EXPECT_EQ(&renderer_->Target(), renderer_.get());

  renderer_->Clear(kBlack);
  renderer_->RenderTo(**target);
  // Fills only the selected 4 x 3 texture. The window keeps its black, which the last check relies
  // on: red may appear only where the texture is drawn, at columns 1 to 4 and rows 1 to 3.
  renderer_->Clear(kRed);
  ui::Texture& current = renderer_->Target();
  EXPECT_NE(&current, renderer_.get());
  EXPECT_EQ(current.Width(), 4);
  renderer_->RenderTo(renderer_->DefaultTarget());
  EXPECT_EQ(&renderer_->Target(), renderer_.get());
  renderer_->DrawTexturePoint(**target, geom::PointF32{1, 1});
  EXPECT_EQ(Painted(kRed), Area(1, 1, 4, 3));
}

// Callers release textures and fonts before the renderer; one kept past it must neither
// leak nor touch what SDL has freed (the sanitizer build checks both).
TEST_F(RendererTest, TexturesAndFontsKeptPastTheRendererAreSafeToDrop) {
  auto image = Texture(Gradient(3, 2));
  auto target = renderer_->CreateTextureTarget(4, 4);
  auto f = Font();
  ASSERT_TRUE(image && target && f);
  auto text = renderer_->TextTexture(*f, kWhite, "Hx");
  ASSERT_TRUE(text) << text.error().Message;
  renderer_.reset();

  // A texture whose SDL renderer is gone reports -1 as its size.
  EXPECT_EQ(image->Width(), -1) << "SDL freed it with its renderer";
  EXPECT_EQ((*text)->Height(), -1);
  EXPECT_GT(f->WidthOf("Hx"), 0) << "SDL_ttf runs on for the font";
  image.reset();
  f.reset();
  // `target` and `text` go with the test.
}

TEST_F(RendererTest, AFontClosedAfterItsRendererLeavesTheNextRendererItsText) {
  auto old = Font();
  ASSERT_TRUE(old);
  renderer_.reset();
  // Called by hand to open a second renderer within the same test, while `old` still holds its
  // share of SDL_ttf.
  SetUp();
  auto f = Font();
  ASSERT_TRUE(f);
  // Closed between opening `f` and drawing with it on purpose: if this shut SDL_ttf down, the new
  // font would fail in the Text call below.
  old.reset();
  renderer_->Clear(kBlack);
  renderer_->Text(*f, geom::PointF32{2, 2}, kWhite, "Hx");
  EXPECT_FALSE(NotBlack().empty());
  f.reset();
}

TEST_F(RendererTest, SizeIsTheOutputSize) {
  EXPECT_EQ(renderer_->Size(), (geom::Point{kWidth, kHeight}));
  EXPECT_EQ(renderer_->Width(), kWidth);
  EXPECT_EQ(renderer_->Height(), kHeight);
}

}  // namespace
}  // namespace ulmix::sdlui
