/*
 * Cuts the segments of a boundary chain into elements and groups them into runs of like reflection
 * coefficient. divide_chain asks bun_cal for the divisions of each segment, appends end points and
 * centres, and then numbers the run from the end points added. count_end_points repeats the same
 * walk with the same bun_cal calls, so the two must change together; it leaves out the last vertex
 * that an open run adds.
 */
#include "computation/element_division.h"

#include <cmath>

#include "model/geometry/geometry.h"

namespace {

constexpr double kSameCoefficient = 0.001;

CPointD point_at_fraction(const CPointD& a, const CPointD& b, double t) {
  return CPointD(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
}

CPointD midpoint(const CPointD& a, const CPointD& b) { return CPointD((a.x + b.x) / 2.0, (a.y + b.y) / 2.0); }

void add_run(std::vector<ReflectionRun>& runs, int from, int to, double coefficient, bool joins) {
  if (joins && !runs.empty()) {
    // The run takes over the newest coefficient, and the caller compares neighbouring segments
    // only: 0.5000, 0.5008, 0.5016 become one run with 0.5016.
    runs.back().to = to;
    runs.back().coefficient = coefficient;
  } else {
    runs.push_back(ReflectionRun{from, to, coefficient});
  }
}

}  // namespace

DividedChain divide_chain(const BoundaryChain& chain, double e, bool openRun) {
  DividedChain out;
  const std::vector<CPointD>& v = chain.vertices;
  const bool reflecting = !chain.coefficients.empty();
  for (std::size_t s = 1; s < v.size(); ++s) {
    const CPointD& a = v[s - 1];
    const CPointD& b = v[s];
    const int n = bun_cal(a, b, e);
    const int first = static_cast<int>(out.endPoints.size()) + 1;
    out.endPoints.push_back(a);
    // For a 10 m segment with n = 2 the end points are at 0, 2.5 and 7.5, and the centres at 1.25,
    // 5 and 8.75.
    for (int k = 0; k < n; ++k) out.endPoints.push_back(point_at_fraction(a, b, (k + 0.5) / n));
    const std::size_t q0 = static_cast<std::size_t>(first);  // index of the first division point
    out.centres.push_back(midpoint(a, out.endPoints[q0]));
    for (int k = 1; k < n; ++k) {
      out.centres.push_back(midpoint(out.endPoints[q0 + static_cast<std::size_t>(k) - 1],
                                out.endPoints[q0 + static_cast<std::size_t>(k)]));
    }
    // b closes the last centre but is not stored; the next segment adds it as its own start, so no
    // corner appears twice.
    out.centres.push_back(midpoint(out.endPoints.back(), b));
    if (reflecting && s - 1 < chain.coefficients.size()) {
      const double r = chain.coefficients[s - 1];
      const bool joins = s > 1 && std::fabs(r - chain.coefficients[s - 2]) < kSameCoefficient;
      add_run(out.runs, first, static_cast<int>(out.endPoints.size()), r, joins);
    }
  }
  if (openRun && !v.empty()) out.endPoints.push_back(v.back());
  return out;
}

long long count_end_points(const BoundaryChain& chain, double e) {
  constexpr long long kLimit = 1LL << 40;
  long long total = 0;
  for (std::size_t s = 1; s < chain.vertices.size(); ++s) {
    total += static_cast<long long>(bun_cal(chain.vertices[s - 1], chain.vertices[s], e)) + 1;
    // Checked after each addition of an int-sized amount, so total can't overflow before it is
    // capped.
    if (total > kLimit) return kLimit;
  }
  return total;
}
