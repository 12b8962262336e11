#include "app/core/app_globals.h"

#include "platform/files.h"
#include "platform/text.h"

std::string gSysPath;
std::string AppVer;
int VERSION_NUMBER = 4;

std::string start_folder_file(const std::string& name) {
  if (gSysPath.empty() || gSysPath.back() == '/') return gSysPath + name;
  return gSysPath + "/" + name;
}


void reset_computation_flag() {
  try {
    platform::write_file_atomically(start_folder_file("CALC.DAT"), platform::join_crlf_lines({"0"}));
  } catch (const platform::FileError&) {
    // The solvers' own check then reports a busy flag.
  }
}
