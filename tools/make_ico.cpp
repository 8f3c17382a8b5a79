// Build-time generator of a Windows icon: packs PNG images of square sizes up to 256
// pixels into one .ico file, each kept as PNG (which Windows reads since Vista).
//
//   make_ico OUTPUT.ico IMAGE.png...

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Png {
  std::vector<unsigned char> Bytes;
  std::uint32_t Width = 0, Height = 0;
};

std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

// A PNG file's bytes and its size, from the header chunk that every PNG starts with.
bool ReadPng(const std::string& path, Png& png) {
  std::ifstream in(path, std::ios::binary);
  png.Bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (in.bad() || png.Bytes.size() < 24 ||
      !std::equal(std::begin(kSignature), std::end(kSignature), png.Bytes.begin())) {
    return false;
  }
  png.Width = BigEndian(png.Bytes, 16);
  png.Height = BigEndian(png.Bytes, 20);
  return png.Width == png.Height && png.Width >= 1 && png.Width <= 256;
}

void Put16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>((value >> 8) & 0xff);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_ico OUTPUT.ico IMAGE.png...\n");
    return 2;
  }
  std::vector<Png> images(static_cast<std::size_t>(argc - 2));
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (!ReadPng(argv[i + 2], images[i])) {
      std::fprintf(stderr, "make_ico: %s is no square PNG of at most 256 pixels\n", argv[i + 2]);
      return 1;
    }
  }
  // The header (reserved, type 1 for icons, count), one 16-byte entry per image, then the
  // images; a width or height of 256 is written as 0.
  std::string ico;
  Put16(ico, 0);
  Put16(ico, 1);
  Put16(ico, static_cast<unsigned>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (const Png& png : images) {
    ico += static_cast<char>(png.Width & 0xff);
    ico += static_cast<char>(png.Height & 0xff);
    ico += '\0';     // no palette
    ico += '\0';     // reserved
    Put16(ico, 1);   // colour planes
    Put16(ico, 32);  // bits per pixel
    Put32(ico, static_cast<std::uint32_t>(png.Bytes.size()));
    Put32(ico, offset);
    offset += static_cast<std::uint32_t>(png.Bytes.size());
  }
  for (const Png& png : images) ico.append(png.Bytes.begin(), png.Bytes.end());

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << ico;
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_ico: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
