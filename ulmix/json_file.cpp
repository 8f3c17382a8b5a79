#include "ulmix/json_file.h"

#include <limits>

#include "ulmix/utf8.h"

namespace ulmix {
namespace {

// How deeply the text nests arrays and objects, counted without parsing it, so that the
// parser never meets a text deeper than it should recurse into.
int NestingDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        deepest = std::max(deepest, ++depth);
        break;
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

// nlohmann's messages quote the token they stopped at, which may be a whole file.
constexpr std::size_t kMaxMessageBytes = 200;

}  // namespace

Result<std::string> CompactJSON(const nlohmann::json& j) {
  std::string text;
  try {
    text = j.dump();
  } catch (const nlohmann::json::exception& e) {
    return Fail(e.what());
  }
  // Outside strings compact JSON has none of these characters, so every one is in a string.
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '<':
        escaped += "\\u003c";
        break;
      case '>':
        escaped += "\\u003e";
        break;
      case '&':
        escaped += "\\u0026";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string JSONExcerpt(const nlohmann::json& value) {
  if (value.is_string()) return "\"" + Excerpt(value.get_ref<const std::string&>()) + "\"";
  if (value.is_structured()) return value.is_array() ? "a list" : "an object";
  return value.dump();
}

Result<nlohmann::json> ParseJSON(std::string_view text) {
  if (NestingDepth(text) > kMaxJSONDepth) {
    return Fail("JSON nested more than " + std::to_string(kMaxJSONDepth) + " levels deep");
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return Fail(Excerpt(e.what(), kMaxMessageBytes));
  }
}

Result<nlohmann::json> ReadJSON(std::istream& in) {
  ULMIX_TRY_ASSIGN(std::string text,
                   ReadStream(in, std::numeric_limits<std::size_t>::max(), "JSON"));
  return ParseJSON(text);
}

}  // namespace ulmix
