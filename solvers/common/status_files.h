#pragma once

// The status files of the start folder: "CALC.DAT" says whether a
// computation runs (and which), "TIME.TMP" holds the start and end stamps
// of the last normal end. Both are Shift-JIS text with CR LF line ends and
// are replaced whole (written beside, then renamed). Names are found in the
// folder without regard to letter case. Failures throw platform::FileError.

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace solver {

// Local date "dd-Mmm-yy" (9 characters) and time "hh:mm:ss" (8).
struct TimeStamp {
  std::string date;
  std::string time;
};

TimeStamp local_stamp(std::time_t when);

// The path of `name` in `folder`: an existing entry that matches without
// regard to case, else `folder` / `name`.
std::filesystem::path file_in_folder(const std::filesystem::path& folder, std::string_view name);

// "1" and the data name (its bytes as given).
void write_calc_running(const std::filesystem::path& start_folder, std::string_view name_cp932);
// "0".
void write_calc_idle(const std::filesystem::path& start_folder);
// Start date, start time, end date, end time.
void write_time_stamps(const std::filesystem::path& start_folder, const TimeStamp& start,
                       const TimeStamp& end);

}  // namespace solver
