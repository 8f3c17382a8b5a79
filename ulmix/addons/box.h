#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ulmix/error.h"

namespace ulmix::addons {

// A file carried inside the program: its slash-separated path in the box and its bytes.
struct BoxFile {
  std::string_view Path;
  std::span<const std::uint8_t> Data;
};

// One entry of a walk over a box: a folder ("" is the root) or a file.
struct BoxEntry {
  std::string Path;
  bool IsFolder = false;
};

// A read-only tree of files compiled into the program, found by its name.
class Box {
 public:
  Box(std::string name, std::span<const BoxFile> files);

  const std::string& Name() const { return name_; }

  // The bytes of the file at the slash-separated path; "." and empty parts are ignored.
  Result<std::span<const std::uint8_t>> Open(std::string_view path) const;

  // Every folder and file, each folder before what it holds, siblings in path order.
  std::vector<BoxEntry> Walk() const;

 private:
  std::string name_;
  std::map<std::string, std::span<const std::uint8_t>, std::less<>> files_;
};

// Registers a box under its name. Two boxes of one name are a programming error that
// ends the program; generated boxes register during static initialisation.
void RegisterBox(Box box);

// The box registered under the name, or the error that no such box exists.
Result<const Box*> FindBox(std::string_view name);

// Registers the box while static objects are constructed.
struct BoxRegistration {
  BoxRegistration(std::string name, std::span<const BoxFile> files);
};

}  // namespace ulmix::addons
