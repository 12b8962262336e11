#pragma once

// Builds the text of a computation data file record by record, in the
// fixed columns the main program writes (coordinates with 2 decimals).

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "solvers/common/files/fixed_fields.h"

namespace solver::testing {

using Points = std::vector<std::pair<double, double>>;
using ReflectionRuns = std::vector<std::tuple<int, int, double>>;

class CalText {
 public:
  CalText& header(double g, int zones) { return line(real_field(g, 10, 1) + int_field(zones, 5)); }
  CalText& zone(double depth, int islands, int land_runs, int depth_lines) {
    return line(real_field(depth, 10, 1) + int_field(islands, 5) + int_field(land_runs, 5) +
                int_field(depth_lines, 5));
  }
  // Node count and node list (one empty line when there are no nodes).
  CalText& nodes(const Points& p) {
    line(int_field(static_cast<long long>(p.size()), 5));
    return pairs(p);
  }
  CalText& reflection(const ReflectionRuns& runs) {
    line(int_field(static_cast<long long>(runs.size()), 5));
    for (const auto& [from, to, r] : runs) line(int_field(from, 5) + int_field(to, 5) + real_field(r, 10, 2));
    return *this;
  }
  CalText& evaluation(const Points& p, double pitch = 5.0) {
    line(int_field(static_cast<long long>(p.size()), 5) + real_field(pitch, 10, 1));
    if (!p.empty()) pairs(p);
    return *this;
  }
  CalText& regular(double h, double t, double direction) {
    return line(real_field(h, 10, 2) + real_field(t, 10, 2) + real_field(direction, 10, 2));
  }
  CalText& line(const std::string& s) {
    text_ += s + "\r\n";
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  CalText& pairs(const Points& p) {
    std::string l;
    for (std::size_t i = 0; i < p.size(); ++i) {
      l += real_field(p[i].first, 10, 2) + real_field(p[i].second, 10, 2);
      if (i % 3 == 2) {
        line(l);
        l.clear();
      }
    }
    if (!l.empty() || p.empty()) line(l);
    return *this;
  }

  std::string text_;
};

}  // namespace solver::testing
