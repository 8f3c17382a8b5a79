/*
 * Reads the command line into options, runs the program and turns the outcome into an exit code: 0
 * for success or a request for help, 2 for arguments that do not parse, 1 for a run that failed.
 */
#include "cmd/zolp2021/entry.h"

#include <cstdio>

#include "cmd/zolp2021/flags.h"
#include "cmd/zolp2021/resource_box.h"
#include "ulmix/log.h"

namespace app {

int Main(std::span<const std::string> args) {
  ulmix::Log("Using SDL rendering backend");

  Options options;
  Flags flags("hexaloo");
  flags.Bool("extract-resources", &options.ExtractResources, false,
             "extracts all resources to the current working directory");
  FlagsOutcome parsed = flags.Parse(args);
  switch (parsed.Outcome) {
    case FlagsOutcome::Kind::HelpAsked:
      std::fputs(flags.Usage().c_str(), stderr);
      return 0;
    case FlagsOutcome::Kind::Failed:
      std::fprintf(stderr, "%s\n%s", parsed.Message.c_str(), flags.Usage().c_str());
      return 2;
    case FlagsOutcome::Kind::Parsed:
      break;
  }

  ulmix::Status ran = run(options);
  if (!ran) {
    ulmix::Log(ran.error().message);
    return 1;
  }
  return 0;
}

ulmix::Status run(const Options& options) {
  // Extracting replaces the normal run, and its status is passed on, so a failed copy ends in exit
  // code 1.
  if (options.ExtractResources) return copyBoxToDisk();
  return ulmix::Fail("no renderer factory registered");
}

}  // namespace app
