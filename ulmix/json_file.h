#pragma once

#include <exception>
#include <functional>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "ulmix/error.h"
#include "ulmix/files.h"

namespace ulmix {

// Compact JSON text of j (no indentation) with <, > and & in strings written as
// \u003c, \u003e and \u0026, so the text can be embedded in markup safely.
Result<std::string> CompactJSON(const nlohmann::json& j);

// Reads the first JSON value of the stream; whatever follows it is left unread. An empty
// stream is an error.
Result<nlohmann::json> ReadJSON(std::istream& in);

// Writes value (anything nlohmann's to_json knows) as compact JSON and one line feed.
template <typename T>
Status JSONEncoder(std::ostream& out, const T& value) {
  Result<std::string> text;
  try {
    text = CompactJSON(nlohmann::json(value));
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  if (!text) return std::unexpected(text.error());
  out << *text << '\n';
  if (!out) return Fail("writing JSON failed");
  return {};
}

// A decoder that reads one JSON value into value (a record to fill through from_json).
template <typename T>
std::function<Status(std::istream&)> CreateJSONDecoder(T& value) {
  return [&value](std::istream& in) -> Status {
    Result<nlohmann::json> j = ReadJSON(in);
    if (!j) return std::unexpected(j.error());
    try {
      j->get_to(value);
    } catch (const std::exception& e) {
      return Fail(e.what());
    }
    return {};
  };
}

template <typename T>
Status EncodeJSON(const std::string& path, const T& value) {
  return EncodeFile(path, value, JSONEncoder<T>);
}

template <typename T>
Status DecodeJSON(const std::string& path, T& value) {
  return DecodeFile(path, CreateJSONDecoder(value));
}

}  // namespace ulmix
