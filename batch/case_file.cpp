/*
 * Parses the head of a case file line by line. A missing or unsuitable model mark ends the reading
 * early, while negative sizes are found only after the wave type has been read.
 */
#include "batch/case_file.h"

#include <charconv>
#include <fstream>

#include "platform/text.h"

namespace {

// Each end is tested separately, so a quote at one end alone is removed too; a line of a single
// quote becomes empty.
std::string strip_quotes(const std::string& line) {
  std::size_t begin = 0;
  std::size_t end = line.size();
  if (end > begin && line[begin] == '"') ++begin;
  if (end > begin && line[end - 1] == '"') --end;
  return line.substr(begin, end - begin);
}

// Reads up to `out.size()` integers separated by commas from the start of
// `line`; parsing stops at the first field that is not a number.
template <std::size_t N>
void read_int_list(const std::string& line, std::array<int, N>& out) {
  const char* p = line.data();
  const char* const end = p + line.size();
  for (std::size_t k = 0; k < N; ++k) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    // from_chars accepts a minus sign but no plus.
    if (p < end && *p == '+') ++p;
    int value = 0;
    const auto [next, error] = std::from_chars(p, end, value);
    // Fields not reached keep their values: "3, +12,x,5" stores 3 and 12 and stops at x. A number
    // too large for int stops it as well.
    if (error != std::errc()) return;
    out[k] = value;
    p = next;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p >= end || *p != ',') return;
    ++p;
  }
}

}  // namespace

CaseFileStatus check_model_mark(const std::string& mark_line) {
  if (mark_line.empty() || mark_line[0] != '#') return CaseFileStatus::OldVersion;
  // Only this exact line is refused; "#2" or "#10" gives Ok.
  if (mark_line == "#1") return CaseFileStatus::OtherModel;
  return CaseFileStatus::Ok;
}

CaseFileContent read_case_file(const std::string& path) {
  CaseFileContent content;
  std::ifstream in(path, std::ios::binary);
  if (!in) return content;
  platform::LineReader lines(in);
  std::string line;
  if (lines.next(line)) content.title = strip_quotes(line);
  if (!lines.next(line)) {
    content.status = CaseFileStatus::OldVersion;
    return content;
  }
  content.status = check_model_mark(line);
  if (content.status != CaseFileStatus::Ok) return content;
  if (lines.next(line)) read_int_list(line, content.sizes);
  if (lines.next(line)) {
    std::array<int, 1> wave{};
    read_int_list(line, wave);
    content.wave_type = wave[0];
  }
  for (int size : content.sizes)
    if (size < 0) content.status = CaseFileStatus::BadSizes;
  return content;
}
