/*
 * Gives each test an empty folder under the test output directory and a filled argument block
 * pointing to it. A test writes its input through write_cal() or write(), hands block() to the
 * code it runs, and looks at the outcome through read(), has() and calc_dat(). The folder is
 * emptied at construction, not at the end, so the files of the last run remain for inspection.
 */
#pragma once

// A folder of its own per test, with the argument block that names a data
// file in it, and helpers to read back what a run left there.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "solvers/common/solver_api.h"

namespace solver::testing {

// block_ holds raw pointers into the strings of the same object, so pass a RunFolder by reference;
// the block of a copy would still point into the original.
class RunFolder {
 public:
  // Must run inside a test, because the path is built from the suite and test names. A second
  // RunFolder in the same test gets the same directory and empties it.
  explicit RunFolder(const std::string& name = "plan")
      : dir_(std::filesystem::path(TEST_OUTPUT_DIR) / "solver_libs" /
             ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() /
             ::testing::UnitTest::GetInstance()->current_test_info()->name()),
        name_(name) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    folder_ = dir_.string() + "/";
    start_ = dir_.string();
    // Taken after the strings have their final values, since a later change to one could leave its
    // pointer dangling. The lengths count bytes without the terminating zero.
    block_.pFolder = folder_.c_str();
    block_.nFolderLen = static_cast<int32_t>(folder_.size());
    block_.pName = name_.c_str();
    block_.nNameLen = static_cast<int32_t>(name_.size());
    block_.pSysPath = start_.c_str();
    block_.nSysPathLen = static_cast<int32_t>(start_.size());
    block_.nZones = 2;
    block_.nBoundPoints = 100;
    block_.nMaxZoneBound = 100;
    block_.nMaxZoneEval = 100;
    block_.nMaxZoneIsland = 50;
    block_.nBatch = 0;
  }

  D_CalData& block() { return block_; }
  void set_counts(int32_t zones, int32_t bound_points, int32_t max_zone_bound,
                  int32_t max_zone_eval, int32_t max_zone_island) {
    block_.nZones = zones;
    block_.nBoundPoints = bound_points;
    block_.nMaxZoneBound = max_zone_bound;
    block_.nMaxZoneEval = max_zone_eval;
    block_.nMaxZoneIsland = max_zone_island;
  }
  const std::filesystem::path& dir() const { return dir_; }
  // The extension includes its dot: ".LST" gives plan.LST with the default name.
  std::filesystem::path file(const std::string& extension) const { return dir_ / (name_ + extension); }

  void write(const std::filesystem::path& path, const std::string& bytes) const {
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out when the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void write_cal(const std::string& text, const std::string& extension = ".CAL") const {
    write(file(extension), text);
  }
  // A missing file reads as an empty string; use has() where the difference matters.
  static std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string calc_dat() const { return read(dir_ / "CALC.DAT"); }
  bool has(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

 private:
  std::filesystem::path dir_;
  std::string name_;
  std::string folder_;
  std::string start_;
  D_CalData block_{};
};

}  // namespace solver::testing
