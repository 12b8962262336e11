/*
 * Reads the case file's zone sizes and the result file's rows, turning each line into at most
 * eight numbers. Neither reader compares the two files; they report counts and states, and the
 * import checks that the totals agree before it uses a row.
 */
#include "computation/result_rows.h"

#include <fstream>

#include "model/files/number_tokenizer.h"
#include "platform/text.h"

namespace {

constexpr int kNumbersPerLine = 8;
constexpr int kMaxZones = 99;

struct Numbers {
  // Zeroed so that numbers absent from a short line read as 0; index 0 holds the line's first
  // number.
  double values[kNumbersPerLine + 1] = {};
  int ints[kNumbersPerLine + 1] = {};
  int count = 0;
};

Numbers split_numbers(const std::string& line) {
  Numbers n;
  n.count = Data_Dvt(line.c_str(), n.values, n.ints, kNumbersPerLine);
  if (n.count < 0) n.count = 0;
  return n;
}

}  // namespace

long long CaseZoneCounts::Total() const {
  long long n = 0;
  // Both lists need the same length, as the index over mesh also reads centres. Adding in long
  // long avoids int overflow.
  for (std::size_t z = 0; z < mesh.size(); ++z) n += static_cast<long long>(mesh[z]) + centres[z];
  return n;
}

long long CaseZoneCounts::MeshTotal() const {
  long long n = 0;
  for (int m : mesh) n += m;
  return n;
}

CaseCountsRead read_case_counts(const std::string& path) {
  using State = CaseCountsRead::State;
  CaseCountsRead read;
  std::ifstream in(path, std::ios::binary);
  if (!in) return read;
  platform::LineReader reader(in);
  std::string line;
  read.state = State::TooShort;
  if (!reader.next(line) || !reader.next(line)) return read;
  if (line.rfind("#2", 0) != 0) {
    read.state = State::OtherModel;
    return read;
  }
  if (!reader.next(line) || !reader.next(line) || !reader.next(line)) return read;
  const Numbers header = split_numbers(line);
  int zones = header.count > 0 ? header.ints[0] : 0;
  if (zones < 0) zones = 0;
  if (zones > kMaxZones) zones = kMaxZones;
  CaseZoneCounts& counts = read.counts;
  for (int z = 0; z < zones; ++z) {
    Numbers n;
    if (reader.next(line)) n = split_numbers(line);
    // A missing zone line leaves count at 0 and so is stored as 0 and 0, keeping both lists one
    // entry per zone.
    const bool pair = n.count == 2 && n.ints[0] >= 0 && n.ints[1] >= 0;
    counts.mesh.push_back(pair ? n.ints[0] : 0);
    counts.centres.push_back(pair ? n.ints[1] : 0);
  }
  read.state = State::Read;
  return read;
}

std::optional<ResultRows> read_result_rows(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  platform::LineReader reader(in);
  ResultRows result;
  std::string line;
  if (!reader.next(line)) return result;
  const Numbers first = split_numbers(line);
  // A first line without numbers gives -1, which can never equal a row count, so the import treats
  // the file as incomplete.
  result.announced = first.count > 0 ? static_cast<long long>(first.values[0]) : -1;
  while (reader.next(line)) {
    const Numbers n = split_numbers(line);
    // x, y and kd are the second to fourth numbers. Short lines are kept too, because the import
    // finds a zone's rows by position and skips those with a count under 4.
    result.rows.push_back(ResultRow{n.count, n.values[1], n.values[2], n.values[3]});
  }
  return result;
}
