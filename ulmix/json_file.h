#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

#include "ulmix/error.h"
#include "ulmix/files.h"

namespace ulmix {

// How deeply arrays and objects may nest in a JSON file the game reads. The game's own
// files nest three levels; 32 leaves room for what a player adds, while a file of a
// million brackets is refused before anything recurses into it.
inline constexpr int kMaxJSONDepth = 32;

// Compact JSON text of j (no indentation) with <, > and & in strings written as
// \u003c, \u003e and \u0026, so the text can be embedded in markup safely.
Result<std::string> CompactJSON(const nlohmann::json& j);

// A value as a message may show it: numbers and flags as they are, texts cut to a short
// excerpt, lists and objects by their kind only (printing one would recurse through all
// of it, and a file may hold a megabyte of it).
std::string JSONExcerpt(const nlohmann::json& value);

// The one JSON value of the text; anything but white space after it, nesting deeper than
// kMaxJSONDepth and an empty text are errors. Messages quote at most a short excerpt.
Result<nlohmann::json> ParseJSON(std::string_view text);

// ParseJSON of the rest of the stream.
Result<nlohmann::json> ReadJSON(std::istream& in);

// What JSONEncoder writes for value: compact JSON and one line feed.
template <typename T>
Result<std::string> JSONText(const T& value) {
  Result<std::string> text;
  try {
    text = CompactJSON(nlohmann::json(value));
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  if (text) *text += '\n';
  return text;
}

// Writes value (anything nlohmann's to_json knows) as compact JSON and one line feed.
template <typename T>
Status JSONEncoder(std::ostream& out, const T& value) {
  ULMIX_TRY_ASSIGN(std::string text, JSONText(value));
  out << text;
  if (!out) return Fail("writing JSON failed");
  return {};
}

// Fills value (a record, through from_json) from the JSON value j; the record's own
// complaints are errors, not exceptions.
template <typename T>
Status FromJSON(const nlohmann::json& j, T& value) {
  try {
    j.get_to(value);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return {};
}

// A decoder that reads one JSON value into value (a record to fill through from_json).
template <typename T>
std::function<Status(std::istream&)> CreateJSONDecoder(T& value) {
  return [&value](std::istream& in) -> Status {
    ULMIX_TRY_ASSIGN(nlohmann::json j, ReadJSON(in));
    return FromJSON(j, value);
  };
}

template <typename T>
Status EncodeJSON(const std::string& path, const T& value) {
  return EncodeFile(path, value, JSONEncoder<T>);
}

// Reads at most maxBytes of the file into value.
template <typename T>
Status DecodeJSON(const std::string& path, T& value, std::size_t maxBytes) {
  return DecodeFile(path, maxBytes, CreateJSONDecoder(value));
}

}  // namespace ulmix
