#include "ulmix/ui/textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ulmix/ui/image_source.h"
#include "ulmix/ui/testing/recording_renderer.h"
#include "ulmix/ui/testing/recording_texture.h"

namespace ulmix::ui {
namespace {

using testing::RecordingRenderer;
using testing::RecordingTexture;

Image Filled(int width, int height, Color color) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.Set(x, y, color);
  }
  return image;
}

const Color kRed{255, 0, 0, 255};
const Color kBlue{0, 0, 255, 255};

// The image a texture of the recording renderer was made of.
const Image& MadeOf(const Texture& texture) {
  return *dynamic_cast<const RecordingTexture&>(texture).Made().Image;
}

class TexturesTest : public ::testing::Test {
 protected:
  Texture& Add(const std::string& name, int width, int height,
               KeepSource keepSource = KeepSource::Yes, Color color = kRed) {
    auto texture = textures_.CreateTextureFromImage(name, Filled(width, height, color), keepSource);
    EXPECT_TRUE(texture) << texture.error().Message;
    return **texture;
  }

  RecordingRenderer renderer_;
  Textures textures_{renderer_};
};

struct ScaleCase {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold only
  // characters GoogleTest accepts there.
  const char* Name;
  int Width, Height;
  float Scale;
  std::optional<geom::Point> Want;  // none: no copy
};

class ScaledSize : public TexturesTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaledSize, FollowsTheWidthAndTheAspectRatio) {
  const ScaleCase& c = GetParam();
  Add("art", c.Width, c.Height);
  Texture* copy = textures_.ScaledByName("art", c.Scale);
  if (!c.Want) {
    EXPECT_EQ(copy, nullptr);
    return;
  }
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ((geom::Point{copy->Width(), copy->Height()}), *c.Want);
  // Resampled from the texture's own image: a uniform area stays exactly its colour.
  EXPECT_EQ(MadeOf(*copy), Filled(static_cast<int>(c.Want->X), static_cast<int>(c.Want->Y), kRed));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ScaledSize,
    ::testing::Values(
        // h = 50 / (100 / 50) + 0.7 = 25.7, truncated.
        ScaleCase{"Half", 100, 50, 0.5f, geom::Point{50, 25}},
        // The 0.7 lifts 3.5 to 4.2: the height rounds up from a half.
        ScaleCase{"HeightRoundsUpFromAHalf", 10, 7, 0.5f, geom::Point{5, 4}},
        ScaleCase{"HeightBelowAHalfRoundsDown", 10, 3, 0.5f, geom::Point{5, 2}},
        ScaleCase{"StripTwoFifths", 2560, 128, 0.4f, geom::Point{1024, 51}},
        ScaleCase{"Tile", 128, 128, 0.49f, geom::Point{62, 62}},
        ScaleCase{"Enlarge", 10, 10, 2.5f, geom::Point{25, 25}},
        ScaleCase{"WidthTruncatedToOne", 3, 3, 0.34f, geom::Point{1, 1}},
        ScaleCase{"WidthZero", 3, 3, 0.2f, std::nullopt},
        // A side of kMaxImageSide (16384) is the largest copy made, either way round;
        // 16384 / 1024 and 16385 / 1024 are exact in a float.
        ScaleCase{"WidthAtTheLimit", 1024, 2, 16.0f, geom::Point{16384, 32}},
        ScaleCase{"WidthOnePast", 1024, 2, 16385.0f / 1024, std::nullopt},
        // 16384.7 and 16385.7 before truncation.
        ScaleCase{"HeightAtTheLimit", 16, 16384, 1.01f, geom::Point{16, 16384}},
        ScaleCase{"HeightOnePast", 16, 16385, 1.01f, std::nullopt},
        ScaleCase{"Zero", 100, 50, 0.0f, std::nullopt},
        ScaleCase{"Negative", 100, 50, -0.5f, std::nullopt},
        ScaleCase{"NotANumber", 100, 50, std::numeric_limits<float>::quiet_NaN(), std::nullopt},
        ScaleCase{"Infinite", 100, 50, std::numeric_limits<float>::infinity(), std::nullopt}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

TEST_F(TexturesTest, OneIsTheTextureItselfAndCachesNothing) {
  Texture& art = Add("art", 100, 50);
  const std::uint64_t artId = art.Id();
  EXPECT_EQ(textures_.ScaledByName("art", 1.0f), &art);
  textures_.Clear();
  EXPECT_EQ(renderer_.Destroyed().DestroyedTextures, std::vector<std::uint64_t>{artId});
}

TEST_F(TexturesTest, SameTextureAndScaleGiveTheSameCopyMadeOnce) {
  Texture& art = Add("art", 100, 50);
  Texture* half = textures_.Scaled(art, 0.5f);
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(textures_.Scaled(art, 0.5f), half);
  EXPECT_EQ(textures_.ScaledByName("art", 0.5f), half);

  Texture* third = textures_.Scaled(art, 0.33f);
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third, half);
  // Scales are told apart exactly, not by rounding the size: 0.5 and 0.501 give the same
  // 50 x 25 size but are two entries.
  Texture* almostHalf = textures_.Scaled(art, 0.501f);
  ASSERT_NE(almostHalf, nullptr);
  EXPECT_NE(almostHalf, half);

  textures_.Clear();
  EXPECT_EQ(renderer_.Destroyed().DestroyedTextures.size(), 4u);  // art and three copies
}

TEST_F(TexturesTest, TextureWithoutItsSourceIsNeverScaled) {
  Texture& art = Add("art", 100, 50, KeepSource::No);
  for (float scale : {0.5f, 2.0f, 0.25f}) EXPECT_EQ(textures_.Scaled(art, scale), nullptr);
  EXPECT_EQ(textures_.Scaled(art, 1.0f), &art);
}

TEST_F(TexturesTest, UnregisteredNameGivesNothing) {
  EXPECT_EQ(textures_.Texture("nothing"), nullptr);
  EXPECT_EQ(textures_.ScaledByName("nothing", 0.5f), nullptr);
  EXPECT_EQ(textures_.ScaledByName("nothing", 1.0f), nullptr);
}

// A texture of one colour that lives in the first free one of two fixed slots, so that
// a texture made after another was destroyed gets its address, every time and in every
// build (an allocator may hand a freed address out again, but ASan's never does).
struct TextureSlot {
  alignas(std::max_align_t) unsigned char Storage[128];
  bool Used = false;
};

class SlotTexture final : public Texture, public ImageSource {
 public:
  explicit SlotTexture(Color color) : color_(color) {}

  static void* operator new(std::size_t size) {
    for (TextureSlot& slot : slots) {
      if (!slot.Used) {
        EXPECT_LE(size, sizeof slot.Storage);
        slot.Used = true;
        return slot.Storage;
      }
    }
    ADD_FAILURE() << "both slots in use";
    return ::operator new(size);
  }
  static void operator delete(void* texture) {
    for (TextureSlot& slot : slots) {
      if (texture == slot.Storage) slot.Used = false;
    }
  }

  int Height() const override { return 50; }
  int Width() const override { return 100; }
  ImageSource* AsImageSource() override { return this; }
  Result<Image> CreateImage() override { return Filled(Width(), Height(), color_); }

 private:
  // Static because operator new and delete are. Two slots suffice: a replacement is built while
  // the texture it replaces is still alive, and then that one's slot becomes free.
  static inline TextureSlot slots[2];

  Color color_;
};

// A replaced texture's copies go with it, and a later texture at the replaced one's
// address must get copies of its own colour.
TEST_F(TexturesTest, ReplacedTextureIsNeverServedTheOldCopies) {
  auto red = std::make_unique<SlotTexture>(kRed);
  const Texture* firstAddress = red.get();
  textures_.AddTexture("art", std::move(red));
  Texture* redCopy = textures_.ScaledByName("art", 0.5f);
  ASSERT_NE(redCopy, nullptr);
  const std::uint64_t redCopyId = redCopy->Id();

  textures_.AddTexture("art", std::make_unique<SlotTexture>(Color{0, 255, 0, 255}));
  textures_.AddTexture("art", std::make_unique<SlotTexture>(kBlue));
  ASSERT_EQ(textures_.Texture("art"), firstAddress) << "the third texture reuses the first's slot";
  Texture* copy = textures_.ScaledByName("art", 0.5f);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(MadeOf(*copy), Filled(50, 25, kBlue));

  const auto& destroyed = renderer_.Destroyed().DestroyedTextures;
  EXPECT_NE(std::find(destroyed.begin(), destroyed.end(), redCopyId), destroyed.end())
      << "the red copy went with the red texture";
}

// A new game makes its tile textures anew under the same names: however many games, the
// registry holds one texture and its copies per name.
TEST_F(TexturesTest, ReplacingATextureAgainAndAgainKeepsOnlyTheLatestAndItsCopies) {
  for (int game = 0; game < 100; ++game) {
    Add("cube", 100, 50);
    ASSERT_NE(textures_.ScaledByName("cube", 0.5f), nullptr);
    ASSERT_NE(textures_.ScaledByName("cube", 0.25f), nullptr);
  }
  const std::size_t made = 3 * 100;
  EXPECT_EQ(renderer_.Destroyed().DestroyedTextures.size(), made - 3);
}

// A window resized again and again: each size asks for another scale, and only the
// copies of the scales asked for last are kept, the one drawn now among them.
TEST_F(TexturesTest, OnlyTheCopiesOfTheScalesAskedForLastAreKept) {
  Texture& art = Add("art", 100, 50);
  const std::size_t kept = ScaledTextures::kKept;
  std::vector<std::uint64_t> made;
  for (int size = 0; size < 50; ++size) {
    Texture* copy = textures_.Scaled(art, 0.1f + 0.01f * static_cast<float>(size));
    ASSERT_NE(copy, nullptr);
    made.push_back(copy->Id());
    // One scale drawn at every size stays however many others come and go.
    ASSERT_NE(textures_.Scaled(art, 0.5f), nullptr);
  }
  const auto& destroyed = renderer_.Destroyed().DestroyedTextures;
  EXPECT_EQ(destroyed.size(), made.size() - (kept - 1));
  EXPECT_EQ(std::vector<std::uint64_t>(destroyed.begin(), destroyed.end()),
            std::vector<std::uint64_t>(made.begin(), made.end() - (kept - 1)))
      << "the oldest go first";
  const Texture* half = textures_.Scaled(art, 0.5f);
  EXPECT_EQ(std::find(destroyed.begin(), destroyed.end(), half->Id()), destroyed.end());
  // The latest copy is still the same one, not made again.
  EXPECT_EQ(textures_.Scaled(art, 0.1f + 0.01f * 49)->Id(), made.back());
}

TEST_F(TexturesTest, FailingRegistrationKeepsTheTextureThere) {
  Texture& first = Add("art", 100, 50);
  renderer_.FailTextures("out of texture memory");
  auto second = textures_.CreateTextureFromImage("art", Filled(4, 4, kBlue), KeepSource::Yes);
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error().Message, "out of texture memory");
  EXPECT_EQ(textures_.Texture("art"), &first);
  EXPECT_TRUE(renderer_.Destroyed().DestroyedTextures.empty());
}

TEST_F(TexturesTest, CreateTexturePathRegistersTheResourceOrPassesItsErrorOn) {
  renderer_.AddImage("images/star.png", Filled(40, 20, kRed));
  auto star = textures_.CreateTexturePath("star", "images/star.png", KeepSource::Yes);
  ASSERT_TRUE(star) << star.error().Message;
  EXPECT_EQ(textures_.Texture("star"), *star);
  EXPECT_EQ(dynamic_cast<RecordingTexture&>(**star).Made().Path, "images/star.png");
  ASSERT_NE(textures_.ScaledByName("star", 0.5f), nullptr);

  renderer_.FailTextures("cannot decode");
  auto broken = textures_.CreateTexturePath("star", "images/star.png", KeepSource::Yes);
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error().Message, "cannot decode");
  EXPECT_EQ(textures_.Texture("star"), *star);
}

// A copy that cannot be made is not cached: once the cause is gone, the next frame gets it.
TEST_F(TexturesTest, FailedCopyIsRetriedLater) {
  Texture& art = Add("art", 100, 50);
  renderer_.FailTextures("out of texture memory");
  EXPECT_EQ(textures_.Scaled(art, 0.5f), nullptr);
  renderer_.FailTextures(std::nullopt);
  EXPECT_NE(textures_.Scaled(art, 0.5f), nullptr);
}

TEST_F(TexturesTest, TextureWhoseImageCannotBeMadeAgainIsNotScaled) {
  struct Vanished final : ImageSource {
    Result<Image> CreateImage() override { return Fail("the file is gone"); }
  };
  textures_.AddTexture("art",
                       std::make_unique<RecordingTexture>(100, 50, RecordingTexture::Origin{},
                                                          std::make_shared<Vanished>()));
  EXPECT_EQ(textures_.ScaledByName("art", 0.5f), nullptr);
}

TEST_F(TexturesTest, ClearReleasesEverythingAndForgetsIt) {
  Add("a", 10, 10);
  Add("b", 20, 20);
  ASSERT_NE(textures_.ScaledByName("a", 0.5f), nullptr);
  ASSERT_NE(textures_.ScaledByName("b", 2.0f), nullptr);
  textures_.Clear();
  EXPECT_EQ(renderer_.Destroyed().DestroyedTextures.size(), 4u);
  EXPECT_EQ(textures_.Texture("a"), nullptr);
  EXPECT_EQ(textures_.ScaledByName("b", 2.0f), nullptr);
}

}  // namespace
}  // namespace ulmix::ui
