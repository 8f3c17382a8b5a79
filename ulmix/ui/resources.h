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
// Ownership: a provider that wraps others owns them (unique_ptr) and frees them with itself.
// Destroy() releases what a provider holds beyond memory (a temporary folder); whether a
// wrapper also destroys its sources is stated per provider below.
class Resources {
 public:
  virtual ~Resources() = default;
  virtual Status Destroy() = 0;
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
// they are opened. Holds nothing; Destroy does nothing.
class OSResources final : public PhysicalResources {
 public:
  Status Destroy() override;
  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override;
  // The name itself, once its file status can be read.
  Result<std::string> FetchResource(const std::string& name) override;
};

// A view of the folder Prefix inside Source. Destroy destroys Source.
class PathResources final : public Resources {
 public:
  PathResources(std::unique_ptr<Resources> source, std::string prefix);

  Status Destroy() override;
  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override;

  std::unique_ptr<Resources> Source;
  std::string Prefix;
};

// Turns any provider into a physical one by copying each fetched resource, at most once,
// into a temporary folder of its own. Destroy removes that folder and does NOT destroy
// Source: whoever handed the source over decides whether to destroy it (call
// Source->Destroy() before or after).
class CopyResources final : public PhysicalResources {
 public:
  CopyResources(std::unique_ptr<Resources> source, LockedTempDir copy, bool mustCopyBeforeOpen);

  Status Destroy() override;
  // Without mustCopyBeforeOpen the resource is streamed from Source directly.
  Result<std::unique_ptr<std::istream>> OpenResource(const std::string& name) override;
  // The copy's path; a resource already copied is not copied again.
  Result<std::string> FetchResource(const std::string& name) override;

  std::unique_ptr<Resources> Source;

 private:
  LockedTempDir copy_;
  bool mustCopyBeforeOpen_;
};

std::unique_ptr<Resources> NewPathResources(std::unique_ptr<Resources> source, std::string prefix);

// Opens from first and, when that fails, from fallback (whose error is then reported).
// Destroy destroys both, always, and reports the first error.
std::unique_ptr<Resources> NewFallbackResources(std::unique_ptr<Resources> first,
                                                std::unique_ptr<Resources> fallback);

// The copy folder is a new folder in the system's temporary folder whose name starts with
// prefix, locked while it lives (ulmix::LockedTempDir), so that a later run can tell it
// from a live one should this run be killed; failing to create it is the error.
Result<std::unique_ptr<CopyResources>> NewCopyResources(std::string prefix,
                                                        std::unique_ptr<Resources> source,
                                                        bool mustCopyBeforeOpen);

}  // namespace ulmix::ui
