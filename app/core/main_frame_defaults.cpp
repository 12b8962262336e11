#include "app/core/main_frame_defaults.h"

#include <filesystem>
#include <system_error>

#include "app/core/app_globals.h"
#include "platform/files.h"

MainFrameDefaults::MainFrameDefaults(CVorn_Inf& defaults) : defaults_(defaults) {
  const std::filesystem::path here = std::filesystem::current_path();
  // The file's name is matched without regard to letter case.
  const std::filesystem::path file = platform::path_in_folder(here, kDrawingDefaultsFileName);
  std::error_code error;
  if (std::filesystem::exists(file, error) || error) {
    read_drawing_defaults(file, defaults_);
    return;
  }
  // The first start leaves the file there at once, for the user to find
  // and edit, not only when the program ends.
  write_drawing_defaults(file, defaults_, VERSION_NUMBER);
}

MainFrameDefaults::~MainFrameDefaults() {
  // Before start-up has remembered the start folder, the current folder
  // still is the start folder.
  const std::filesystem::path folder =
      gSysPath.empty() ? std::filesystem::current_path() : std::filesystem::path(gSysPath);
  const std::filesystem::path file = platform::path_in_folder(folder, kDrawingDefaultsFileName);
  write_drawing_defaults(file, defaults_, VERSION_NUMBER);
}
