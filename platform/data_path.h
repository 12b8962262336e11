#pragma once

#include <string>

namespace platform {

// A case's data folder and data name, split from a path of one of its files
// (the document, the case file) the way every file of the case is named:
// folder + name + extension.
struct DataPath {
  std::string folder;  // up to and including the last '/'; empty: the current folder
  std::string name;    // between the last '/' and the last '.' after it
};

DataPath split_data_path(const std::string& path);

}  // namespace platform
