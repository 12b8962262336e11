#pragma once

// The result file (".YTM"): a count line, then one line per evaluation
// point. The lines are gathered in memory and written under a temporary
// name; only commit() puts the file in place, so a run that is cancelled
// or fails leaves no result file that looks complete. Opening removes an
// earlier result file of the same name (found without regard to case).

#include <cstddef>
#include <filesystem>
#include <string>

namespace solver {

class ResultFile {
 public:
  // Throws platform::FileError when an earlier file cannot be removed.
  explicit ResultFile(std::filesystem::path target);

  // int 10: the number of evaluation points of all zones.
  void count_line(std::size_t points);
  // int 5, then after one blank each: x 8.1, y 8.1, Kd 16.8, height 16.8,
  // and the last column 8.2 (period ratio or phase in degrees).
  void point_line(std::size_t number, float x, float y, float kd, float height, float last);

  // Writes what was gathered (possibly nothing) and renames it into place.
  // Throws platform::FileError.
  void commit();

  const std::filesystem::path& target() const { return target_; }

 private:
  std::filesystem::path target_;
  std::string text_;
};

}  // namespace solver
