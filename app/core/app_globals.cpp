#include "app/core/app_globals.h"

#include "platform/computation_lock.h"
#include "platform/files.h"
#include "platform/status_files.h"

std::string gSysPath;
std::string AppVer;
int VERSION_NUMBER = 4;

std::string start_folder_file(const std::string& name) {
  if (gSysPath.empty() || gSysPath.back() == '/') return gSysPath + name;
  return gSysPath + "/" + name;
}


void reset_computation_flag() { platform::reset_stale_calc_status(gSysPath); }

void clear_computation_flag() {
  try {
    platform::write_calc_idle(gSysPath);
  } catch (const platform::FileError&) {
    // The solvers' own check then reports a busy flag.
  }
}
