#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "geom/point.h"
#include "ulmix/error.h"

namespace game {

// The window part of the settings; every field may be absent ("not set").
struct WindowSettings {
  // The window's top-left corner on the screen; updated whenever the window moves.
  std::optional<geom::Point> Location;
  // Written back as 1024 x 768 at every start: a stored size is never used.
  std::optional<geom::Point> Size;
  // Whether presenting waits for the display's vertical retrace; true when absent.
  std::optional<bool> VSync;
  // Desktop fullscreen instead of the window; false when absent. Switching it leaves
  // Location and Size to the window. Written only once set, so a file from before it
  // keeps its form. Initialised, so that records made with the three fields above need
  // not name it.
  std::optional<bool> Fullscreen = std::nullopt;
};

// The loudest of the volume steps.
inline constexpr std::int64_t kMaxVolume = 10;

// The most settings.json may hold. The game writes under 100 bytes; a player's notes in
// unknown keys fit easily, while a file that is not settings at all is refused unread.
inline constexpr std::size_t kMaxSettingsBytes = 1u << 20;

// What the game remembers between runs, in settings.json in the per-user configuration
// folder.
struct Settings {
  WindowSettings Window;
  // Whether the game makes sound; on when absent. M switches it.
  std::optional<bool> Sound = std::nullopt;
  // Set once the first level has shown the keys and rules by itself, so that it does so
  // once only.
  std::optional<bool> HelpShown = std::nullopt;
  // Marks on the monsters that tell their kinds apart without colour; off when absent.
  std::optional<bool> Markers = std::nullopt;
  // The loudness in steps from 0 (nothing heard) to kMaxVolume (the sounds as made, the
  // loudness when absent); a number outside is taken as the nearer end.
  std::optional<std::int64_t> Volume = std::nullopt;

  // Fills the record from settings.json when it exists (only the fields present there
  // are overwritten). A file that cannot be read or decoded, an empty one, one with more
  // than one value and one over kMaxSettingsBytes included, is an error naming the file;
  // the file is left untouched.
  ulmix::Status Init();

  // Stores what this game changed: every field that differs from `loaded` (the record as
  // Init filled it) is written over the settings.json on disk now, and the others keep
  // what is there, so that another game's changes stored meanwhile stay. The read, the
  // merge and the write hold the configuration folder's lock (UpdateUnderLock). The file is
  // written as compact JSON plus a line feed, whole or not at all (StoreWhole); a
  // settings.json that is a symbolic link stays one. A file on disk that cannot be read
  // now is left as it is, and nothing is stored. Every error names settings.json.
  ulmix::Status Store(const Settings& loaded) const;
};

// The path of settings.json; computing it creates the folder zolp2021_hexaloo.
ulmix::Result<std::string> SettingsPath();

// Writes `value` as compact JSON plus a line feed to `path`, whole or not at all
// (ulmix::WriteFileKeepingLink): to a temporary file in the same folder, every write,
// flush and close checked, renamed over the file. An error (a full disk) leaves the old
// file as it was; a file kept as a symbolic link stays one and its target is replaced.
ulmix::Status StoreWhole(const std::string& path, const nlohmann::json& value);

// A whole number that fits 64 bits, or nlohmann's type error naming `what`.
std::int64_t ReadWholeNumber(const nlohmann::json& value, const char* what);

// The JSON form of the record: "HelpShown", "Markers", "Sound" and "Volume", each left out
// when absent, then "Window" with its keys in the order Location, Size, VSync; absent
// fields as null, except Fullscreen, which is left out when absent and otherwise comes
// first. Reading matches keys without regard to case and ignores unknown ones.
void to_json(nlohmann::json& json, const Settings& settings);
void from_json(const nlohmann::json& json, Settings& settings);

}  // namespace game
