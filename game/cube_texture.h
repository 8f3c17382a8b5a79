#pragma once

#include <string>
#include <string_view>

#include "game/tile_color.h"
#include "ulmix/error.h"
#include "ulmix/image.h"

namespace ulmix::ui {
class Texture;
class Textures;
}  // namespace ulmix::ui

namespace game {

// A texture of the registry together with the name it is registered under.
struct NamedTexture {
  ulmix::ui::Texture* Texture = nullptr;  // owned by the registry; null when there is none
  std::string Name;

  // The texture's size; 0 when there is no texture.
  int Width() const;
  int Height() const;
};

// The tile textures of one colour: the cube of a normal tile and the hole.
struct CubeTexture {
  NamedTexture Normal;
  NamedTexture Hole;

  // Both textures as the registry's copies scaled by `scale`, under the same names.
  CubeTexture Scaled(ulmix::ui::Textures& textures, float scale) const;
};

// Registers the image under `name`, keeping it so that scaled copies can be made. The
// textures are made from constants, so a failure ends the program with the registry's
// error.
NamedTexture RegisterTexture(ulmix::ui::Textures& textures, const std::string& name,
                             const ulmix::Image& image);

// Paints and registers "cube_<colour's text>" and then "cube_<colour's text>_inversed".
CubeTexture PaintCubeTexture(ulmix::ui::Textures& textures, NamedColor colour);

}  // namespace game
