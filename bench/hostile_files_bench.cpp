// What hostile files cost: each input is one a player could put beside the game, small on
// disk but asking for much, and each benchmark reports the process's peak resident memory
// after it ("peak_MB"), which must stay far below a gigabyte. Run one at a time for a
// clean peak: --benchmark_filter=<name>.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zlib.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "game/texture_list.h"
#include "ulmix/image_decode.h"
#include "ulmix/json_file.h"
#include "ulmix/png_encode.h"

namespace {

// Linux gives ru_maxrss in kilobytes, hence the single division. It is a high-water mark of the
// whole process and never falls, so benchmarks run earlier in the same process count too.
double PeakMegabytes() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Most significant byte first, as PNG stores its integers: 16384 is 0x4000 and gives the bytes 00
// 00 40 00. The braces build the string from four characters, so zero bytes are kept.
std::string BigEndian(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

std::string Chunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  // The CRC covers the type and the data but not the length, while the length below counts the
  // data alone: IEND has length 0 and still carries a CRC.
  const auto crc = static_cast<std::uint32_t>(
      ::crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
  return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(crc);
}

// A valid PNG of side x side transparent pixels: about 1 MB for 16384, a gigabyte decoded.
std::string ZeroPng(std::uint32_t side) {
  z_stream z{};
  deflateInit(&z, 9);
  // A scanline is one filter byte (0, no filter) and four bytes a pixel: 65537 bytes for a side of
  // 16384.
  const std::string row(1 + side * 4, '\0');
  std::string compressed;
  char out[1 << 16];
  // One pass more than there are rows: the extra one has no input and only finishes the stream.
  for (std::uint32_t y = 0; y <= side; ++y) {
    const bool last = y == side;
    // deflate moves next_in forward, so each pass points it at the same row again.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
    z.avail_in = last ? 0 : static_cast<uInt>(row.size());
    // A full output buffer may mean that more is waiting, so deflate is called until it leaves
    // room.
    do {
      z.next_out = reinterpret_cast<Bytef*>(out);
      z.avail_out = sizeof out;
      deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      compressed.append(out, sizeof out - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  // Bit depth 8, colour type 6 (RGBA), then compression, filter and interlace methods 0. The
  // explicit length keeps the zero bytes, which would otherwise end the literal.
  const std::string header = BigEndian(side) + BigEndian(side) + std::string("\x08\x06\0\0\0", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", compressed) +
         Chunk("IEND", "");
}

void BM_PNGOfAGigabyteIsRefused(benchmark::State& state) {
  const std::string file = ZeroPng(16384);
  for (auto _ : state) {
    std::istringstream in(file);
    auto image = ulmix::ImageDecoder(in);
    if (image) state.SkipWithError("a 16384 x 16384 image decoded");
  }
  state.counters["file_KB"] = static_cast<double>(file.size()) / 1024.0;
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_PNGOfAGigabyteIsRefused)->Unit(benchmark::kMillisecond);

void BM_LargestAllowedPNGDecodes(benchmark::State& state) {
  // Decoded, this is 2048 x 2048 x 4 bytes, or 16 MB of pixels.
  const std::string file = ZeroPng(2048);
  for (auto _ : state) {
    std::istringstream in(file);
    auto image = ulmix::ImageDecoder(in);
    if (!image) state.SkipWithError(image.error().Message.c_str());
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_LargestAllowedPNGDecodes)->Unit(benchmark::kMillisecond);

void BM_JSONNestedAHundredThousandDeepIsRefused(benchmark::State& state) {
  // The brackets and braces balance, so the depth is what there is to refuse, not broken syntax.
  const std::string text = R"({"Window":{"Location":{"X":)" + std::string(100000, '[') +
                           std::string(100000, ']') + "}}}";
  for (auto _ : state) {
    if (ulmix::ParseJSON(text)) state.SkipWithError("the nesting was accepted");
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_JSONNestedAHundredThousandDeepIsRefused)->Unit(benchmark::kMillisecond);

void BM_TextureListOfThousandsIsRefused(benchmark::State& state) {
  std::string text;
  // Every name is different, so no line repeats an earlier entry; the whole text is about 2.9 MB.
  for (int i = 0; i < 100000; ++i) text += "dwarf" + std::to_string(i) + ": images/dwarf.png\n";
  for (auto _ : state) {
    std::istringstream in(text);
    game::ResourceLoader loader;
    if (loader.Parse(in)) state.SkipWithError("the list was accepted");
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_TextureListOfThousandsIsRefused)->Unit(benchmark::kMillisecond);

}  // namespace
