/*
 * Reads a file or a stream whole into a string, chunk by chunk, and gives an error instead of cut
 * content once a byte limit is passed.
 */
#include <string>
#include <vector>

#include "ulmix/files.h"
#include "ulmix/native.h"

namespace ulmix {
namespace {

std::unexpected<Error> TooLarge(const std::string& what, std::size_t maxBytes) {
  return Fail(what + ": larger than " + std::to_string(maxBytes) + " bytes");
}

}  // namespace

Result<std::string> ReadFile(const std::string& path, std::size_t maxBytes) {
  ULMIX_TRY_ASSIGN(native::ReadableFile file, native::OpenToRead(path));
  // Refuses early, before reading anything; the check in the loop is the one that enforces the
  // limit.
  if (file.Size > maxBytes) return TooLarge(path, maxBytes);

  std::string content;
  std::vector<char> chunk(kChunkBytes);
  // The size is only a hint: a file may grow while it is read, and files such as those
  // under /proc report none.
  for (;;) {
    ULMIX_TRY_ASSIGN(std::size_t got, native::Read(file.File, chunk, path));
    if (got == 0) return content;
    // Checked before appending, so content never outgrows the limit; exactly maxBytes still
    // passes.
    if (content.size() + got > maxBytes) return TooLarge(path, maxBytes);
    content.append(chunk.data(), got);
  }
}

Result<std::string> ReadStream(std::istream& in, std::size_t maxBytes, const std::string& what) {
  std::string content;
  std::vector<char> chunk(kChunkBytes);
  // A last, partly filled chunk makes read fail, yet gcount still reports its bytes.
  while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
    const auto got = static_cast<std::size_t>(in.gcount());
    if (content.size() + got > maxBytes) return TooLarge(what, maxBytes);
    content.append(chunk.data(), got);
  }
  // Reaching the end also stops the loop, so only bad() means failure.
  if (in.bad()) return Fail("read " + what + ": the stream failed");
  return content;
}

}  // namespace ulmix
