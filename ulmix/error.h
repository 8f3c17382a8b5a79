#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <utility>

namespace ulmix {

// An error is a message that travels up, gaining context on the way where a caller knows
// more than the failing step (which file, which resource), until the entry logs it.
struct Error {
  std::string Message;

  Error() = default;
  explicit Error(std::string text) : Message(std::move(text)) {}

  // The error told from higher up: "context: message".
  Error Wrap(std::string_view context) const& {
    return Error(std::string(context) + ": " + Message);
  }
};

// A value or the error that kept it from being made. A result that nobody looks at hides
// a failure, so the compiler warns when one is dropped.
template <typename T>
class [[nodiscard]] Result : public std::expected<T, Error> {
 public:
  using std::expected<T, Error>::expected;
  Result(std::expected<T, Error> result) : std::expected<T, Error>(std::move(result)) {}

  // This result, its error (if any) told with `context` in front (Error::Wrap).
  Result Context(std::string_view context) && {
    if (!this->has_value()) return std::unexpected<Error>(this->error().Wrap(context));
    return std::move(*this);
  }
};

// The result of an operation that gives nothing back but may fail.
class [[nodiscard]] Status : public std::expected<void, Error> {
 public:
  using std::expected<void, Error>::expected;
  Status(std::expected<void, Error> status) : std::expected<void, Error>(std::move(status)) {}

  // This status, its error (if any) told with `context` in front (Error::Wrap).
  Status Context(std::string_view context) && {
    if (!has_value()) return std::unexpected<Error>(error().Wrap(context));
    return std::move(*this);
  }
};

inline std::unexpected<Error> Fail(std::string message) {
  return std::unexpected<Error>(Error(std::move(message)));
}

// The error of a failed result, to be returned as the caller's own failure where more than
// returning it has to happen first (otherwise ULMIX_TRY says it).
template <typename T>
std::unexpected<Error> ErrorOf(const std::expected<T, Error>& failed) {
  return std::unexpected<Error>(failed.error());
}

}  // namespace ulmix

#define ULMIX_CONCAT_INNER(a, b) a##b
#define ULMIX_CONCAT(a, b) ULMIX_CONCAT_INNER(a, b)

// Returns the error of `expression` (a Result or a Status) from the enclosing function when
// it failed; a value it holds is dropped. The enclosing function returns a Result or Status
// of any type.
#define ULMIX_TRY(expression)                            \
  do {                                                   \
    if (auto&& ulmixTried = (expression); !ulmixTried) { \
      return ::ulmix::ErrorOf(ulmixTried);               \
    }                                                    \
  } while (false)

// Declares or assigns `target` the value of `expression` (a Result), or returns its error
// from the enclosing function: `ULMIX_TRY_ASSIGN(std::string text, ReadFile(path, limit));`.
// It stands for several statements: use it as a statement of its own in a block.
// `target` is a declaration or a name and `tried` a name: neither may be parenthesised.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ULMIX_TRY_ASSIGN(target, expression) \
  ULMIX_TRY_ASSIGN_WITH(ULMIX_CONCAT(ulmixTried, __LINE__), target, expression)
#define ULMIX_TRY_ASSIGN_WITH(tried, target, expression) \
  auto tried = (expression);                             \
  if (!tried) return ::ulmix::ErrorOf(tried);            \
  target = std::move(*tried)
// NOLINTEND(bugprone-macro-parentheses)
