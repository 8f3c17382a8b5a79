#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What a parse of the command line came to.
struct FlagsOutcome {
  enum class Kind {
    Parsed,     // every flag was known and well formed
    HelpAsked,  // -h or -help: print the usage, exit status 0
    Failed,     // unknown or malformed flag: print Message and the usage, exit status 2
  };
  Kind Outcome = Kind::Parsed;
  std::string Message;
  // The arguments after the flags; the game ignores them.
  std::vector<std::string> Rest;
};

// The game's small command-line parser for boolean flags, written "-name" or "--name",
// optionally with "=true" or "=false". Parsing stops at the first argument that is not a
// flag, and after a lone "--".
class Flags {
 public:
  explicit Flags(std::string program) : program_(std::move(program)) {}

  // Defines a boolean flag; the target is set to the default now and to what the
  // command line says on Parse.
  void Bool(std::string name, bool* target, bool defaultValue, std::string usage);

  FlagsOutcome Parse(std::span<const std::string> args);

  // "Usage of <program>:" followed by every flag and its usage text.
  std::string Usage() const;

 private:
  struct BoolFlag {
    std::string Name;
    bool* Target;
    std::string Usage;
  };

  const BoolFlag* Find(std::string_view name) const;

  std::string program_;
  std::vector<BoolFlag> flags_;
};

}  // namespace app
