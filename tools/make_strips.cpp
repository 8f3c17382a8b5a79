// Renders the five animation strips and writes them as PNG files below a resources folder,
// at the paths the game looks them up under (images/star.png ...).
//
//   make_strips [resources folder]   (default: cmd/zolp2021/resources)

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "ulmix/png_encode.h"
#include "zolp2021/animation_strips.h"

namespace {

bool writeStrip(const std::filesystem::path& file, const ulmix::Image& strip) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    std::fprintf(stderr, "cannot create %s\n", file.c_str());
    return false;
  }
  if (auto written = ulmix::EncodePNG(strip, out); !written) {
    std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), written.error().message.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = argc > 1 ? argv[1] : "cmd/zolp2021/resources";
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  auto strips = zolp2021::RenderStrips(threads);
  auto animations = zolp2021::StripAnimations();
  bool ok = true;
  for (std::size_t i = 0; i < strips.size(); ++i) {
    std::filesystem::path file = root / std::string(animations[i].Path);
    if (writeStrip(file, strips[i])) {
      std::printf("%s\n", file.c_str());
    } else {
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
