#pragma once

#include <optional>
#include <string>
#include <vector>

// The zone sizes a case file announces: mesh rows and element-centre rows
// of each zone, in zone order.
struct CaseZoneCounts {
  std::vector<int> mesh;
  std::vector<int> centres;
  long long Total() const;
  long long MeshTotal() const;
};

// What a case file gives: nothing (it cannot be read), a case of the other
// computation model (line 2 does not begin with "#2"), too few lines for
// the zone count, or the zones' counts. Zone lines that do not hold exactly
// two numbers count 0 and 0.
struct CaseCountsRead {
  enum class State { Missing, OtherModel, TooShort, Read } state = State::Missing;
  CaseZoneCounts counts;
};
CaseCountsRead read_case_counts(const std::string& path);

// One row of the result file: the numbers of the line (at most 8).
struct ResultRow {
  int count = 0;
  double x = 0.0;
  double y = 0.0;
  double kd = 0.0;
};

// A result file: its count line (nothing when the file has no line) and
// its rows. Nothing at all when it cannot be read.
struct ResultRows {
  std::optional<long long> announced;
  std::vector<ResultRow> rows;
};
std::optional<ResultRows> read_result_rows(const std::string& path);
