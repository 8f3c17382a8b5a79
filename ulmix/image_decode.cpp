/*
 * Turns the bytes of a picture file into an RGBA Image. The leading bytes pick one of three
 * readers, each a short-lived wrapper that owns the state of its C library and releases it in its
 * destructor, also after an early error return. The readers share one order of work: read the
 * header, pass the declared size through CheckImageSize, and only then allocate the pixels and
 * decode into them. A stream is first read into memory whole, up to a byte limit.
 */
#include "ulmix/image_decode.h"

#include <gif_lib.h>
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ulmix/files.h"

namespace ulmix {
namespace {

bool StartsWith(std::span<const std::uint8_t> data, std::string_view signature) {
  return data.size() >= signature.size() &&
         std::memcmp(data.data(), signature.data(), signature.size()) == 0;
}

// PNG through libpng's simplified API, which converts every colour type to 8-bit RGBA.
class PngReader {
 public:
  // libpng refuses a png_image whose version is not set. The other fields start zeroed, so
  // png_image_free has nothing to release when no read began.
  PngReader() { image_.version = PNG_IMAGE_VERSION; }
  ~PngReader() { png_image_free(&image_); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  Result<Image> Decode(std::span<const std::uint8_t> data) {
    if (!png_image_begin_read_from_memory(&image_, data.data(), data.size())) return Failure();
    ULMIX_TRY(CheckImageSize("image", image_.width, image_.height));
    image_.format = PNG_FORMAT_RGBA;
    Image decoded(static_cast<int>(image_.width), static_cast<int>(image_.height));
    // The format must be set by now, as it fixes the layout libpng writes. The null background is
    // allowed because the output keeps its alpha, and the null colour map because RGBA is not a
    // mapped format.
    if (!png_image_finish_read(&image_, nullptr, decoded.Pix.data(), decoded.Stride(), nullptr)) {
      return Failure();
    }
    return decoded;
  }

 private:
  std::unexpected<Error> Failure() const { return Fail(std::string("png: ") + image_.message); }

  png_image image_{};
};

// JPEG through libturbojpeg. A warning (say, a truncated scan) still yields the decoded
// picture, as image viewers show it; only fatal errors refuse the file.
class JpegReader {
 public:
  JpegReader() : handle_(tjInitDecompress()) {}
  ~JpegReader() {
    if (handle_ != nullptr) tjDestroy(handle_);
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  Result<Image> Decode(std::span<const std::uint8_t> data) {
    if (handle_ == nullptr) return Fail(std::string("jpeg: ") + tjGetErrorStr2(nullptr));
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle_, data.data(), data.size(), &width, &height, &subsampling,
                            &colorspace) != 0) {
      return Failure();
    }
    // A stream of tables only (no frame) reads as a header of size 0 x 0.
    if (width == 0 && height == 0) return Fail("jpeg: the file holds no image");
    ULMIX_TRY(CheckImageSize("image", width, height));
    Image decoded(width, height);
    // Pitch 0 means tightly packed rows, as Image stores them. TJFLAG_LIMITSCANS bounds the time a
    // progressive file with very many scans can take.
    if (tjDecompress2(handle_, data.data(), data.size(), decoded.Pix.data(), width, 0, height,
                      TJPF_RGBA, TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(handle_) != TJERR_WARNING) {
      return Failure();
    }
    return decoded;
  }

 private:
  std::unexpected<Error> Failure() const {
    return Fail(std::string("jpeg: ") + tjGetErrorStr2(handle_));
  }

  tjhandle handle_;
};

// GIF through giflib, record by record, so that only the first frame is ever decoded. The
// frame is painted onto a transparent canvas of the logical screen's size.
class GifReader {
 public:
  explicit GifReader(std::span<const std::uint8_t> data) : data_(data) {}
  ~GifReader() {
    if (gif_ != nullptr) DGifCloseFile(gif_, nullptr);
  }
  GifReader(const GifReader&) = delete;
  GifReader& operator=(const GifReader&) = delete;

  Result<Image> Decode() {
    int error = 0;
    // Opening already reads the file header through Read, which finds this object in UserData, so
    // the object must stay where it is until the file is closed.
    gif_ = DGifOpen(this, &GifReader::Read, &error);
    if (gif_ == nullptr) return Failure(error);
    ULMIX_TRY(CheckImageSize("image", gif_->SWidth, gif_->SHeight));
    for (;;) {
      GifRecordType type = UNDEFINED_RECORD_TYPE;
      if (DGifGetRecordType(gif_, &type) == GIF_ERROR) return Failure(gif_->Error);
      switch (type) {
        case EXTENSION_RECORD_TYPE:
          ULMIX_TRY(ReadExtension());
          break;
        case IMAGE_DESC_RECORD_TYPE:
          return ReadFirstFrame();
        case TERMINATE_RECORD_TYPE:
          return Fail("gif: the file holds no image");
        default:
          break;
      }
    }
  }

 private:
  static int Read(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto* self = static_cast<GifReader*>(gif->UserData);
    // Near the end this hands over fewer bytes than wanted: with 14 bytes, position 13 and 3
    // wanted it gives 1, and giflib takes a short count as a read error. The position never passes
    // the size, so the subtraction cannot wrap.
    std::size_t count = std::min<std::size_t>(wanted, self->data_.size() - self->position_);
    std::memcpy(buffer, self->data_.data() + self->position_, count);
    self->position_ += count;
    return static_cast<int>(count);
  }

  static std::unexpected<Error> Failure(int error) {
    const char* text = GifErrorString(error);
    return Fail(std::string("gif: ") + (text != nullptr ? text : "unknown error"));
  }

  // Remembers the transparent colour of the graphics control block before the frame.
  Status ReadExtension() {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif_, &code, &block) == GIF_ERROR) return Failure(gif_->Error);
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
      GraphicsControlBlock control{};
      // block[0] is the length of the data that starts at block + 1. A block giflib cannot convert
      // leaves the transparent colour as it was, and a later valid one replaces it.
      if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) {
        transparent_ = control.TransparentColor;
      }
    }
    // The remaining sub-blocks must be consumed up to the null block, or the next record type
    // would be read from the middle of this extension.
    while (block != nullptr) {
      if (DGifGetExtensionNext(gif_, &block) == GIF_ERROR) return Failure(gif_->Error);
    }
    return {};
  }

  Result<Image> ReadFirstFrame() {
    if (DGifGetImageDesc(gif_) == GIF_ERROR) return Failure(gif_->Error);
    const GifImageDesc& frame = gif_->Image;
    // The frame has a size of its own, which may exceed the screen's and which sets the length of
    // the line buffer and the row list.
    ULMIX_TRY(CheckImageSize("image", frame.Width, frame.Height));
    const ColorMapObject* colors = frame.ColorMap != nullptr ? frame.ColorMap : gif_->SColorMap;
    if (colors == nullptr) return Fail("gif: the first frame has no colour table");

    Image canvas(gif_->SWidth, gif_->SHeight);
    std::vector<GifByteType> line(frame.Width);
    for (int row : RowOrder(frame.Height, frame.Interlace)) {
      // Every row is decoded, even one that falls outside the canvas, because the rows follow each
      // other in one compressed stream.
      if (DGifGetLine(gif_, line.data(), frame.Width) == GIF_ERROR) return Failure(gif_->Error);
      PaintLine(canvas, *colors, line, frame.Left, frame.Top + row);
    }
    return canvas;
  }

  // The order in which the rows of a frame arrive: top to bottom, or in the four passes of
  // an interlaced GIF.
  static std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(height);
    if (!interlaced) {
      for (int y = 0; y < height; ++y) rows.push_back(y);
      return rows;
    }
    constexpr std::array<int, 4> kStart = {0, 4, 2, 1};
    constexpr std::array<int, 4> kStep = {8, 8, 4, 2};
    // For height 5 the passes give 0, then 4, then 2, then 1 and 3. A pass that starts at or past
    // the height adds nothing.
    for (std::size_t pass = 0; pass < kStart.size(); ++pass) {
      for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
    }
    return rows;
  }

  // Frames may reach past the logical screen; what lies outside is dropped. Indices the
  // colour table does not hold stay transparent.
  void PaintLine(Image& canvas, const ColorMapObject& colors, std::span<const GifByteType> line,
                 int left, int y) const {
    if (y < 0 || y >= canvas.Height) return;
    for (std::size_t i = 0; i < line.size(); ++i) {
      // With left 4 on a screen 8 wide, a line of 8 paints x 4 to 7 and drops the last four.
      int x = left + static_cast<int>(i);
      int index = line[i];
      if (x < 0 || x >= canvas.Width || index == transparent_ || index >= colors.ColorCount) {
        continue;
      }
      const GifColorType& c = colors.Colors[index];
      canvas.Set(x, y, Color{c.Red, c.Green, c.Blue, 255});
    }
  }

  // Borrowed: the bytes must outlive the reader.
  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
  GifFileType* gif_ = nullptr;
  // Starts as a value no colour index equals, so nothing is skipped as transparent until a control
  // block names a colour.
  int transparent_ = NO_TRANSPARENT_COLOR;
};

}  // namespace

Status CheckImageSize(std::string_view what, long width, long height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width <= 0 || height <= 0) return Fail(std::string(what) + " has no pixels: " + size);
  if (width > kMaxImageSide || height > kMaxImageSide) {
    return Fail(std::string(what) + " too large: " + size + " pixels (at most " +
                std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide) + ")");
  }
  // Both sides are at most 16384 here, so the product is at most 268435456 and fits even a 32-bit
  // long.
  if (width * height > kMaxImagePixels) {
    return Fail(std::string(what) + " too large: " + size + " pixels (at most " +
                std::to_string(kMaxImagePixels) + " pixels)");
  }
  return {};
}

Result<Image> DecodeImage(std::span<const std::uint8_t> data) {
  if (StartsWith(data, "\x89PNG\r\n\x1a\n")) return PngReader().Decode(data);
  if (StartsWith(data, "\xff\xd8\xff")) return JpegReader().Decode(data);
  if (StartsWith(data, "GIF87a") || StartsWith(data, "GIF89a")) return GifReader(data).Decode();
  return Fail("unknown image format: not a PNG, JPEG or GIF file");
}

Result<Image> ImageDecoder(std::istream& in) {
  ULMIX_TRY_ASSIGN(std::string bytes, ReadStream(in, kMaxResourceBytes, "image"));
  return DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace ulmix
