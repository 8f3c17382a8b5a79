#include <charconv>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ulmix/files.h"
#include "ulmix/native.h"

namespace ulmix {
namespace {
namespace fs = std::filesystem;

using Content = std::function<Result<std::string>()>;

// How many links in a row a settings link may lead through, as the kernel allows.
constexpr int kMaxLinkHops = 40;

constexpr std::string_view kTemporarySuffix = ".tmp";

std::string TemporaryName(const std::string& name, std::uint64_t process) {
  return name + "." + std::to_string(process) + std::string(kTemporarySuffix);
}

// The process id in a temporary name of `name` ("<name>.<process id>.tmp"); none for any
// other name.
std::optional<std::uint64_t> WriterOf(std::string_view entry, const std::string& name) {
  if (!entry.starts_with(name + ".") || !entry.ends_with(kTemporarySuffix)) return std::nullopt;
  entry.remove_prefix(name.size() + 1);
  entry.remove_suffix(kTemporarySuffix.size());
  std::uint64_t process = 0;
  const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), process);
  if (error != std::errc() || end != entry.data() + entry.size() || process == 0) {
    return std::nullopt;
  }
  return process;
}

std::vector<std::string> PartsOf(const std::string& name) {
  std::vector<std::string> parts;
  for (const fs::path& part : PathOf(name).lexically_normal()) {
    if (!part.empty() && part != ".") parts.push_back(TextOf(part));
  }
  return parts;
}

// Fills a new temporary file beside `file` with what `content` gives and puts it in place
// of `file`; the caller removes the temporary file when this fails.
Status Replace(const native::Folder& folder, const std::string& temporary, const std::string& file,
               const Content& content, const std::string& shown) {
  const std::string shownTemporary = TemporaryName(shown, native::ProcessId());
  ULMIX_TRY_ASSIGN(native::Handle out, native::CreateFresh(folder, temporary, shownTemporary));
  // A player who made the file private (0600) or read-only (0444) keeps it so.
  ULMIX_TRY(native::CopyPermissions(folder, file, out, shownTemporary));
  ULMIX_TRY_ASSIGN(std::string data, content());
  ULMIX_TRY(native::WriteAll(out, data, shownTemporary));
  ULMIX_TRY(native::Flush(out, shownTemporary));
  ULMIX_TRY(out.Close(shownTemporary));
  return native::Replace(folder, temporary, file, shownTemporary, shown);
}

// Where a link leads: its target, read relative to the link's folder, through further
// links until a name that is not one (which need not exist yet).
Result<std::string> FinalTarget(std::string path) {
  for (int hops = 0;; ++hops) {
    ULMIX_TRY_ASSIGN(std::optional<std::string> target, native::LinkTarget(path));
    if (!target) return path;
    if (hops == kMaxLinkHops) return Fail("follow " + path + ": Too many levels of symbolic links");
    path = TextOf((PathOf(path).parent_path() / PathOf(*target)).lexically_normal());
  }
}

// WriteFileAtomically with the content made only once the place to write it is found.
Status WriteAtomically(const std::string& folder, const std::string& name, const Content& content,
                       MissingFolders missing) {
  ULMIX_TRY(CheckRelativeName(name));
  const std::string base = folder.empty() ? "." : folder;
  std::vector<std::string> parts = PartsOf(name);
  const std::string file = parts.back();
  parts.pop_back();

  ULMIX_TRY_ASSIGN(native::Folder current, native::OpenFolder(base));
  std::string shown = folder.empty() ? std::string() : folder;
  for (const std::string& part : parts) {
    shown = JoinPath(shown, part);
    ULMIX_TRY_ASSIGN(native::Folder next, native::EnterFolder(current, part, shown, missing));
    current = std::move(next);
  }
  shown = JoinPath(shown, file);

  const std::string temporary = TemporaryName(file, native::ProcessId());
  if (Status replaced = Replace(current, temporary, file, content, shown); !replaced) {
    native::RemoveQuietly(current, temporary);
    return replaced;
  }
  // The new name in the folder must reach the disk too.
  return native::FlushFolder(current, base);
}

}  // namespace

std::unexpected<Error> native::LinkRefused(const std::string& shown) {
  return Fail("write " + shown + ": a link; the game does not write through links");
}

Status WriteFileAtomically(const std::string& folder, const std::string& name,
                           std::string_view data, MissingFolders missing) {
  return WriteAtomically(
      folder, name, [data]() -> Result<std::string> { return std::string(data); }, missing);
}

Status EncodeFile(const std::string& path, const std::function<Status(std::ostream&)>& write) {
  auto content = [&write]() -> Result<std::string> {
    std::ostringstream out;
    ULMIX_TRY(write(out));
    return std::move(out).str();
  };
  const fs::path place = PathOf(path);
  if (place.is_absolute()) {
    return WriteAtomically(TextOf(place.parent_path()), TextOf(place.filename()), content,
                           MissingFolders::Refused);
  }
  return WriteAtomically(".", path, content, MissingFolders::Refused);
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
  std::error_code ec;
  for (fs::directory_iterator it(PathOf(folder.empty() ? "." : folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::optional<std::uint64_t> writer = WriterOf(TextOf(it->path().filename()), name);
    if (!writer || *writer == native::ProcessId() || !native::ProcessGone(*writer)) continue;
    std::error_code ignored;
    fs::remove(it->path(), ignored);
  }
}

Status WriteFileKeepingLink(const std::string& path, std::string_view data) {
  ULMIX_TRY_ASSIGN(std::string target, FinalTarget(path));
  const fs::path place = PathOf(target);
  return WriteFileAtomically(TextOf(place.parent_path()), TextOf(place.filename()), data);
}

}  // namespace ulmix
