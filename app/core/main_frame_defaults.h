#pragma once

#include "app/core/drawing_defaults_file.h"

// The drawing defaults for the life of the main frame: made, it loads
// "ZUMENINI.DAT" of the current folder (the start folder at that moment)
// into `defaults`, or writes the defaults there when there is no such file;
// destroyed, it writes them into the start folder.
class MainFrameDefaults {
 public:
  explicit MainFrameDefaults(CVorn_Inf& defaults);
  ~MainFrameDefaults();
  MainFrameDefaults(const MainFrameDefaults&) = delete;
  MainFrameDefaults& operator=(const MainFrameDefaults&) = delete;

 private:
  CVorn_Inf& defaults_;
};
