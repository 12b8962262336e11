#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "app/core/app_globals.h"

// A fresh start folder under the test output folder, made the current
// folder for the test's life; the start-up globals are reset with it.
class TemporaryStartFolder {
 public:
  explicit TemporaryStartFolder(const std::string& name)
      : path_(std::filesystem::path(TEST_OUTPUT_DIR) / "start" / name), previous_(std::filesystem::current_path()) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
    gSysPath.clear();
    AppVer.clear();
  }
  ~TemporaryStartFolder() { std::filesystem::current_path(previous_); }

  const std::filesystem::path& path() const { return path_; }
  void put(const std::string& name, const std::string& bytes = {}) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};
