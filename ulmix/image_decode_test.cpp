/*
 * Tests the decoder on files built in memory with EncodePNG, libjpeg-turbo's compressor and
 * giflib's encoder. Good files must come back with the pixels they were made from, exactly for PNG
 * and GIF and within a tolerance for JPEG. For the size limits, helpers overwrite the width and
 * height in the header of a small valid file. DecodeImageRefuses is one parameterised test fed by
 * two lists, oversized headers and garbage, and compares the error messages.
 */
#include "ulmix/image_decode.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ulmix/files.h"
#include "ulmix/png_encode.h"

namespace ulmix {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A literal with a zero byte inside would end there as a string_view, so such bytes are passed as
// a std::string with an explicit length.
Bytes BytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

Image Checkerboard(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Squares of 8 x 8: (0, 0) and (8, 8) are dark, (8, 0) and (0, 8) light. The light ones are
      // half transparent, so a lost or premultiplied alpha shows up in a comparison.
      bool dark = (x / 8 + y / 8) % 2 == 0;
      image.Set(x, y, dark ? Color{20, 40, 200, 255} : Color{240, 220, 30, 128});
    }
  }
  return image;
}

Bytes PngFile(const Image& image) {
  auto bytes = EncodePNG(image);
  EXPECT_TRUE(bytes) << bytes.error().Message;
  return bytes.value_or(Bytes());
}

Bytes JpegFile(const Image& image) {
  tjhandle compressor = tjInitCompress();
  unsigned char* data = nullptr;
  unsigned long size = 0;
  // Full chroma resolution and quality 100 keep the loss small enough to compare pixels. The null
  // data pointer lets the library allocate the buffer, which tjFree releases after the copy.
  int status = tjCompress2(compressor, image.Pix.data(), image.Width, 0, image.Height, TJPF_RGBA,
                           &data, &size, TJSAMP_444, 100, 0);
  EXPECT_EQ(status, 0) << tjGetErrorStr2(compressor);
  Bytes bytes(data, data + size);
  tjFree(data);
  tjDestroy(compressor);
  return bytes;
}

// Where the first frame's colours come from: the screen's table, a table of the frame's
// own over a screen table of other colours, or the frame's own table alone.
enum class GifColors { Screen, OwnOverTheScreens, OwnOnly };

// A GIF of an 8 x 8 screen whose palette index at (x, y) is (x + y) % 4; index 3 is the
// transparent one. A second frame of index 0 follows, which the decoder must not show.
struct GifFrame {
  int Left = 0, Top = 0, Width = 8, Height = 8;
  // An interlaced frame must keep Height 8, the only height PutGifFrame has a row order for.
  bool Interlaced = false;
  GifColors Colors = GifColors::Screen;
};

constexpr int kGifSide = 8;
// The fourth entry equals an unpainted canvas pixel, so one lookup gives the expected colour for
// the transparent index too.
const Color kGifPalette[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}};
// The screen's table under a frame with its own: colours the frame never shows.
const Color kGifOtherPalette[] = {
    {200, 200, 0, 255}, {0, 200, 200, 255}, {200, 0, 200, 255}, {9, 9, 9, 255}};

// A colour table for giflib, which the caller frees with GifFreeMapObject.
ColorMapObject* GifColorTable(const Color (&palette)[4]) {
  GifColorType colors[4];
  for (int i = 0; i < 4; ++i) colors[i] = {palette[i].R, palette[i].G, palette[i].B};
  // giflib colours have no alpha, and their number must be a power of two. The entries are copied,
  // so the local array may go.
  return GifMakeMapObject(4, colors);
}

int AppendGifBytes(GifFileType* gif, const GifByteType* data, int size) {
  auto* out = static_cast<Bytes*>(gif->UserData);
  out->insert(out->end(), data, data + size);
  return size;
}

// Writes one frame, its control block first because that applies to the image after it. A fill of
// 0 or more gives every pixel that index. A negative fill gives the diagonal pattern, counted in
// screen coordinates so that the colour expected at a screen pixel does not depend on where the
// frame lies: at Left 2, Top 3 the first index is (2 + 3) % 4 = 1.
void PutGifFrame(GifFileType* gif, const GifFrame& frame, int fill, const ColorMapObject* colors) {
  GraphicsControlBlock control{};
  control.TransparentColor = 3;
  control.DisposalMode = DISPOSAL_UNSPECIFIED;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension);
  EGifPutImageDesc(gif, frame.Left, frame.Top, frame.Width, frame.Height, frame.Interlaced, colors);
  std::vector<int> rows;
  if (frame.Interlaced) {
    rows = {0, 4, 2, 6, 1, 3, 5, 7};  // the four passes for a frame 8 rows high
  } else {
    for (int y = 0; y < frame.Height; ++y) rows.push_back(y);
  }
  std::vector<GifPixelType> line(frame.Width);
  for (int y : rows) {
    for (int x = 0; x < frame.Width; ++x) {
      line[x] = static_cast<GifPixelType>(fill >= 0 ? fill : (frame.Left + x + frame.Top + y) % 4);
    }
    EGifPutLine(gif, line.data(), frame.Width);
  }
}

// Writes the screen, the frame under test and a second frame that covers the whole screen with
// index 0, so a decoder that went on past the first frame would paint over it.
Bytes GifFile(const GifFrame& first) {
  Bytes bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, AppendGifBytes, &error);
  // Graphics control blocks belong to GIF89a. The version goes out with the screen descriptor, so
  // it is set before that.
  EGifSetGifVersion(gif, true);
  ColorMapObject* palette = GifColorTable(kGifPalette);
  ColorMapObject* other = GifColorTable(kGifOtherPalette);
  const bool own = first.Colors != GifColors::Screen;
  const ColorMapObject* screen = palette;
  if (first.Colors == GifColors::OwnOverTheScreens) screen = other;
  if (first.Colors == GifColors::OwnOnly) screen = nullptr;
  EGifPutScreenDesc(gif, kGifSide, kGifSide, 8, 0, screen);
  PutGifFrame(gif, first, -1, own ? palette : nullptr);
  PutGifFrame(gif, GifFrame{}, 0, own ? other : nullptr);
  EGifCloseFile(gif, &error);
  GifFreeMapObject(other);
  GifFreeMapObject(palette);
  return bytes;
}

TEST(DecodeImage, PNGKeepsEveryPixelAndItsAlpha) {
  const Image original = Checkerboard(24, 17);
  auto decoded = DecodeImage(PngFile(original));
  ASSERT_TRUE(decoded) << decoded.error().Message;
  EXPECT_EQ(*decoded, original);
}

TEST(DecodeImage, JPEGComesOutOpaqueAndCloseToTheOriginal) {
  // The 8 x 8 squares coincide with JPEG's blocks, so each block holds a single colour and loses
  // little.
  Image original = Checkerboard(32, 16);
  // JPEG stores no alpha; making the original opaque lets the loop below check for 255 as well.
  for (std::size_t i = 3; i < original.Pix.size(); i += 4) original.Pix[i] = 255;
  auto decoded = DecodeImage(JpegFile(original));
  ASSERT_TRUE(decoded) << decoded.error().Message;
  ASSERT_EQ(decoded->Width, 32);
  ASSERT_EQ(decoded->Height, 16);
  for (std::size_t i = 0; i < original.Pix.size(); ++i) {
    ASSERT_NEAR(decoded->Pix[i], original.Pix[i], 8) << "byte " << i;
  }
}

struct GifCase {
  const char* Name;
  GifFrame Frame;
};

class DecodeGIF : public testing::TestWithParam<GifCase> {};

// Walks the screen, not the frame, so that pixels outside the frame are checked to be transparent.
// A frame of 8 x 8 at (4, 5) leaves x 4 to 7 and y 5 to 7 to see, 12 pixels.
TEST_P(DecodeGIF, ShowsTheFirstFrameOnATransparentScreen) {
  const GifFrame& frame = GetParam().Frame;
  auto decoded = DecodeImage(GifFile(frame));
  ASSERT_TRUE(decoded) << decoded.error().Message;
  ASSERT_EQ(decoded->Width, kGifSide);
  ASSERT_EQ(decoded->Height, kGifSide);
  for (int y = 0; y < kGifSide; ++y) {
    for (int x = 0; x < kGifSide; ++x) {
      bool inFrame = x >= frame.Left && x < frame.Left + frame.Width && y >= frame.Top &&
                     y < frame.Top + frame.Height;
      Color expected = inFrame ? kGifPalette[(x + y) % 4] : Color{0, 0, 0, 0};
      ASSERT_EQ(decoded->ColorAt(x, y), expected) << "at " << x << ", " << y;
    }
  }
}

// The last two cases tell which colour table was used: the first of them would show other colours
// if the screen's table won, the second has no screen table to fall back on.
INSTANTIATE_TEST_SUITE_P(
    Frames, DecodeGIF,
    testing::Values(GifCase{"FullScreen", {}}, GifCase{"Interlaced", {0, 0, 8, 8, true}},
                    GifCase{"OffsetPart", {2, 3, 4, 5, false}},
                    GifCase{"PastTheFarCorner", {4, 5, 8, 8, false}},
                    GifCase{"OwnColourTable", {0, 0, 8, 8, false, GifColors::OwnOverTheScreens}},
                    GifCase{"OwnColourTableOnly", {2, 3, 4, 5, false, GifColors::OwnOnly}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

TEST(ImageDecoder, ReadsTheWholeStream) {
  const Image original = Checkerboard(300, 200);  // larger than one read chunk
  Bytes png = PngFile(original);
  std::istringstream stream(std::string(png.begin(), png.end()));
  auto decoded = ImageDecoder(stream);
  ASSERT_TRUE(decoded) << decoded.error().Message;
  EXPECT_EQ(*decoded, original);
}

// A stream is read up to kMaxResourceBytes (32 MiB), whatever follows the picture: a PNG
// padded to exactly that many bytes decodes, one byte more is refused before decoding.
TEST(ImageDecoder, ReadsAStreamOfTheMostBytesAllowedAndNoMore) {
  const Image original = Checkerboard(30, 20);
  Bytes png = PngFile(original);
  std::string most(png.begin(), png.end());
  most.resize(kMaxResourceBytes, '\0');
  std::istringstream atTheLimit(most);
  auto decoded = ImageDecoder(atTheLimit);
  ASSERT_TRUE(decoded) << decoded.error().Message;
  EXPECT_EQ(*decoded, original);

  std::istringstream pastTheLimit(most + '\0');
  auto refused = ImageDecoder(pastTheLimit);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().Message.find("image: larger than"), std::string::npos)
      << refused.error().Message;
}

// Header surgery: the files below declare a huge size but carry a few pixels only, so
// decoding them would fail differently (or allocate gigabytes) if the size were not checked
// first.
void PutBigEndian32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  // Shifts of 24, 16, 8 and 0: 20000 becomes 00 00 4e 20.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

Bytes PngDeclaring(std::uint32_t width, std::uint32_t height) {
  Bytes png = PngFile(Checkerboard(2, 2));
  // Signature (8), IHDR length (4) and type (4), then width, height and the rest of IHDR.
  PutBigEndian32(png, 16, width);
  PutBigEndian32(png, 20, height);
  // The checksum covers the type and the 13 data bytes, 17 from offset 12, and sits right after
  // them at 29. It is computed once both sizes are written; a stale one would have libpng object
  // to the checksum, not the size.
  PutBigEndian32(png, 29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));
  return png;
}

Bytes JpegDeclaring(std::uint16_t width, std::uint16_t height) {
  Bytes jpeg = JpegFile(Checkerboard(8, 8));
  const Bytes frameMarker = {0xff, 0xc0};
  auto sof = std::search(jpeg.begin(), jpeg.end(), frameMarker.begin(), frameMarker.end());
  EXPECT_NE(sof, jpeg.end());
  // Marker (2), length (2), precision (1), then height and width, big-endian.
  std::size_t at = (sof - jpeg.begin()) + 5;
  jpeg[at] = height >> 8;
  jpeg[at + 1] = height & 0xff;
  jpeg[at + 2] = width >> 8;
  jpeg[at + 3] = width & 0xff;
  return jpeg;
}

Bytes GifDeclaringScreen(std::uint16_t width, std::uint16_t height) {
  Bytes gif = GifFile(GifFrame{});
  // The screen size follows the 6-byte signature, low byte first. The frames keep 8 x 8, so the
  // screen alone is too large.
  gif[6] = width & 0xff;
  gif[7] = width >> 8;
  gif[8] = height & 0xff;
  gif[9] = height >> 8;
  return gif;
}

// Leaves the screen at 8 x 8, so the check in Decode passes and the one in ReadFirstFrame has to
// refuse.
Bytes GifDeclaringFrame(std::uint16_t width, std::uint16_t height) {
  Bytes gif = GifFile(GifFrame{});
  // Header (6), screen (7), four colours (12), graphics control block (8), then the frame:
  // separator, left, top, width, height, little-endian.
  std::size_t at = 6 + 7 + 12 + 8;
  EXPECT_EQ(gif[at], 0x2c);
  gif[at + 5] = width & 0xff;
  gif[at + 6] = width >> 8;
  gif[at + 7] = height & 0xff;
  gif[at + 8] = height >> 8;
  return gif;
}

struct BadFile {
  const char* Name;
  Bytes File;
  std::string Message;  // the whole message, or its start when it ends in '*'

  // googletest prints parameters through this, so a failure shows the case's name, not its bytes.
  friend void PrintTo(const BadFile& file, std::ostream* out) { *out << file.Name; }
};

class DecodeImageRefuses : public testing::TestWithParam<BadFile> {};

TEST_P(DecodeImageRefuses, WithAClearError) {
  auto decoded = DecodeImage(GetParam().File);
  ASSERT_FALSE(decoded);
  const std::string& want = GetParam().Message;
  if (want.ends_with('*')) {
    EXPECT_TRUE(decoded.error().Message.starts_with(want.substr(0, want.size() - 1)))
        << decoded.error().Message;
    // Text must follow the prefix: a bare "png: " would not pass.
    EXPECT_GT(decoded.error().Message.size(), want.size());
  } else {
    EXPECT_EQ(decoded.error().Message, want);
  }
}

const std::string kTooLarge20000 = "image too large: 20000 x 20000 pixels (at most 16384 x 16384)";

// 100000 x 1 is few pixels and fails on its side alone; 2048 x 2049 has allowed sides and fails on
// its pixels alone.
INSTANTIATE_TEST_SUITE_P(
    OversizedHeaders, DecodeImageRefuses,
    testing::Values(BadFile{"PNG", PngDeclaring(20000, 20000), kTooLarge20000},
                    BadFile{"PNGOneRowTooHigh", PngDeclaring(16384, 16385),
                            "image too large: 16384 x 16385 pixels (at most 16384 x 16384)"},
                    BadFile{"PNGWideAndFlat", PngDeclaring(100000, 1),
                            "image too large: 100000 x 1 pixels (at most 16384 x 16384)"},
                    BadFile{"PNGOnePixelRowPastTheMost", PngDeclaring(2048, 2049),
                            "image too large: 2048 x 2049 pixels (at most 4194304 pixels)"},
                    BadFile{"JPEG", JpegDeclaring(20000, 20000), kTooLarge20000},
                    BadFile{"GIFScreen", GifDeclaringScreen(20000, 20000), kTooLarge20000},
                    BadFile{"GIFFrame", GifDeclaringFrame(20000, 20000), kTooLarge20000}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

// The limits themselves are allowed and one past each is not: the side alone, and the
// pixels however the image is shaped.
TEST(CheckImageSize, AllowsTheLimitsAndRefusesOnePast) {
  struct Case {
    long Width, Height;
    const char* Error;  // nullptr: allowed
  };
  for (const Case& c : {
           // 2048 x 2048 and 16384 x 256 both make exactly 4194304 pixels. With -5 x 20 the
           // product is negative and below the limit, so only the test for positive sides can
           // refuse it.
           Case{2048, 2048, nullptr},
           Case{2048, 2049, "image too large: 2048 x 2049 pixels (at most 4194304 pixels)"},
           Case{2049, 2048, "image too large: 2049 x 2048 pixels (at most 4194304 pixels)"},
           Case{16384, 256, nullptr},
           Case{16384, 257, "image too large: 16384 x 257 pixels (at most 4194304 pixels)"},
           Case{1, 16384, nullptr},
           Case{16385, 1, "image too large: 16385 x 1 pixels (at most 16384 x 16384)"},
           Case{1, 1, nullptr},
           Case{0, 1, "image has no pixels: 0 x 1"},
           Case{1, 0, "image has no pixels: 1 x 0"},
           Case{-5, 20, "image has no pixels: -5 x 20"},
       }) {
    SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
    const Status checked = CheckImageSize("image", c.Width, c.Height);
    if (c.Error == nullptr) {
      EXPECT_TRUE(checked) << checked.error().Message;
    } else {
      ASSERT_FALSE(checked);
      EXPECT_EQ(checked.error().Message, c.Error);
    }
  }
}

// The decoder goes by the same limits: an image of as many pixels as allowed decodes.
TEST(DecodeImage, AnImageOfTheMostPixelsAllowedDecodes) {
  Image full(2048, 2048);
  // Not zero, so an image that was allocated but never filled would compare unequal.
  for (std::uint8_t& channel : full.Pix) channel = 0x5a;
  auto decoded = DecodeImage(PngFile(full));
  ASSERT_TRUE(decoded) << decoded.error().Message;
  EXPECT_EQ(*decoded, full);
}

Bytes Truncated(Bytes file) {
  file.resize(file.size() / 2);
  return file;
}

// A zero width is turned down by libpng itself, hence the prefix "png: " and not CheckImageSize's
// wording. The GIF without frames is a 6-byte signature, a 7-byte screen descriptor of 1 x 1 and
// the terminator, 14 bytes in all.
INSTANTIATE_TEST_SUITE_P(
    Garbage, DecodeImageRefuses,
    testing::Values(
        BadFile{"Empty", {}, "unknown image format: not a PNG, JPEG or GIF file"},
        BadFile{"Text", BytesOf("just some text, no picture"),
                "unknown image format: not a PNG, JPEG or GIF file"},
        BadFile{"PNGSignatureOnly", BytesOf(std::string("\x89PNG\r\n\x1a\n", 8)), "png: *"},
        BadFile{"PNGCut", Truncated(PngFile(Checkerboard(64, 64))), "png: *"},
        BadFile{"PNGZeroWidth", PngDeclaring(0, 4), "png: *"},
        BadFile{"JPEGMarkersOnly", BytesOf("\xff\xd8\xff\xe0 nothing else"), "jpeg: *"},
        BadFile{"JPEGTablesOnly", BytesOf("\xff\xd8\xff\xd9"), "jpeg: the file holds no image"},
        BadFile{"GIFHeaderOnly", BytesOf("GIF89a"), "gif: *"},
        BadFile{"GIFWithoutFrames", BytesOf(std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14)),
                "gif: the file holds no image"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

}  // namespace
}  // namespace ulmix
