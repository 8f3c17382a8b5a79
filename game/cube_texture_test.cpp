/*
 * Runs the painting and registering of tile textures on a real registry over a recording renderer.
 * That lets the tests compare the registered images with freshly generated ones, and see which
 * textures the registry destroys or reuses.
 */
#include "game/cube_texture.h"

#include <gtest/gtest.h>

#include "game/tile_art.h"
#include "ulmix/ui/testing/recording_renderer.h"
#include "ulmix/ui/textures.h"

namespace game {
namespace {

using ulmix::ui::testing::RecordingTexture;

class CubeTextureTest : public testing::Test {
 protected:
  CubeTextureTest() : textures_(renderer_) {}

  // The reference cast throws if the texture is not a recording one. The pointer must not be null,
  // and the texture must have been made from an image.
  const ulmix::Image& ImageOf(const NamedTexture& named) {
    return *dynamic_cast<RecordingTexture&>(*named.Texture).Made().Image;
  }

  // Declared before textures_, which is constructed from it and, by reverse order of destruction,
  // goes away first.
  ulmix::ui::testing::RecordingRenderer renderer_;
  ulmix::ui::Textures textures_;
};

TEST_F(CubeTextureTest, RegistersTheCubeAndTheHoleByColour) {
  CubeTexture cube = PaintCubeTexture(textures_, "#FF9849");
  EXPECT_EQ(cube.Normal.Name, "cube_#FF9849");
  EXPECT_EQ(cube.Hole.Name, "cube_#FF9849_inversed");
  EXPECT_EQ(textures_.Texture("cube_#FF9849"), cube.Normal.Texture);
  EXPECT_EQ(textures_.Texture("cube_#FF9849_inversed"), cube.Hole.Texture);
  EXPECT_EQ(cube.Normal.Width(), 128);
  EXPECT_EQ(cube.Hole.Height(), 128);
  EXPECT_EQ(ImageOf(cube.Normal), GenerateCube(ulmix::ColorConstant("#FF9849")));
  EXPECT_EQ(ImageOf(cube.Hole), GenerateHole(ulmix::ColorConstant("#FF9849")));
  // Kept with their images, so that the registry can scale them.
  EXPECT_NE(cube.Normal.Texture->AsImageSource(), nullptr);
}

TEST_F(CubeTextureTest, MakingThemAgainReplacesTheEarlierTextures) {
  CubeTexture first = PaintCubeTexture(textures_, "#FF9849");
  // The ids are copied now because the second painting destroys these textures, after which the
  // pointers in `first` must not be followed.
  std::uint64_t firstIds[] = {first.Normal.Texture->Id(), first.Hole.Texture->Id()};
  CubeTexture second = PaintCubeTexture(textures_, "#FF9849");
  EXPECT_EQ(textures_.Texture("cube_#FF9849"), second.Normal.Texture);
  // The order matters as well: the cube is registered, and so replaced, before the hole.
  EXPECT_EQ(renderer_.Destroyed().DestroyedTextures,
            (std::vector<std::uint64_t>{firstIds[0], firstIds[1]}));
}

TEST_F(CubeTextureTest, ScaledCopiesKeepTheNames) {
  CubeTexture cube = PaintCubeTexture(textures_, "#FF9849");
  CubeTexture half = cube.Scaled(textures_, 0.5f);
  EXPECT_EQ(half.Normal.Name, cube.Normal.Name);
  EXPECT_EQ(half.Hole.Name, cube.Hole.Name);
  ASSERT_NE(half.Normal.Texture, nullptr);
  EXPECT_NE(half.Normal.Texture, cube.Normal.Texture);
  // Half of the 128 pixels of the unscaled texture.
  EXPECT_EQ(half.Normal.Width(), 64);
  EXPECT_EQ(half.Hole.Height(), 64);
  // The registry caches the copies: the next frame gets the same ones.
  EXPECT_EQ(cube.Scaled(textures_, 0.5f).Normal.Texture, half.Normal.Texture);
}

TEST_F(CubeTextureTest, WithoutARegisteredTextureThereIsNothingToDraw) {
  NamedTexture none{nullptr, "cube_#000000"};
  EXPECT_EQ(none.Width(), 0);
  EXPECT_EQ(none.Height(), 0);
  // The name was not registered in this test, so the lookup gives null, and Scaled passes that on
  // instead of ending the program.
  CubeTexture scaled = CubeTexture{none, none}.Scaled(textures_, 0.5f);
  EXPECT_EQ(scaled.Normal.Texture, nullptr);
}

TEST_F(CubeTextureTest, AFailingRegistryEndsTheProgram) {
  renderer_.FailTextures("out of video memory");
  // The statement runs in a child process, which must exit with code 1 and have the renderer's
  // message in its error output.
  EXPECT_EXIT(PaintCubeTexture(textures_, "#FF9849"), testing::ExitedWithCode(1),
              "out of video memory");
}

}  // namespace
}  // namespace game
