// A process for the Windows tests of the temporary folders (native_windows_test.cpp): makes
// a locked temporary folder, writes its path and a line end on its standard output and
// then ends with a fatal error, or waits until it is killed outright.
//
//   locked_folder_holder fatal|wait

#include <windows.h>

#include <cstdio>
#include <string>

#include "ulmix/log.h"
#include "ulmix/temp_dirs.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  auto dir = ulmix::LockedTempDir::Create("sdlui");
  if (!dir) ulmix::Fatal(dir.error().Message);
  std::printf("%s\n", dir->Folder().Path().c_str());
  std::fflush(stdout);
  if (std::string(argv[1]) == "fatal") ulmix::Fatal("ended on purpose");
  ::Sleep(INFINITE);
  return 0;
}
