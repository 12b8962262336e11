#pragma once

// Builds the text of a computation data file record by record, in the
// fixed columns the main program writes (coordinates with 2 decimals).

#include <cmath>
#include <cstddef>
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

// The evaluation points, the wave period (s) and the depth (m) of cylinder_cal.
inline constexpr std::size_t kCylinderPoints = 2000;
inline constexpr double kCylinderPeriod = 8.0;
inline constexpr double kCylinderDepth = 12.0;

// A regular-wave data file of one cylinder of n elements of 1 m in 12 m of
// water (T = 8 s, H = 1 m, from the west), fully reflecting: a system of
// order n, with kCylinderPoints points on ten rings of 1.2 to 3 radii.
inline std::string cylinder_cal(std::size_t n) {
  constexpr double pi = 3.14159265358979323846;
  const double radius = static_cast<double>(n) / (2.0 * pi);
  Points ring, points;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = 2.0 * pi * static_cast<double>(i) / static_cast<double>(n);
    ring.emplace_back(radius * std::cos(t), radius * std::sin(t));
  }
  constexpr std::size_t per_ring = kCylinderPoints / 10;
  for (std::size_t r = 0; r < 10; ++r)
    for (std::size_t i = 0; i < per_ring; ++i) {
      const double t = 2.0 * pi * (static_cast<double>(i) + 0.5) / per_ring;
      const double at = radius * (1.2 + 0.2 * static_cast<double>(r));
      points.emplace_back(at * std::cos(t), at * std::sin(t));
    }
  CalText cal;
  cal.header(9.8, 1).zone(kCylinderDepth, 1, 0, 0);
  cal.nodes(ring).reflection({{1, static_cast<int>(n), 1.0}});
  cal.evaluation(points, 5.0);
  cal.regular(1.0, kCylinderPeriod, 0.0);
  return cal.text();
}

}  // namespace solver::testing
