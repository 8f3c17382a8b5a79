#pragma once

#include <expected>
#include <string>
#include <utility>

namespace ulmix {

// An error is a message that travels up unchanged until the entry logs it.
struct Error {
  std::string message;

  Error() = default;
  explicit Error(std::string text) : message(std::move(text)) {}
};

template <typename T>
using Result = std::expected<T, Error>;

// The result of an operation that gives nothing back but may fail.
using Status = std::expected<void, Error>;

inline std::unexpected<Error> Fail(std::string message) {
  return std::unexpected<Error>(Error(std::move(message)));
}

}  // namespace ulmix
