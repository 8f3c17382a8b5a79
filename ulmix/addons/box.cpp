#include "ulmix/addons/box.h"

#include <memory>
#include <utility>

#include "ulmix/log.h"

namespace ulmix::addons {
namespace {

// Splits on '/', drops empty and "." parts and lets ".." climb, so that
// "./fonts//a.ttf" and "fonts/a.ttf" name the same file.
std::string CleanPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string clean;
  for (std::string_view part : parts) {
    if (!clean.empty()) clean += '/';
    clean += part;
  }
  return clean;
}

std::map<std::string, std::unique_ptr<Box>, std::less<>>& Registry() {
  static std::map<std::string, std::unique_ptr<Box>, std::less<>> boxes;
  return boxes;
}

}  // namespace

Box::Box(std::string name, std::span<const BoxFile> files) : name_(std::move(name)) {
  for (const BoxFile& file : files) files_[CleanPath(file.Path)] = file.Data;
}

Result<std::span<const std::uint8_t>> Box::Open(std::string_view path) const {
  auto found = files_.find(CleanPath(path));
  if (found == files_.end()) {
    return Fail("open " + std::string(path) + ": file does not exist in box " + name_);
  }
  return found->second;
}

std::vector<BoxEntry> Box::Walk() const {
  // Path to whether it is a folder; files are set last, so they win over a folder of the
  // same name.
  std::map<std::string, bool> entries{{"", true}};
  for (const auto& [path, data] : files_) {
    for (std::size_t slash = path.find('/'); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
      entries.emplace(path.substr(0, slash), true);
    }
  }
  for (const auto& [path, data] : files_) entries[path] = false;

  // Sorting by path puts every folder ahead of its contents.
  std::vector<BoxEntry> walk;
  walk.reserve(entries.size());
  for (const auto& [path, isFolder] : entries) walk.push_back(BoxEntry{path, isFolder});
  return walk;
}

void RegisterBox(Box box) {
  auto& boxes = Registry();
  if (boxes.contains(box.Name())) Fatal("box registered twice: " + box.Name());
  std::string name = box.Name();
  boxes.emplace(std::move(name), std::make_unique<Box>(std::move(box)));
}

Result<const Box*> FindBox(std::string_view name) {
  auto& boxes = Registry();
  auto found = boxes.find(name);
  if (found == boxes.end()) return Fail("box not found: " + std::string(name));
  return found->second.get();
}

BoxRegistration::BoxRegistration(std::string name, std::span<const BoxFile> files) {
  RegisterBox(Box(std::move(name), files));
}

}  // namespace ulmix::addons
