/*
 * Reads the status files as raw bytes and replaces them whole through one helper, replace_lines().
 * The CALC.DAT writers let its FileError pass to the caller, while the result status writers turn
 * it into false. For the readers, a file that cannot be opened is an ordinary answer, Missing or
 * None.
 */
#include "platform/status_files.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "platform/files.h"
#include "platform/text.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCalcFile = "CALC.DAT";
constexpr std::size_t kMaxNameBytes = 255;

// None of these values occurs inside a double-byte CP932 character, so looking for a blank cannot
// split a name within one.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

fs::path result_status_path(const DataPath& data) { return path_in_folder(data.folder, data.name + ".YNO"); }

void replace_lines(const fs::path& path, std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) append_crlf_line(text, line);
  write_file_atomically(path, text);
}

bool try_replace_lines(const fs::path& path, std::initializer_list<std::string_view> lines) {
  try {
    replace_lines(path, lines);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace

CalcStatus read_calc_status(const fs::path& start_folder) {
  CalcStatus status;
  std::ifstream in(path_in_folder(start_folder, kCalcFile), std::ios::binary);
  if (!in) return status;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end && is_space(*p)) ++p;
  // std::from_chars accepts a minus sign but no plus, so "+1" reads as 1 only with this step.
  if (p < end && *p == '+') ++p;
  long value = 0;
  const auto [next, error] = std::from_chars(p, end, value);
  // An empty file, a first word that does not begin with a number and a value too large for long
  // all end here.
  if (error != std::errc()) {
    status.kind = CalcStatus::Unreadable;
    return status;
  }
  if (value == 0) {
    status.kind = CalcStatus::Idle;
    return status;
  }
  status.kind = CalcStatus::Busy;
  p = next;
  while (p < end && is_space(*p)) ++p;
  const char* word_end = p;
  while (word_end < end && !is_space(*word_end) &&
         static_cast<std::size_t>(word_end - p) < kMaxNameBytes)
    ++word_end;
  // The lines "1" and "CASE1" give Busy with CASE1; with nothing after the number the name stays
  // empty and the kind is still Busy.
  status.running_name.assign(p, word_end);
  return status;
}

void write_calc_running(const fs::path& start_folder, std::string_view name_cp932) {
  replace_lines(path_in_folder(start_folder, kCalcFile), {"1", name_cp932});
}

void write_calc_idle(const fs::path& start_folder) { replace_lines(path_in_folder(start_folder, kCalcFile), {"0"}); }

ResultStatus read_result_status(const DataPath& data) {
  std::ifstream in(result_status_path(data), std::ios::binary);
  if (!in) return ResultStatus::None;
  // An empty file gives end-of-file here, which matches neither letter and so counts as Pending.
  const int first = in.get();
  return first == 'R' || first == 'r' ? ResultStatus::Imported : ResultStatus::Pending;
}

bool write_results_pending(const DataPath& data) { return try_replace_lines(result_status_path(data), {"YT"}); }

bool write_results_imported(const DataPath& data) { return try_replace_lines(result_status_path(data), {"RT"}); }

void remove_result_status(const DataPath& data) { remove_ignoring_case(data.folder, data.name + ".YNO"); }

}  // namespace platform
