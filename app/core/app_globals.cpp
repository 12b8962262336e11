#include "app/core/app_globals.h"

std::string gSysPath;
std::string AppVer;
int VERSION_NUMBER = 4;

std::string start_folder_file(const std::string& name) {
  if (gSysPath.empty() || gSysPath.back() == '/') return gSysPath + name;
  return gSysPath + "/" + name;
}

