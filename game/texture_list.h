#pragma once

#include <functional>
#include <istream>
#include <string>
#include <unordered_map>

#include "ulmix/error.h"

namespace ulmix::ui {
class Resources;
}

namespace game {

// The textures that come from image files, listed in a text file of "name: path" lines.
class ResourceLoader {
 public:
  // Called for every entry with its texture name and image resource path.
  using LoadFunc = std::function<ulmix::Status(const std::string& name, const std::string& path)>;

  // Texture name to resource path.
  std::unordered_map<std::string, std::string> Resources;

  // Replaces the entries with those of the text: one "name: path" per line, split at the
  // first colon and trimmed; lines without a colon are ignored, a later name replaces an
  // earlier one, and a line longer than kMaxLineLength bytes ends the reading. More than
  // kMaxEntries names is an error.
  ulmix::Status Parse(std::istream& in);

  // Opens `path` through the provider and parses it; fails with the provider's error, or
  // when the file holds more than kMaxFileBytes or too many entries.
  ulmix::Status ParseResourcesFile(ulmix::ui::Resources& resources, const std::string& path);

  // Parses the file and loads every entry, in no particular order, stopping at the first
  // entry that fails to load.
  ulmix::Status LoadFromFile(ulmix::ui::Resources& resources, const std::string& path,
                             const LoadFunc& load);

  static constexpr std::size_t kMaxLineLength = 65536;
  // The game lists one texture. Every entry becomes an image in memory twice (its source
  // and its texture) and more with its scaled copies, so a list of thousands naming even
  // the small sprite took gigabytes. 16 leave room for an artist's additions and keep even
  // 16 pictures of the largest size an image may have (16 MiB each) under a gigabyte.
  static constexpr std::size_t kMaxEntries = 16;
  // Room for the entries with long paths and comments; far below what one line may be.
  static constexpr std::size_t kMaxFileBytes = 1u << 20;
};

}  // namespace game
