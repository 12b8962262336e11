#include "app/core/main_frame_defaults.h"

#include <filesystem>

#include "app/core/app_globals.h"

MainFrameDefaults::MainFrameDefaults(CVorn_Inf& defaults) : defaults_(defaults) {
  read_drawing_defaults(std::filesystem::current_path() / kDrawingDefaultsFileName, defaults_);
}

MainFrameDefaults::~MainFrameDefaults() {
  // Before start-up has remembered the start folder, the current folder
  // still is the start folder.
  const std::filesystem::path file = gSysPath.empty()
                                         ? std::filesystem::current_path() / kDrawingDefaultsFileName
                                         : std::filesystem::path(start_folder_file(kDrawingDefaultsFileName));
  write_drawing_defaults(file, defaults_, VERSION_NUMBER);
}
