#pragma once

#include <istream>
#include <memory>
#include <string>

#include "ulmix/error.h"
#include "ulmix/files.h"
#include "ulmix/temp_dirs.h"

namespace ulmix::ui {

// Everything the UI loads by name (images, fonts, text files) is read through a provider.
// Names are relative paths; closing a stream is destroying it. The providers that look in
// folders refuse a name that is absolute or climbs out with ".." (CheckRelativeName), so
// nothing outside their folder is opened.
//
// Ownership, one rule for every provider: a provider that wraps others owns them through
// std::unique_ptr, and its destructor releases them with itself; one that only refers to
// another (a reference, never a unique_ptr) releases nothing of it. What fails to be
// released is logged by the destructor that releases it.
class Resources {
 public:
  virtual ~Resources() = default;
  virtual Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) = 0;
};

// A provider that can also hand out the path of a real file with a resource's content
// (the SDL back end opens fonts by path).
class PhysicalResources : public Resources {
 public:
  virtual Result<std::string> FetchResource(const std::string& name) = 0;
};

// The file system of the process: names are paths relative to the working directory or
// absolute. Only regular files are opened, read whole (at most kMaxResourceBytes) when
// they are opened. Holds nothing.
class OSResources final : public PhysicalResources {
 public:
  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override;
  // The name itself, once its file status can be read.
  Result<std::string> FetchResource(const std::string& name) override;
};

// A view of the folder Prefix inside Source, which it owns.
class PathResources final : public Resources {
 public:
  PathResources(std::unique_ptr<Resources> source, std::string prefix);

  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override;

  std::unique_ptr<Resources> Source;
  std::string Prefix;
};

// Opens from first and, when that fails, from fallback (whose error is then reported).
// Owns both and releases first the first, then the fallback.
class FallbackResources final : public Resources {
 public:
  FallbackResources(std::unique_ptr<Resources> first, std::unique_ptr<Resources> fallback);

  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override;

 private:
  // Declared in the reverse order of their release.
  std::unique_ptr<Resources> fallback_;
  std::unique_ptr<Resources> resources_;
};

// Turns any provider into a physical one by copying each fetched resource, at most once,
// into a temporary folder of its own. It owns Source and the folder, and releases first
// the folder (with everything in it), then Source.
class CopyResources final : public PhysicalResources {
 public:
  // What OpenResource opens: a stream from Source directly, or the copy (made first).
  enum class Opens { FromSource, FromCopy };

  // The copy folder is a new folder in the system's temporary folder whose name starts
  // with prefix, locked while it lives (ulmix::LockedTempDir), so that a later run can tell
  // it from a live one should this run be killed; failing to create it is the error.
  static Result<std::unique_ptr<CopyResources>> Create(const std::string& prefix,
                                                       std::unique_ptr<Resources> source,
                                                       Opens opens);
  CopyResources(std::unique_ptr<Resources> source, LockedTempDir copy, Opens opens);

  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override;
  // The copy's path; a resource already copied is not copied again.
  Result<std::string> FetchResource(const std::string& name) override;

  std::unique_ptr<Resources> Source;

 private:
  // Declared after Source, so that it is released first.
  LockedTempDir copy_;
  Opens opens_;
};

}  // namespace ulmix::ui
