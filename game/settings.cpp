/*
 * Keeps the game's settings in a JSON file, reading them over a record and writing back only what
 * changed. Init decodes the file into the record through from_json, whose helpers throw nlohmann
 * type errors on values of the wrong shape. Store needs the record as it was first loaded: it
 * reads the file again, lays the fields that differ from that earlier copy over the result, and
 * writes the whole record through to_json. Keys match without regard to case on reading and have
 * one fixed spelling on writing.
 */
#include "game/settings.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "game/store_lock.h"
#include "ulmix/files.h"
#include "ulmix/json_file.h"

namespace game {
namespace {

using Json = nlohmann::json;

// The characters are taken as unsigned char because std::tolower is undefined for negative values
// other than EOF.
bool SameKey(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Calls use(value) for every member whose key matches name without regard to case, in
// the order the object keeps them.
template <typename Use>
void ForMember(const Json& object, std::string_view name, Use use) {
  // Keys differing only in case all match, and the last one visited wins: "Sound" sorts before
  // "sound", so the latter's value stays.
  for (const auto& [key, value] : object.items()) {
    if (SameKey(key, name)) use(value);
  }
}

void RequireObject(const Json& value, const char* what) {
  if (!value.is_object()) {
    throw Json::type_error::create(
        302, std::string(what) + " must be an object, not " + value.type_name(), &value);
  }
}

// Null empties the point, while an object changes only the coordinates it has: {"X": 5} over (10,
// 20) gives (5, 20). Reading into a copy leaves the point as it was if a coordinate throws.
void ReadPoint(const Json& value, const char* what, std::optional<geom::Point>& point) {
  if (value.is_null()) {
    point.reset();
    return;
  }
  RequireObject(value, what);
  geom::Point read = point.value_or(geom::Point{});
  ForMember(value, "X", [&](const Json& x) { read.X = ReadWholeNumber(x, what); });
  ForMember(value, "Y", [&](const Json& y) { read.Y = ReadWholeNumber(y, what); });
  point = read;
}

void ReadFlag(const Json& value, std::optional<bool>& flag) {
  if (value.is_null()) {
    flag.reset();
  } else {
    // Throws for anything but a JSON boolean, so 1 or "true" is not accepted.
    flag = value.get<bool>();
  }
}

ulmix::Status ReadSettings(const std::string& path, Settings& settings) {
  // A missing file is a success that leaves the settings as they are, so the first Store can
  // create it.
  if (!ulmix::FileExists(path)) return {};
  return ulmix::DecodeJSON(path, settings, kMaxSettingsBytes);
}

// With 50 loaded and 50 now, a volume of 80 on disk stays 80; with 30 now, it becomes 30. A field
// emptied since loading counts as a change too.
template <typename Field>
void TakeChange(Field& onDisk, const Field& loaded, const Field& now) {
  if (now != loaded) onDisk = now;
}

// The settings on disk with this game's changes since `loaded` written over them. Every
// field of the record is named here.
Settings ChangesOver(Settings onDisk, const Settings& loaded, const Settings& now) {
  TakeChange(onDisk.Sound, loaded.Sound, now.Sound);
  TakeChange(onDisk.HelpShown, loaded.HelpShown, now.HelpShown);
  TakeChange(onDisk.Markers, loaded.Markers, now.Markers);
  TakeChange(onDisk.Volume, loaded.Volume, now.Volume);
  // A point is taken whole, so X from one game is not paired with Y from another.
  TakeChange(onDisk.Window.Location, loaded.Window.Location, now.Window.Location);
  TakeChange(onDisk.Window.Size, loaded.Window.Size, now.Window.Size);
  TakeChange(onDisk.Window.VSync, loaded.Window.VSync, now.Window.VSync);
  TakeChange(onDisk.Window.Fullscreen, loaded.Window.Fullscreen, now.Window.Fullscreen);
  return onDisk;
}

Json PointJson(const std::optional<geom::Point>& point) {
  if (!point) return nullptr;
  Json object = Json::object();
  object["X"] = point->X;
  object["Y"] = point->Y;
  return object;
}

}  // namespace

// An empty Location, Size or VSync is written as null, the other empty fields are left out; both
// read back as empty into a fresh record.
void to_json(Json& out, const Settings& settings) {
  // nlohmann's objects keep their keys sorted: the switches before "Window", and the
  // window's in the order of its fields.
  Json window = Json::object();
  window["Location"] = PointJson(settings.Window.Location);
  window["Size"] = PointJson(settings.Window.Size);
  window["VSync"] = settings.Window.VSync ? Json(*settings.Window.VSync) : Json(nullptr);
  if (settings.Window.Fullscreen) window["Fullscreen"] = *settings.Window.Fullscreen;
  out = Json{{"Window", window}};
  if (settings.Sound) out["Sound"] = *settings.Sound;
  if (settings.HelpShown) out["HelpShown"] = *settings.HelpShown;
  if (settings.Markers) out["Markers"] = *settings.Markers;
  if (settings.Volume) out["Volume"] = *settings.Volume;
}

// Members absent from the JSON keep the value the record already has.
void from_json(const Json& in, Settings& settings) {
  if (in.is_null()) return;
  RequireObject(in, "settings");
  ForMember(in, "Window", [&](const Json& window) {
    // A null "Window" changes nothing, whereas a null field inside it empties that field.
    if (window.is_null()) return;
    RequireObject(window, "Window");
    ForMember(window, "Location",
              [&](const Json& v) { ReadPoint(v, "Location", settings.Window.Location); });
    ForMember(window, "Size", [&](const Json& v) { ReadPoint(v, "Size", settings.Window.Size); });
    ForMember(window, "VSync", [&](const Json& v) { ReadFlag(v, settings.Window.VSync); });
    ForMember(window, "Fullscreen",
              [&](const Json& v) { ReadFlag(v, settings.Window.Fullscreen); });
  });
  ForMember(in, "Sound", [&](const Json& v) { ReadFlag(v, settings.Sound); });
  ForMember(in, "HelpShown", [&](const Json& v) { ReadFlag(v, settings.HelpShown); });
  ForMember(in, "Markers", [&](const Json& v) { ReadFlag(v, settings.Markers); });
  ForMember(in, "Volume", [&](const Json& v) {
    if (v.is_null()) {
      settings.Volume.reset();
    } else {
      settings.Volume = ReadWholeNumber(v, "Volume");
    }
  });
}

ulmix::Result<std::string> SettingsPath() {
  return ulmix::UserFile("zolp2021_hexaloo", "settings.json");
}

ulmix::Status Settings::Init() {
  ULMIX_TRY_ASSIGN(auto path, SettingsPath());
  return ReadSettings(path, *this);
}

ulmix::Status Settings::Store(const Settings& loaded) const {
  ULMIX_TRY_ASSIGN(const std::string path, SettingsPath().Context("cannot store settings.json"));
  return UpdateUnderLock(
             path,
             [&]() -> ulmix::Status {
               Settings onDisk;
               // A failed read returns before StoreWhole, so an unreadable file is not replaced by
               // defaults.
               if (ulmix::Status read = ReadSettings(path, onDisk); !read) {
                 return ulmix::Fail(read.error().Message + " (the file is left as it is)");
               }
               return StoreWhole(path, ChangesOver(onDisk, loaded, *this));
             })
      .Context("cannot store the settings in " + path);
}

// nlohmann's own conversion would cast anything numeric into a whole number: 120.5 to
// 120, 2^64 - 1 to -1, and 1e300 with undefined behaviour.
std::int64_t ReadWholeNumber(const Json& value, const char* what) {
  // Only unsigned values can exceed the range: 9223372036854775807 passes and one more throws. A
  // number such as 120.0 is stored as floating point and is refused as well.
  const bool fits = value.is_number_integer() &&
                    (!value.is_number_unsigned() ||
                     value.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max());
  if (!fits) {
    throw Json::type_error::create(
        302, std::string(what) + " must hold whole numbers, not " + ulmix::JSONExcerpt(value),
        &value);
  }
  return value.get<std::int64_t>();
}

ulmix::Status StoreWhole(const std::string& path, const nlohmann::json& value) {
  // The text is complete before the file is touched, so a failed conversion writes nothing.
  ULMIX_TRY_ASSIGN(std::string text, ulmix::JSONText(value));
  return ulmix::WriteFileKeepingLink(path, text);
}

}  // namespace game
