#pragma once

#include <functional>
#include <string>
#include <utility>

namespace ulmix::ui {

class Context;

// A value remembered together with the key it was computed for; it is computed again only
// when the key changes. Keys hold everything the value depends on that can change (font
// name, text, width). The key starts empty, so an empty key never calculates.
template <typename T>
struct CachedValue {
  T Value{};
  std::string Hash;

  const T& GetContext(Context& ctx, const std::function<T(Context&)>& calculate,
                      const std::function<std::string(Context&)>& key) {
    std::string k = key(ctx);
    if (k != Hash) {
      Value = calculate(ctx);
      Hash = std::move(k);
    }
    return Value;
  }
};

}  // namespace ulmix::ui
