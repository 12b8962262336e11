#include "app/core/main_frame_defaults.h"

#include <filesystem>
#include <system_error>

#include "app/core/app_globals.h"

MainFrameDefaults::MainFrameDefaults(CVorn_Inf& defaults) : defaults_(defaults) {
  const std::filesystem::path file = std::filesystem::current_path() / kDrawingDefaultsFileName;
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
  const std::filesystem::path file = gSysPath.empty()
                                         ? std::filesystem::current_path() / kDrawingDefaultsFileName
                                         : std::filesystem::path(start_folder_file(kDrawingDefaultsFileName));
  write_drawing_defaults(file, defaults_, VERSION_NUMBER);
}
