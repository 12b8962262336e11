/*
 * Checks the boundary-element system that couples zones of different depth along their depth
 * lines. Small models of circular islands and depth lines are built by the helpers below, then
 * assembled and solved by BemSystem for one wave component. The tests rebuild the equations from
 * the Green function rows and measure how well the solution meets them, and also cover the matrix
 * layout, the reuse of the matrix for a further direction, evaluation at points, cancelling and
 * refused models. Solving also stores wave number and wavelength in the zones, so a model is
 * passed as a mutable object.
 */
#include "solvers/common/numerics/boundary_elements/bem_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "solvers/common/entry_frame.h"
#include "solvers/common/numerics/boundary_elements/elements.h"
#include "solvers/common/numerics/boundary_elements/numeric_functions.h"

namespace solver {
namespace {

using cd = std::complex<double>;

// Returns one coordinate of n nodes, x or y according to the flag, running counter-clockwise. The
// first node is not repeated; add_depth_loop does that itself.
std::vector<float> ring(std::size_t n, double r, double cx, bool x) {
  std::vector<float> v(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = 2.0 * 3.14159265358979 * static_cast<double>(i) / static_cast<double>(n);
    v[i] = static_cast<float>(x ? cx + r * std::cos(t) : r * std::sin(t));
  }
  return v;
}

// Appends one ring and stretches the reflecting range to the end of the element list. Add the
// islands before the depth loop: the range has a single first and last, so an island added later
// would pull the depth-line elements into it.
void add_island(Zone& z, std::size_t zone_number, std::size_t n, double r, double cx, float reflection) {
  const std::size_t first = z.elements.size() + 1;
  const std::vector<std::size_t> counts{n};
  CLOSEDELEMENTS(counts, z.runs.size(), 1.0f, ring(n, r, cx, true), ring(n, r, cx, false), z, zone_number);
  z.reflecting = {z.reflecting.first == 0 ? first : z.reflecting.first, z.elements.size()};
  // Both values are kept consistent: reflection 0.5 gives absorption 1/3, full reflection gives 0.
  for (std::size_t j = first; j <= z.elements.size(); ++j) {
    z.elements[j - 1].reflection = reflection;
    z.elements[j - 1].absorption = (1.0f - reflection) / (1.0f + reflection);
  }
  ++z.island_count;
}

// An onshore depth line: a closed loop given as an open polyline whose last
// node repeats the first.
void add_depth_loop(Zone& z, std::size_t n, double r) {
  std::vector<float> x = ring(n, r, 0.0, true), y = ring(n, r, 0.0, false);
  x.push_back(x.front());
  y.push_back(y.front());
  const std::size_t first = z.elements.size() + 1;
  OPENELEMENTS(x, y, 1.0f, z.runs.size() + 1, z);
  // A single range per zone, replaced on each call, so a zone can have one loop from this helper.
  z.depth_line = {first, z.elements.size()};
  ++z.depth_line_count;
}

// Call it on an empty zone: the offshore range is set from element 1 to the end of the list. The
// copies keep the order of the depth line, which lets a test pair the two sides by position.
void add_offshore_copies(const Zone& previous, Zone& z) {
  for (std::size_t j = previous.depth_line.first; j <= previous.depth_line.last; ++j) {
    Element e = previous.elements[j - 1];
    // The normal is (ty, -tx), so turning the tangent round also turns the normal round, as seen
    // from the inner zone.
    e.tx = -e.tx;
    e.ty = -e.ty;
    e.absorption = 0.0f;
    e.reflection = 0.0f;
    z.elements.push_back(e);
  }
  z.offshore = {1, z.elements.size()};
}

// Zone 1: open sea with a partly reflecting island at x = 40 and a circular
// depth line of radius 20; zone 2 (shallower) inside it with a full island.
ZoneModel two_zone_model() {
  ZoneModel m;
  Zone& z1 = m.zones.emplace_back();
  z1.depth = 12.0f;
  add_island(z1, 1, 12, 6.0, 40.0, 0.5f);
  add_depth_loop(z1, 30, 20.0);
  // Built as a local and added at the end, because growing m.zones could move the zones and leave
  // z1 dangling while its elements are being copied. The model then has 12 + 30 = 42 elements in
  // zone 1 and 30 + 16 = 46 in zone 2.
  Zone z2;
  z2.depth = 6.0f;
  add_offshore_copies(z1, z2);
  add_island(z2, 2, 16, 8.0, 0.0, 1.0f);
  m.zones.push_back(z2);
  return m;
}

// Records the percentages of bar 1002 and can ask for a stop by returning false.
class CountingProgress : public ProgressSink {
 public:
  bool report(Stage stage, int percent) override {
    const int bar = progress_bar(stage);
    if (bar == 1002) zone_rows.push_back(percent);
    // seen counts reports of the chosen bar alone, since && skips the increment for others. With
    // the default cancel_after of 0 the count, which starts at 1, does not match and nothing is
    // cancelled.
    return !(bar == cancel_bar && ++seen == cancel_after);
  }
  std::vector<int> zone_rows;
  int cancel_bar = 0;
  int cancel_after = 0;
  int seen = 0;
};

// Sums in double precision, so that rounding in the check itself stays well below the errors of
// the float solution.
cd sum_row(const std::vector<cfloat>& row, const std::vector<cfloat>& sigma) {
  cd s = 0.0;
  for (std::size_t j = 0; j < row.size(); ++j) s += cd(row[j]) * cd(sigma[j]);
  return s;
}

TEST(BemSystem, OrderCountsReflectingAndDepthLineRows) {
  const ZoneModel m = two_zone_model();
  EXPECT_EQ(bc_row_count(m), 12u + 30u + 16u);
  // Each of the 30 depth-line elements adds a second row, for the potential. That makes 88 rows
  // for the 42 + 46 elements, so the system is square.
  EXPECT_EQ(system_order(m), 12u + 30u + 16u + 30u);
  EXPECT_TRUE(zone_model_fits(m));
}

TEST(BemSystem, SolutionSatisfiesTheCoupledEquationsRowByRow) {
  ZoneModel m = two_zone_model();
  BemSystem system;
  CountingProgress progress;
  const WaveComponent wave{7.0f, 0.4f};
  ASSERT_EQ(system.solve_first_direction(m, wave, progress), SolveOutcome::solved);
  const Zone& z1 = m.zones[0];
  const Zone& z2 = m.zones[1];
  const std::vector<cfloat>& s1 = system.zone_solution(0);
  const std::vector<cfloat>& s2 = system.zone_solution(1);
  const float k1 = z1.wave_number, k2 = z2.wave_number;
  EXPECT_FLOAT_EQ(z1.wavelength, WAVELENGTH(7.0f, 12.0f, kPi, 9.8f));
  // Both factors divide by zone 1's depth, 12, although zone 2 is 6 deep. The common divisor is
  // what lets the two fluxes be added in one equation.
  const double f1 = std::tanh(k1 * 12.0) / (k1 * 12.0), f2 = std::tanh(k2 * 6.0) / (k2 * 12.0);
  const std::size_t n1 = z1.elements.size(), n2 = z2.elements.size();
  std::vector<cfloat> h1(n1 * n1), h2(n2 * n2), g1(n1), g2(n2);
  ElementWork work;
  GREENNORMALROW(z1, work, h1);
  GREENNORMALROW(z2, work, h2);
  const double c = std::cos(0.4), s = std::sin(0.4);
  const cd ik(0.0, k1);
  double worst = 0.0;
  for (std::size_t i = 1; i <= n1; ++i) {
    const Element& e = z1.elements[i - 1];
    // The incident wave of unit amplitude at the element's midpoint. It exists in the outer zone;
    // the sources of zone 1 describe what is added to it.
    const cd phi_i = std::exp(ik * (e.xm * c + e.ym * s));
    // Normal (ty, -tx) times the wave direction, so nd * ik * phi_i is the normal derivative of
    // the incident wave.
    const double nd = e.ty * c - e.tx * s;
    GREENROW(e.xm, e.ym, z1, i, g1);
    const std::vector<cfloat> hrow(h1.begin() + (i - 1) * n1, h1.begin() + i * n1);
    if (in_range(z1.reflecting, i)) {
      // dphi/dn + i k alpha phi = 0 for the total potential
      const cd lhs = sum_row(hrow, s1) + ik * double(e.absorption) * sum_row(g1, s1);
      worst = std::max(worst, std::abs(lhs + (nd + e.absorption) * ik * phi_i));
    } else {
      // Zone 1's depth line starts at element 13, so element 13 pairs with copy 1 and element 42
      // with copy 30.
      const std::size_t i2 = i - z1.depth_line.first + 1;  // its offshore copy in zone 2
      GREENROW(e.xm, e.ym, z2, i2, g2);
      const std::vector<cfloat> h2row(h2.begin() + (i2 - 1) * n2, h2.begin() + i2 * n2);
      // The fluxes are added, not subtracted, because the normal of the copy points the other way.
      // The potentials are compared as a difference: scattered plus incident outside against the
      // total inside.
      const cd flux = f1 * sum_row(hrow, s1) + f2 * sum_row(h2row, s2) + f1 * nd * ik * phi_i;
      const cd potential = sum_row(g1, s1) - sum_row(g2, s2) + phi_i;
      worst = std::max({worst, std::abs(flux), std::abs(potential)});
    }
  }
  // The inner island reflects fully, so its absorption term vanishes and the normal derivative
  // alone must be zero. No incident term appears in the inner zone.
  for (std::size_t i = z2.reflecting.first; i <= z2.reflecting.last; ++i) {
    const Element& e = z2.elements[i - 1];
    GREENROW(e.xm, e.ym, z2, i, g2);
    const std::vector<cfloat> h2row(h2.begin() + (i - 1) * n2, h2.begin() + i * n2);
    worst = std::max(worst, std::abs(sum_row(h2row, s2)));
  }
  EXPECT_LT(worst, 2e-4);
  // Bar 1002 counts the rows of each zone.
  ASSERT_EQ(progress.zone_rows.size(), n1 + n2);
  // Integer percentages of the zone's own element count: the first of 42 rows reports 2, the last
  // 100, and zone 2 starts again at 100 / 46 = 2.
  EXPECT_EQ(progress.zone_rows[0], 100 / 42);
  EXPECT_EQ(progress.zone_rows[n1 - 1], 100);
  EXPECT_EQ(progress.zone_rows[n1], 100 / 46);
}

TEST(BemSystem, OffshoreRowsAddIntoThePreviousZonesDepthLineRows) {
  ZoneModel m = two_zone_model();
  BemSystem system;
  NullProgress progress;
  // Assembly without solving, so the matrix still holds the equations and can be compared entry by
  // entry.
  ASSERT_EQ(system.assemble_first_direction(m, {7.0f, 0.4f}, progress), SolveOutcome::solved);
  const Zone& z1 = m.zones[0];
  const Zone& z2 = m.zones[1];
  const std::size_t n1 = z1.elements.size(), n2 = z2.elements.size();
  std::vector<cfloat> h1(n1 * n1), h2(n2 * n2), g2(n2);
  ElementWork work;
  GREENNORMALROW(z1, work, h1);
  GREENNORMALROW(z2, work, h2);
  // Computed in float, unlike in the test above, because the entries below are compared for exact
  // equality.
  const float f1 = std::tanh(z1.wave_number * 12.0f) / (z1.wave_number * 12.0f);
  const float f2 = std::tanh(z2.wave_number * 6.0f) / (z2.wave_number * 12.0f);
  const std::size_t n_bc = bc_row_count(m);
  // First depth-line element of zone 1 (element 13): BC row 13, potential
  // row N1 + 1; its copy is element 1 of zone 2, whose columns follow zone 1's.
  const std::size_t row = 12, pot = n_bc;
  GREENROW(z2.elements[0].xm, z2.elements[0].ym, z2, 1, g2);
  for (std::size_t j = 0; j < n1; ++j) EXPECT_EQ(system.matrix(row, j), f1 * h1[12 * n1 + j]);
  for (std::size_t j = 0; j < n2; ++j) {
    EXPECT_EQ(system.matrix(row, n1 + j), f2 * h2[j]);
    EXPECT_EQ(system.matrix(pot, n1 + j), -g2[j]);
  }
  // Zone 2's island rows follow zone 1's rows and hold nothing in zone 1's columns.
  for (std::size_t j = 0; j < n1; ++j) EXPECT_EQ(system.matrix(n1, j), cfloat{});
  // Row index 42 follows zone 1's 42 boundary rows and belongs to element 31 of zone 2, the first
  // after the 30 copies. This is its own column, where the entry is -1.
  EXPECT_EQ(system.matrix(n1, n1 + 30), h2[30 * n2 + 30]);
  EXPECT_EQ(system.matrix(n1, n1 + 30), cfloat(-1.0f, 0.0f));
}

TEST(BemSystem, LaterDirectionReusesTheMatrixAndMatchesAFreshSolve) {
  ZoneModel m = two_zone_model();
  BemSystem system;
  CountingProgress progress;
  ASSERT_EQ(system.solve_first_direction(m, {7.0f, 0.4f}, progress), SolveOutcome::solved);
  const std::size_t n = system.order();
  std::vector<cfloat> factors(n * n);
  // Keeps the matrix as the first solve left it, to show that the next direction does not alter
  // it.
  for (std::size_t i = 0; i < n * n; ++i) factors[i] = system.matrix(i / n, i % n);
  const std::size_t rows_before = progress.zone_rows.size();
  ASSERT_EQ(system.solve_next_direction(m, {7.0f, -0.9f}, progress), SolveOutcome::solved);
  EXPECT_EQ(progress.zone_rows.size(), rows_before);  // no assembly
  for (std::size_t i = 0; i < n * n; ++i) ASSERT_EQ(factors[i], system.matrix(i / n, i % n));

  ZoneModel fresh_model = two_zone_model();
  BemSystem fresh;
  // A separate model and system solved from scratch for the second direction; the results must
  // agree bit for bit.
  ASSERT_EQ(fresh.solve_first_direction(fresh_model, {7.0f, -0.9f}, progress), SolveOutcome::solved);
  for (std::size_t g = 0; g < 2; ++g) EXPECT_EQ(system.zone_solution(g), fresh.zone_solution(g));
  // The point (60, 5) lies in zone 1, outside both the island around x = 40 and the depth line of
  // radius 20.
  const cfloat a = wave_potential(m, system, {7.0f, -0.9f}, 0, 60.0f, 5.0f);
  const cfloat b = wave_potential(fresh_model, fresh, {7.0f, -0.9f}, 0, 60.0f, 5.0f);
  EXPECT_EQ(a, b);
}

TEST(BemSystem, ZoneWithoutOffshoreElementsFollowsWithoutSteppingBack) {
  // Zone 2 has no link to zone 1: its equations are homogeneous.
  ZoneModel m;
  Zone& z1 = m.zones.emplace_back();
  z1.depth = 10.0f;
  add_island(z1, 1, 20, 10.0, 0.0, 1.0f);
  // Adding a zone may move the earlier ones, so z1 must not be used from here on.
  Zone& z2 = m.zones.emplace_back();
  z2.depth = 5.0f;
  add_island(z2, 2, 10, 4.0, 100.0, 0.8f);
  EXPECT_EQ(system_order(m), 30u);
  BemSystem system;
  NullProgress progress;
  ASSERT_EQ(system.solve_first_direction(m, {8.0f, 0.0f}, progress), SolveOutcome::solved);
  for (const cfloat& v : system.zone_solution(1)) EXPECT_LT(std::abs(v), 1e-6f);
  // Guards against a solution that is zero everywhere, which would also pass the check on zone 2.
  double largest = 0.0;
  for (const cfloat& v : system.zone_solution(0)) largest = std::max(largest, double(std::abs(v)));
  EXPECT_GT(largest, 0.05);
  // Inner zones see only their own sources.
  EXPECT_LT(std::abs(wave_potential(m, system, {8.0f, 0.0f}, 1, 100.0f, 6.0f)), 1e-6f);
}

TEST(BemSystem, EvaluationOfAZoneCountsItsPointsOnBarOneThousandFive) {
  ZoneModel m = two_zone_model();
  m.zones[0].eval_x = {60.0f, -30.0f, 0.0f, 25.0f};
  m.zones[0].eval_y = {5.0f, 0.0f, 40.0f, 25.0f};
  BemSystem system;
  CountingProgress progress;
  const WaveComponent wave{7.0f, 0.4f};
  ASSERT_EQ(system.solve_first_direction(m, wave, progress), SolveOutcome::solved);
  std::vector<cfloat> phi;
  // Records each report and answers false once the percentage reaches stop_at. The initial 101
  // lies above the 100 of the last point, so nothing stops at first.
  class PointBars : public ProgressSink {
   public:
    bool report(Stage stage, int percent) override {
    const int bar = progress_bar(stage);
      seen.emplace_back(bar, percent);
      return percent < stop_at;
    }
    std::vector<std::pair<int, int>> seen;
    int stop_at = 101;
  } bars;
  ASSERT_TRUE(evaluate_zone(m, system, wave, 0, bars, phi));
  ASSERT_EQ(phi.size(), 4u);
  for (std::size_t p = 0; p < 4; ++p)
    EXPECT_EQ(phi[p], wave_potential(m, system, wave, 0, m.zones[0].eval_x[p], m.zones[0].eval_y[p]));
  const std::vector<std::pair<int, int>> expected{{1005, 25}, {1005, 50}, {1005, 75}, {1005, 100}};
  EXPECT_EQ(bars.seen, expected);
  bars.seen.clear();
  EXPECT_TRUE(evaluate_zone(m, system, wave, 1, bars, phi));  // no points, no bar
  EXPECT_TRUE(bars.seen.empty());
  EXPECT_TRUE(phi.empty());
  // With four points the second report is 50, so the evaluation stops there and returns false.
  bars.stop_at = 50;
  EXPECT_FALSE(evaluate_zone(m, system, wave, 0, bars, phi));
  EXPECT_EQ(bars.seen.back(), std::make_pair(1005, 50));
}

TEST(BemSystem, LastZoneWithAnOnshoreDepthLineIsAMatrixError) {
  // No following zone holds copies of these elements, so each brings two rows but one unknown. One
  // element gives 12 + 2 = 14 rows for 13 unknowns, twelve give 36 for 24.
  for (std::size_t loop_nodes : {1u, 2u, 12u}) {
    ZoneModel m;
    Zone& z1 = m.zones.emplace_back();
    z1.depth = 10.0f;
    add_island(z1, 1, 12, 5.0, 0.0, 1.0f);
    // A ring of one node closed on itself would have zero length, so this case uses a short open
    // segment and sets its range by hand, right after the island's 12 elements.
    if (loop_nodes == 1) {
      const std::vector<float> x{20.0f, 22.0f}, y{0.0f, 0.0f};
      OPENELEMENTS(x, y, 1.0f, 2, z1);
      z1.depth_line = {13, 13};
    } else {
      add_depth_loop(z1, loop_nodes, 20.0);
    }
    z1.depth_line_count = 1;
    BemSystem system;
    NullProgress progress;
    EXPECT_EQ(system.solve_first_direction(m, {8.0f, 0.0f}, progress), SolveOutcome::matrix_error)
        << loop_nodes;
  }
}

TEST(BemSystem, CancelOnTheRowBarStopsTheAssembly) {
  ZoneModel m = two_zone_model();
  BemSystem system;
  CountingProgress progress;
  progress.cancel_bar = 1002;
  progress.cancel_after = 50;
  EXPECT_EQ(system.solve_first_direction(m, {7.0f, 0.0f}, progress), SolveOutcome::cancelled);
  // The sink records a report before it answers, so the 50th is included: 42 rows of zone 1 and 8
  // of zone 2, and none after the stop.
  EXPECT_EQ(progress.zone_rows.size(), 50u);
}

TEST(BemSystem, RangesThatDoNotFitAreRefused) {
  ZoneModel m = two_zone_model();
  m.zones[1].offshore = {1, 29};  // one copy fewer than zone 1's depth-line elements
  EXPECT_FALSE(zone_model_fits(m));
  // Rebuilt so that the second check sees one wrong range: 500 lies far beyond the zone's 42
  // elements.
  m = two_zone_model();
  m.zones[0].reflecting.last = 500;
  EXPECT_FALSE(zone_model_fits(m));
  BemSystem system;
  NullProgress progress;
  // The solver makes the same check itself and returns bad_model, without relying on the caller to
  // have tested the model first.
  EXPECT_EQ(system.solve_first_direction(m, {7.0f, 0.0f}, progress), SolveOutcome::bad_model);
}

}  // namespace
}  // namespace solver
