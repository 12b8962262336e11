#pragma once

// "TIME.TMP" in the start folder: the start and end stamps of the last
// normal end, Shift-JIS text with CR LF line ends, replaced whole (written
// beside, then renamed); its name is found without regard to letter case.
// Failures throw platform::FileError.

#include <ctime>
#include <filesystem>
#include <string>

namespace solver {

// Local date "dd-Mmm-yy" (9 characters) and time "hh:mm:ss" (8).
struct TimeStamp {
  std::string date;
  std::string time;
};

TimeStamp local_stamp(std::time_t when);

// Start date, start time, end date, end time.
void write_time_stamps(const std::filesystem::path& start_folder, const TimeStamp& start,
                       const TimeStamp& end);

}  // namespace solver
