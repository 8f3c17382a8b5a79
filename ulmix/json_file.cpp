#include "ulmix/json_file.h"

namespace ulmix {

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

Result<nlohmann::json> ReadJSON(std::istream& in) {
  nlohmann::json j;
  try {
    // The stream operator stops after the first value instead of rejecting what follows.
    in >> j;
  } catch (const nlohmann::json::exception& e) {
    return Fail(e.what());
  }
  return j;
}

}  // namespace ulmix
