#pragma once

#include <expected>
#include <string>
#include <utility>

namespace ulmix {

// An error is a message that travels up unchanged until the entry logs it.
struct Error {
  std::string Message;

  Error() = default;
  explicit Error(std::string text) : Message(std::move(text)) {}
};

// A value or the error that kept it from being made. A result that nobody looks at hides
// a failure, so the compiler warns when one is dropped.
template <typename T>
class [[nodiscard]] Result : public std::expected<T, Error> {
 public:
  using std::expected<T, Error>::expected;
  Result(std::expected<T, Error> result) : std::expected<T, Error>(std::move(result)) {}
};

// The result of an operation that gives nothing back but may fail.
class [[nodiscard]] Status : public std::expected<void, Error> {
 public:
  using std::expected<void, Error>::expected;
  Status(std::expected<void, Error> status) : std::expected<void, Error>(std::move(status)) {}
};

inline std::unexpected<Error> Fail(std::string message) {
  return std::unexpected<Error>(Error(std::move(message)));
}

// The error of a failed result, to be returned as the caller's own failure:
// `if (!opened) return ErrorOf(opened);`.
template <typename T>
std::unexpected<Error> ErrorOf(const std::expected<T, Error>& failed) {
  return std::unexpected<Error>(failed.error());
}

}  // namespace ulmix
