/*
 * Decides whether a point lies in a ring by adding up the angles under which it sees the edges: a
 * full turn means inside, no turn outside. The signed variants accept just a clockwise walk, so
 * the orientation is found first, at the polygon's lowest point, and passed on as the walk
 * direction. A separate test checks each new side of a polygon being drawn against the earlier
 * ones.
 */
#include "model/geometry/polygon_tests.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "model/geometry/geometry.h"
#include "model/geometry/polyline.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kAngleTolerance = 0.001;
constexpr double kPointTolerance = 0.001;

double angle_seen_from(double x, double y, CPointD p) {
  double a = std::atan2(p.y - y, p.x - x);
  if (a < 0.0) a += kTwoPi;
  return a;
}

// Taking from minus to makes clockwise steps positive. The wrap picks the shorter way round: from
// 10 to 350 degrees the difference is -340, which becomes a clockwise step of 20.
double angle_step(double x, double y, CPointD from, CPointD to) {
  double step = angle_seen_from(x, y, from) - angle_seen_from(x, y, to);
  if (step < -std::numbers::pi) {
    step += kTwoPi;
  } else if (step > std::numbers::pi) {
    step -= kTwoPi;
  }
  return step;
}

// 0 for a clockwise turn around the point, 1 for none, 2 otherwise.
int classify_signed(double sum) {
  // The sum collects rounding errors of many arctangents, so it is compared with a tolerance
  // instead of exactly.
  if (std::fabs(sum - kTwoPi) <= kAngleTolerance) return 0;
  if (std::fabs(sum) <= kAngleTolerance) return 1;
  return 2;
}

bool near(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) <= kPointTolerance && std::fabs(ay - by) <= kPointTolerance;
}

}  // namespace

double summed_angle(double x, double y, const CPointD* ring, int n, int direction) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    if (direction == 0) {
      sum += angle_step(x, y, ring[i], ring[i + 1]);
    } else {
      sum += angle_step(x, y, ring[n - i], ring[n - i - 1]);
    }
  }
  return sum;
}

int kchk_naigai(double x, double y, const CPointD* ring, int n, int direction) {
  const double sum = std::fabs(summed_angle(x, y, ring, n, direction));
  if (std::fabs(sum - kTwoPi) <= kAngleTolerance) return 0;
  if (sum <= kAngleTolerance) return 1;
  // Other sums, such as the 4 pi of a ring wound twice, count as inside here, whereas
  // classify_signed gives 2 for them.
  return 0;
}

int ychk_naigai(double x, double y, const CPointD* ring, int n, int direction) {
  if (n < 0) return 2;
  std::vector<CPointD> flipped(static_cast<std::size_t>(n) + 1);
  // Ring and point get the same flip, so the 30000 cancels in the differences and just the
  // direction of y changes. The ring must hold n + 1 readable points.
  for (int i = 0; i <= n; ++i) flipped[static_cast<std::size_t>(i)] = CPointD(ring[i].x, 30000.0 - ring[i].y);
  return classify_signed(summed_angle(x, 30000.0 - y, flipped.data(), n, direction));
}

int ave_chk_Left_Right(const CPolyLine* polygon) {
  if (polygon == nullptr || polygon->GetCount() == 0) return -1;
  const int count = polygon->GetCount();
  int lowest = 0;
  double min_y = 99999999.999;
  for (int i = 0; i < count; ++i) {
    const double y = polygon->OptPoint(i).y;
    // Of equally low points the first is kept, so the repeated end point of a finished polygon is
    // not chosen and a next point exists.
    if (y < min_y - 1e-10) {
      min_y = y;
      lowest = i;
    }
  }
  // OptPoint gives (0, 0) for an index that does not exist (a polygon of
  // fewer than three points), so no point is read out of range.
  const CPointD low = polygon->OptPoint(lowest);
  const CPointD next = polygon->OptPoint(lowest + 1);
  // The last point repeats the first, so the real neighbour before the head is at count - 2.
  const CPointD prev = polygon->OptPoint(lowest == 0 ? count - 2 : lowest - 1);
  const double a_next = std::atan2(next.y - low.y, next.x - low.x);
  const double a_prev = std::atan2(prev.y - low.y, prev.x - low.x);
  // No point lies below the lowest one, so both angles fall between 0 and pi and can be compared
  // directly. For (0, 0), (1, 0), (1, 1), (0, 1), (0, 0) they are 0 and pi / 2: counter-clockwise.
  return a_next < a_prev ? 1 : 0;
}

int ave_chk_naigai(double x, double y, int direction, const CPolyLine* polygon) {
  if (polygon == nullptr || polygon->GetCount() == 0) return 2;
  const int count = polygon->GetCount();
  double sum = 0.0;
  for (int i = 0; i + 1 < count; ++i) {
    if (direction == 0) {
      sum += angle_step(x, y, polygon->OptPoint(i), polygon->OptPoint(i + 1));
    } else {
      sum += angle_step(x, y, polygon->OptPoint(count - 1 - i), polygon->OptPoint(count - 2 - i));
    }
  }
  return classify_signed(sum);
}

int ave_chk_ktn(double x1, double y1, double x2, double y2, const CPolyLine* polygon) {
  if (polygon == nullptr || polygon->GetCount() < 2) return 0;
  const int count = polygon->GetCount();
  const CPointD first = polygon->HeadPoint();
  const bool closing = near(x2, y2, first.x, first.y);
  if (count >= 3) {
    // The last side is left out, because the new side starts at its end point and would always
    // meet it there.
    for (int i = 0; i + 2 < count; ++i) {
      const CPointD a = polygon->OptPoint(i);
      const CPointD b = polygon->OptPoint(i + 1);
      double cx = 0.0;
      double cy = 0.0;
      if (dcal_ktn(a.x, a.y, b.x, b.y, x1, y1, x2, y2, &cx, &cy) == 0 &&
          !(closing && near(cx, cy, first.x, first.y))) {
        return 1;
      }
    }
  }
  const CPointD before_last = polygon->OptPoint(count - 2);
  // With two points drawn, the point before the last is the first one, so closing onto it is
  // refused here.
  if (near(x2, y2, before_last.x, before_last.y)) return 1;
  return 0;
}
