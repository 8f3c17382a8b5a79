#include "game/cube_texture.h"

#include "ulmix/log.h"
#include "ulmix/ui/texture.h"
#include "ulmix/ui/textures.h"
#include "game/tile_art.h"

namespace game {

int namedTexture::Width() const {
  return Texture ? Texture->Width() : 0;
}

int namedTexture::Height() const {
  return Texture ? Texture->Height() : 0;
}

ulmix::Status namedTexture::Destroy() {
  return Texture ? Texture->Destroy() : ulmix::Status{};
}

cubeTexture cubeTexture::Scaled(ulmix::ui::Textures& textures, float scale) const {
  return cubeTexture{
      namedTexture{textures.ScaledByName(Normal.Name, scale), Normal.Name},
      namedTexture{textures.ScaledByName(Inversed.Name, scale), Inversed.Name},
  };
}

namedTexture newNamedTexture(ulmix::ui::Textures& textures, const std::string& name,
                             const ulmix::Image& image) {
  auto texture = textures.CreateTextureFromImage(name, image, true);
  if (!texture) ulmix::Fatal(texture.error().message);
  return namedTexture{*texture, name};
}

cubeTexture newCubeTexture(ulmix::ui::Textures& textures, std::string_view colour) {
  std::string name = "cube_" + std::string(colour);
  cubeTexture cube;
  cube.Normal = newNamedTexture(textures, name, GenerateCube(colour));
  cube.Inversed = newNamedTexture(textures, name + "_inversed", GenerateHole(colour));
  return cube;
}

}  // namespace game
