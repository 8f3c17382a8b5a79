/*
 * Turns command-line arguments into values written straight into the caller's variables. Bool
 * registers a name with a pointer, and Parse walks the arguments from left to right, looks up each
 * name and stores its value at once. A later flag therefore overrides an earlier one, and flags
 * read before a failure keep their new values.
 */
#include "app/flags.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace app {
namespace {

// Only these exact spellings count; an empty text or "yes" gives no value.
std::optional<bool> ParseBool(std::string_view text) {
  static constexpr std::string_view kYes[] = {"1", "t", "T", "true", "TRUE", "True"};
  static constexpr std::string_view kNo[] = {"0", "f", "F", "false", "FALSE", "False"};
  if (std::ranges::find(kYes, text) != std::end(kYes)) return true;
  if (std::ranges::find(kNo, text) != std::end(kNo)) return false;
  return std::nullopt;
}

FlagsOutcome Failed(std::string message) {
  return FlagsOutcome{FlagsOutcome::Kind::Failed, std::move(message), {}};
}

}  // namespace

void Flags::Bool(std::string name, bool* target, bool defaultValue, std::string usage) {
  *target = defaultValue;
  // The pointer is kept and not owned, so the target must outlive the last Parse.
  flags_.push_back(BoolFlag{std::move(name), target, std::move(usage)});
}

// The result points into flags_ and may dangle after another call of Bool.
const Flags::BoolFlag* Flags::Find(std::string_view name) const {
  auto found = std::ranges::find(flags_, name, &BoolFlag::Name);
  return found == flags_.end() ? nullptr : &*found;
}

FlagsOutcome Flags::Parse(std::span<const std::string> args) {
  std::size_t next = 0;
  for (; next < args.size(); ++next) {
    std::string_view arg = args[next];
    // An empty argument or a lone "-" counts as an ordinary argument.
    if (arg.size() < 2 || arg[0] != '-') break;
    if (arg == "--") {
      ++next;
      break;
    }
    std::string_view body = arg.substr(arg[1] == '-' ? 2 : 1);
    if (body.empty() || body[0] == '-' || body[0] == '=') {
      return Failed("bad flag syntax: " + std::string(arg));
    }
    // Without "=" the position is npos, and the name is then the whole body.
    std::size_t equals = body.find('=');
    std::string_view name = body.substr(0, equals);
    const BoolFlag* flag = Find(name);
    if (flag == nullptr) {
      // Asked only after the lookup failed, so a defined flag named "h" or "help" would take
      // precedence.
      if (name == "h" || name == "help") return FlagsOutcome{FlagsOutcome::Kind::HelpAsked, {}, {}};
      return Failed("flag provided but not defined: -" + std::string(name));
    }
    // A bare flag means true. The next argument is never taken as its value: in "-x false",
    // "false" ends the flags.
    std::optional<bool> value = true;
    if (equals != std::string_view::npos) value = ParseBool(body.substr(equals + 1));
    if (!value) {
      return Failed("invalid boolean value \"" + std::string(body.substr(equals + 1)) + "\" for -" +
                    std::string(name));
    }
    *flag->Target = *value;
  }
  FlagsOutcome outcome;
  // `next` is the first argument not consumed; when all were flags it equals the size and Rest is
  // empty.
  outcome.Rest.assign(args.begin() + static_cast<std::ptrdiff_t>(next), args.end());
  return outcome;
}

std::string Flags::Usage() const {
  std::string usage = "Usage of " + program_ + ":\n";
  for (const BoolFlag& flag : flags_) {
    usage += "  -" + flag.Name + "\n    \t" + flag.Usage + "\n";
  }
  return usage;
}

}  // namespace app
