#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ulmix/files.h"
#include "ulmix/native.h"

namespace ulmix {
namespace {
namespace fs = std::filesystem;

using Content = std::function<Result<std::string>()>;

// How many links in a row a settings link may lead through, as the kernel allows.
constexpr int kMaxLinkHops = 40;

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
  const std::string shownTemporary = shown + "." + std::to_string(native::ProcessId()) + ".tmp";
  Result<native::Handle> out = native::CreateFresh(folder, temporary, shownTemporary);
  if (!out) return ErrorOf(out);
  Result<std::string> data = content();
  if (!data) return ErrorOf(data);
  if (Status written = native::WriteAll(*out, *data, shownTemporary); !written) return written;
  if (Status flushed = native::Flush(*out, shownTemporary); !flushed) return flushed;
  if (Status closed = out->Close(shownTemporary); !closed) return closed;
  return native::Replace(folder, temporary, file, shownTemporary, shown);
}

// Where a link leads: its target, read relative to the link's folder, through further
// links until a name that is not one (which need not exist yet).
Result<std::string> FinalTarget(std::string path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    Result<std::optional<std::string>> target = native::LinkTarget(path);
    if (!target) return ErrorOf(target);
    if (!*target) return path;
    path = TextOf((PathOf(path).parent_path() / PathOf(**target)).lexically_normal());
  }
  return Fail("follow " + path + ": Too many levels of symbolic links");
}

// WriteFileAtomically with the content made only once the place to write it is found.
Status WriteAtomically(const std::string& folder, const std::string& name, const Content& content,
                       bool createFolders) {
  if (Status checked = CheckRelativeName(name); !checked) return checked;
  const std::string base = folder.empty() ? "." : folder;
  std::vector<std::string> parts = PartsOf(name);
  const std::string file = parts.back();
  parts.pop_back();

  Result<native::Folder> current = native::OpenFolder(base);
  if (!current) return ErrorOf(current);
  std::string shown = folder.empty() ? std::string() : folder;
  for (const std::string& part : parts) {
    shown = JoinPath(shown, part);
    Result<native::Folder> next = native::EnterFolder(*current, part, shown, createFolders);
    if (!next) return ErrorOf(next);
    current = std::move(next);
  }
  shown = JoinPath(shown, file);

  const std::string temporary = file + "." + std::to_string(native::ProcessId()) + ".tmp";
  if (Status replaced = Replace(*current, temporary, file, content, shown); !replaced) {
    native::RemoveQuietly(*current, temporary);
    return replaced;
  }
  // The new name in the folder must reach the disk too.
  return native::FlushFolder(*current, base);
}

}  // namespace

std::unexpected<Error> native::LinkRefused(const std::string& shown) {
  return Fail("write " + shown + ": a link; the game does not write through links");
}

Status WriteFileAtomically(const std::string& folder, const std::string& name,
                           std::string_view data, bool createFolders) {
  return WriteAtomically(
      folder, name, [data]() -> Result<std::string> { return std::string(data); }, createFolders);
}

Status EncodeFile(const std::string& path, const std::function<Status(std::ostream&)>& write) {
  auto content = [&write]() -> Result<std::string> {
    std::ostringstream out;
    if (Status written = write(out); !written) return ErrorOf(written);
    return std::move(out).str();
  };
  const fs::path place = PathOf(path);
  if (place.is_absolute()) {
    return WriteAtomically(TextOf(place.parent_path()), TextOf(place.filename()), content, false);
  }
  return WriteAtomically(".", path, content, false);
}

Status WriteFileKeepingLink(const std::string& path, std::string_view data) {
  Result<std::string> target = FinalTarget(path);
  if (!target) return ErrorOf(target);
  const fs::path place = PathOf(*target);
  return WriteFileAtomically(TextOf(place.parent_path()), TextOf(place.filename()), data);
}

}  // namespace ulmix
