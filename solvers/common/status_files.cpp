/*
 * Formats local time stamps and writes the status files of the start folder. Each writer builds
 * its complete text in memory, and replace finds the path and hands the text to one atomic write.
 */
#include "solvers/common/status_files.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/text.h"

namespace solver {
namespace {

// Fixed English names, independent of the locale, indexed by tm_mon, which counts from 0.
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string two_digits(int v) {
  // Keeps the last two digits with a leading zero: 7 gives "07".
  const char text[3] = {static_cast<char>('0' + (v / 10) % 10), static_cast<char>('0' + v % 10), 0};
  return text;
}

void replace(const std::filesystem::path& folder, std::string_view name, const std::string& text) {
  platform::write_file_atomically(file_in_folder(folder, name), text);
}

}  // namespace

TimeStamp local_stamp(std::time_t when) {
  std::tm t{};
  localtime_r(&when, &t);
  TimeStamp s;
  // tm_year counts from 1900, so 125 means 2025 and gives "25".
  s.date = two_digits(t.tm_mday) + "-" + kMonths[t.tm_mon % 12] + "-" + two_digits(t.tm_year % 100);
  s.time = two_digits(t.tm_hour) + ":" + two_digits(t.tm_min) + ":" + two_digits(t.tm_sec);
  return s;
}

std::filesystem::path file_in_folder(const std::filesystem::path& folder, std::string_view name) {
  // Reusing an entry such as "calc.dat" avoids creating a second file that differs only in case.
  if (auto found = platform::resolve_in_folder(folder, name)) return *found;
  return folder / std::string(name);
}

void write_calc_running(const std::filesystem::path& start_folder, std::string_view name_cp932) {
  std::string text;
  platform::append_crlf_line(text, "1");
  platform::append_crlf_line(text, name_cp932);
  replace(start_folder, "CALC.DAT", text);
}

void write_calc_idle(const std::filesystem::path& start_folder) {
  std::string text;
  platform::append_crlf_line(text, "0");
  replace(start_folder, "CALC.DAT", text);
}

void write_time_stamps(const std::filesystem::path& start_folder, const TimeStamp& start,
                       const TimeStamp& end) {
  std::string text;
  // Readers tell the four lines apart by position alone, so this order is part of the format.
  for (const std::string* line : {&start.date, &start.time, &end.date, &end.time}) {
    platform::append_crlf_line(text, *line);
  }
  replace(start_folder, "TIME.TMP", text);
}

}  // namespace solver
