/*
 * Paints a colour's two tile images, registers them by name and later fetches scaled copies by the
 * same names. The registry owns the textures; the structs here carry just a pointer and a name.
 */
#include "game/cube_texture.h"

#include "game/tile_art.h"
#include "ulmix/log.h"
#include "ulmix/ui/texture.h"
#include "ulmix/ui/textures.h"

namespace game {

int NamedTexture::Width() const {
  return Texture ? Texture->Width() : 0;
}

int NamedTexture::Height() const {
  return Texture ? Texture->Height() : 0;
}

// Goes by name and not by pointer, so scaling a scaled result by 0.5 again asks for the same copy,
// not a quarter.
CubeTexture CubeTexture::Scaled(ulmix::ui::Textures& textures, float scale) const {
  return CubeTexture{
      NamedTexture{textures.ScaledByName(Normal.Name, scale), Normal.Name},
      NamedTexture{textures.ScaledByName(Hole.Name, scale), Hole.Name},
  };
}

NamedTexture RegisterTexture(ulmix::ui::Textures& textures, const std::string& name,
                             const ulmix::Image& image) {
  auto texture = textures.CreateTextureFromImage(name, image, ulmix::ui::KeepSource::Yes);
  // Fatal does not return, so the dereference below needs a texture to be there.
  if (!texture) ulmix::Fatal(texture.error().Message);
  return NamedTexture{*texture, name};
}

CubeTexture PaintCubeTexture(ulmix::ui::Textures& textures, NamedColor colour) {
  std::string name = "cube_" + std::string(colour.Text);
  CubeTexture cube;
  cube.Normal = RegisterTexture(textures, name, GenerateCube(colour.Value));
  cube.Hole = RegisterTexture(textures, name + "_inversed", GenerateHole(colour.Value));
  return cube;
}

}  // namespace game
