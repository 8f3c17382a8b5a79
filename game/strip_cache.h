#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/animated_texture.h"
#include "ulmix/image.h"

namespace ulmix::ui {
class Context;
class Resources;
class Textures;
}  // namespace ulmix::ui

namespace game {

using StripRenderer = std::function<ulmix::Image()>;

// Obtains the strip at `path` and registers it under `name`: the copy the resources hold
// when it decodes, otherwise a fresh rendering, which is then also written to `path`
// below the working directory. A texture that cannot be registered ends the program.
AnimatedTexture ObtainStrip(ulmix::ui::Context& context, const std::string& name,
                            const std::string& path, const StripRenderer& render);
AnimatedTexture ObtainStrip(ulmix::ui::Resources& resources, ulmix::ui::Textures& textures,
                            const std::string& name, const std::string& path,
                            const StripRenderer& render);

// The PNG image the resources hold at `path`; nothing when it cannot be opened or decoded.
std::optional<ulmix::Image> LoadTextureImage(ulmix::ui::Resources& resources,
                                             const std::string& path);

// Writes the image as PNG to `path` (relative to the working directory), replacing the
// file whole or not at all (EncodeFile): no link on the way is followed, and a link at
// `path` itself is replaced by the plain file. A strip that cannot be written is simply
// not cached: nothing is reported, and no folder is created.
void SaveTextureImage(const std::string& path, const ulmix::Image& image);

}  // namespace game
