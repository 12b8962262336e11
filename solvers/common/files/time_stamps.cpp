/*
 * Forms date and time stamps from the local clock time and writes a start and an end stamp as four
 * lines, gathered in one string so that the file is replaced in a single step.
 */
#include "solvers/common/files/time_stamps.h"

#include "platform/files.h"
#include "platform/text.h"

namespace solver {
namespace {

constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string two_digits(int v) {
  // Single digits get a leading zero: 7 gives "07".
  const char text[3] = {static_cast<char>('0' + (v / 10) % 10), static_cast<char>('0' + v % 10), 0};
  return text;
}

}  // namespace

TimeStamp local_stamp(std::time_t when) {
  std::tm t{};
  localtime_r(&when, &t);
  TimeStamp s;
  // tm_year counts from 1900, so 2025 is 125 and prints as "25"; the month names do not follow the
  // locale.
  s.date = two_digits(t.tm_mday) + "-" + kMonths[t.tm_mon % 12] + "-" + two_digits(t.tm_year % 100);
  s.time = two_digits(t.tm_hour) + ":" + two_digits(t.tm_min) + ":" + two_digits(t.tm_sec);
  return s;
}

void write_time_stamps(const std::filesystem::path& start_folder, const TimeStamp& start,
                       const TimeStamp& end) {
  std::string text;
  for (const std::string* line : {&start.date, &start.time, &end.date, &end.time}) {
    platform::append_crlf_line(text, *line);
  }
  platform::write_file_atomically(platform::path_in_folder(start_folder, "TIME.TMP"), text);
}

}  // namespace solver
