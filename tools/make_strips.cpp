// Renders the five animation strips and writes them as PNG files below a resources folder,
// at the paths the game looks them up under (images/star.png ...).
//
//   make_strips [resources folder]   (default: app/resources)

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "game/animation_strips.h"
#include "ulmix/files.h"
#include "ulmix/png_encode.h"

namespace {

// Written as the game's strip cache writes them, so a regenerated strip equals a cached one.
bool WriteStrip(const std::filesystem::path& file, const ulmix::Image& strip) {
  std::filesystem::create_directories(file.parent_path());
  auto written = ulmix::EncodeFile(
      file.string(), [&strip](std::ostream& out) { return ulmix::EncodePNG(strip, out); });
  if (!written) {
    std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), written.error().Message.c_str());
  }
  return written.has_value();
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = argc > 1 ? argv[1] : "app/resources";
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  auto strips = game::RenderStrips(threads);
  auto animations = game::StripAnimations();
  bool ok = true;
  for (std::size_t i = 0; i < strips.size(); ++i) {
    std::filesystem::path file = root / std::string(animations[i].Path);
    if (WriteStrip(file, strips[i])) {
      std::printf("%s\n", file.c_str());
    } else {
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
