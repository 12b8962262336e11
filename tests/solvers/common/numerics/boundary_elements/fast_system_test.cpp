// The multi-core assembly, factorisation and evaluation of whole
// boundary-element systems against the sequential reference, on the
// physical validation plans: an island, a cylinder inside a second zone of
// equal depth, and a long wall.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "solvers/common/entry_frame.h"
#include "solvers/common/numerics/boundary_elements/bem_system.h"
#include "solvers/common/numerics/boundary_elements/elements.h"
#include "solvers/common/numerics/boundary_elements/parallel_evaluation.h"
#include "solvers/common/numerics/solver_options.h"

namespace solver {
namespace {

constexpr double kTwoPi = 6.28318530717958647692;
constexpr float kDepth = 10.0f;
constexpr float kPeriod = 8.0f;

const SolverOptions kReference{SolverAlgorithm::reference, 1, 0};
const SolverOptions kFast{SolverAlgorithm::fast, 3, 32};

struct Ring {
  std::vector<float> x, y;
};

// With `closed`, the first node is repeated at the end. The index i % n makes the repeat exactly
// equal to the first node, so the line closes without a gap, and 160 elements get the 161 nodes
// OPENELEMENTS needs.
Ring ring(std::size_t n, double radius, bool closed = false) {
  Ring r;
  for (std::size_t i = 0; i < n + (closed ? 1 : 0); ++i) {
    const double t = kTwoPi * static_cast<double>(i % n) / static_cast<double>(n);
    r.x.push_back(static_cast<float>(radius * std::cos(t)));
    r.y.push_back(static_cast<float>(radius * std::sin(t)));
  }
  return r;
}

// The range is inclusive and counts elements from 1, hence j - 1 below. A reflection of 1 gives
// absorption 0, and 0.5 gives 0.5 / 1.5 = 1/3.
void reflect(Zone& z, ElementRange r, float reflection) {
  z.reflecting = r;
  for (std::size_t j = r.first; j <= r.last; ++j) {
    z.elements[j - 1].reflection = reflection;
    z.elements[j - 1].absorption = (1.0f - reflection) / (1.0f + reflection);
  }
}

void add_island(Zone& z, std::size_t nodes, double radius, std::size_t zone_number, float r) {
  // Taken before the ring is added, so that the island's range starts after the elements already
  // there: behind 160 line elements, 72 nodes become 161 to 232. In zone 1 numbering restarts at
  // one, so that zone must hold no elements when this is called.
  const std::size_t before = z.elements.size();
  const Ring c = ring(nodes, radius);
  const std::vector<std::size_t> counts{nodes};
  CLOSEDELEMENTS(counts, zone_number == 1 ? 0 : 1, 1.0f, c.x, c.y, z, zone_number);
  z.island_count = 1;
  reflect(z, {before + 1, z.elements.size()}, r);
}

// Points on rings of 1.2 to 3 times `radius`.
void add_points(Zone& z, double radius) {
  // Four rings of 24 points add 96 points to the zone.
  for (double factor : {1.2, 1.5, 2.0, 3.0}) {
    const Ring r = ring(24, factor * radius);
    z.eval_x.insert(z.eval_x.end(), r.x.begin(), r.x.end());
    z.eval_y.insert(z.eval_y.end(), r.y.begin(), r.y.end());
  }
}

ZoneModel island_plan() {
  ZoneModel m;
  Zone& z = m.zones.emplace_back();
  z.depth = kDepth;
  add_island(z, 200, 10.0, 1, 0.5f);
  add_points(z, 10.0);
  return m;
}

// Two zones share one circular line of radius 25: it is the depth line of zone 1 and the offshore
// boundary of zone 2. Only zone 1 gets evaluation points, so evaluating zone 2 has to succeed with
// none.
ZoneModel two_zone_plan_of(std::size_t line_elements, std::size_t island_nodes) {
  ZoneModel m;
  Zone& z1 = m.zones.emplace_back();
  z1.depth = kDepth;
  z1.depth_line_count = 1;
  const Ring line = ring(line_elements, 25.0, true);
  OPENELEMENTS(line.x, line.y, 1.0f, 1, z1);
  z1.depth_line = {1, line_elements};
  add_points(z1, 12.0);
  // Built as a local and pushed last, because growing m.zones can move its zones and leave the
  // reference z1 dangling.
  Zone z2;
  z2.depth = kDepth;
  for (const Element& e : z1.elements) {
    // Same midpoint and length, but the tangent is reversed, since the two zones lie on opposite
    // sides of the line. Copying in order keeps element j of zone 2 opposite element j of zone 1.
    Element copy = e;
    copy.tx = -e.tx;
    copy.ty = -e.ty;
    z2.elements.push_back(copy);
  }
  z2.offshore = {1, line_elements};
  // Must follow the line's copies, which have to hold numbers 1 to line_elements for the offshore
  // range to be right.
  add_island(z2, island_nodes, 10.0, 2, 1.0f);
  m.zones.push_back(z2);
  return m;
}

ZoneModel two_zone_plan() { return two_zone_plan_of(160, 72); }

// Zones large enough to be shared out among threads in tiles of pairs,
// with potential rows and offshore rows.
ZoneModel large_two_zone_plan() { return two_zone_plan_of(330, 150); }

ZoneModel wall_plan() {
  ZoneModel m;
  Zone& z = m.zones.emplace_back();
  z.depth = kDepth;
  z.land_run_count = 1;
  // 270 elements over 700 m are about 2.6 m each.
  const std::size_t n = 270;
  std::vector<float> x(n + 1), y(n + 1, 0.0f);
  // x falls from 350 to -350; this direction of travel turns the wall's normal towards +y, where
  // the evaluation points lie.
  for (std::size_t i = 0; i <= n; ++i) x[i] = 350.0f - 700.0f * static_cast<float>(i) / n;
  OPENELEMENTS(x, y, 1.0f, 1, z);
  reflect(z, {1, n}, 1.0f);
  // 17 columns by 8 rows give 136 points, none of them on the wall itself because j starts at 1.
  for (int i = -8; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j) {
      z.eval_x.push_back(17.7f * static_cast<float>(i));
      z.eval_y.push_back(8.85f * static_cast<float>(j));
    }
  return m;
}

struct Plan {
  const char* name;
  // A function rather than a finished model, so that each caller gets a fresh one; solving writes
  // values such as the wave number into the model.
  ZoneModel (*build)();
  // In radians; the wall's -1.5707964 is a wave running straight at it, towards -y.
  float direction;
};

const Plan kPlans[] = {{"Island", island_plan, 0.3f},
                       {"CylinderInASecondZone", two_zone_plan, 0.0f},
                       {"Wall", wall_plan, -1.5707964f},
                       {"LargeCylinderInASecondZone", large_two_zone_plan, 0.2f}};

// One solve of a plan under the given options, and its Kd at every point.
struct Solved {
  ZoneModel model;
  BemSystem system;
  // Starts as a failure, so that a Solved that was never run cannot pass for a solved one.
  SolveOutcome outcome = SolveOutcome::bad_model;
  std::vector<std::vector<cfloat>> phi;  // per zone
};

void solve(const Plan& plan, const SolverOptions& options, Solved& s) {
  // The options are shared state that the solve and evaluate_zone are not handed as arguments, so
  // they stay set until the last zone is evaluated.
  set_solver_options(options);
  s.model = plan.build();
  NullProgress quiet;
  const WaveComponent wave{kPeriod, plan.direction};
  s.outcome = s.system.solve_first_direction(s.model, wave, quiet);
  s.phi.resize(s.model.zones.size());
  for (std::size_t g = 0; g < s.model.zones.size(); ++g)
    EXPECT_TRUE(evaluate_zone(s.model, s.system, wave, g, quiet, s.phi[g]));
  clear_solver_options();
}

class FastPlans : public ::testing::TestWithParam<Plan> {};

TEST_P(FastPlans, AssemblyIsTheReferenceBitForBit) {
  // One model for each system, so that neither assembly works on values the other has stored.
  ZoneModel a = GetParam().build(), b = GetParam().build();
  BemSystem reference, fast;
  NullProgress quiet;
  const WaveComponent wave{kPeriod, GetParam().direction};
  set_solver_options(kReference);
  ASSERT_EQ(reference.assemble_first_direction(a, wave, quiet), SolveOutcome::solved);
  set_solver_options(kFast);
  ASSERT_EQ(fast.assemble_first_direction(b, wave, quiet), SolveOutcome::solved);
  clear_solver_options();
  // The system has to be larger than one block, or the plan would not exercise work across blocks.
  ASSERT_GT(fast.order(), block_columns(kFast));
  // Counting gives one failure instead of one for each entry. The comparison is exact, though +0
  // equals -0, and a NaN counts as different even from another NaN.
  std::size_t different = 0;
  for (std::size_t i = 0; i < fast.order(); ++i)
    for (std::size_t j = 0; j < fast.order(); ++j) different += fast.matrix(i, j) != reference.matrix(i, j);
  EXPECT_EQ(different, 0u);
}

// A system assembled again over the values of a larger one: every entry
// the assembly does not write is cleared, so the matrix is the reference's.
TEST_P(FastPlans, AssemblyOverAnEarlierSystemIsTheReferenceBitForBit) {
  // The earlier plan has 330 line and 150 island elements, so the smaller plans reuse only part of
  // its storage. For the largest plan the sizes are equal and only the direction differs.
  ZoneModel earlier = large_two_zone_plan(), a = GetParam().build(), b = GetParam().build();
  BemSystem reference, fast;
  NullProgress quiet;
  const WaveComponent wave{kPeriod, GetParam().direction};
  set_solver_options(kFast);
  ASSERT_EQ(fast.assemble_first_direction(earlier, {kPeriod, 0.7f}, quiet), SolveOutcome::solved);
  ASSERT_EQ(fast.assemble_first_direction(b, wave, quiet), SolveOutcome::solved);
  set_solver_options(kReference);
  ASSERT_EQ(reference.assemble_first_direction(a, wave, quiet), SolveOutcome::solved);
  clear_solver_options();
  std::size_t different = 0;
  for (std::size_t i = 0; i < fast.order(); ++i)
    for (std::size_t j = 0; j < fast.order(); ++j) different += fast.matrix(i, j) != reference.matrix(i, j);
  EXPECT_EQ(different, 0u);
}

TEST_P(FastPlans, StrengthsAndKdAgreeWithTheReference) {
  Solved reference, fast;
  solve(GetParam(), kReference, reference);
  solve(GetParam(), kFast, fast);
  ASSERT_EQ(reference.outcome, SolveOutcome::solved);
  ASSERT_EQ(fast.outcome, SolveOutcome::solved);
  for (std::size_t g = 0; g < fast.model.zones.size(); ++g) {
    const std::vector<cfloat>& x = fast.system.zone_solution(g);
    const std::vector<cfloat>& y = reference.system.zone_solution(g);
    // Relative error of the zone's strengths in the 2-norm, summed in double to keep rounding of
    // the sums out of the result. If the reference were all zero, 0 / 0 would give NaN and the
    // check would fail.
    double d2 = 0, y2 = 0;
    for (std::size_t j = 0; j < x.size(); ++j) {
      d2 += std::norm(std::complex<double>(x[j]) - std::complex<double>(y[j]));
      y2 += std::norm(std::complex<double>(y[j]));
    }
    EXPECT_LT(std::sqrt(d2 / y2), 1e-4) << "zone " << g + 1;
    ASSERT_EQ(fast.phi[g].size(), reference.phi[g].size());
    for (std::size_t p = 0; p < fast.phi[g].size(); ++p)
      EXPECT_NEAR(wave_height_ratio(fast.phi[g][p]), wave_height_ratio(reference.phi[g][p]), 1e-4)
          << "zone " << g + 1 << " point " << p + 1;
  }
}

TEST_P(FastPlans, AllDirectionsAtOnceEqualEachDirectionAlone) {
  set_solver_options(kFast);
  ZoneModel m = GetParam().build();
  BemSystem system;
  NullProgress quiet;
  std::vector<DirectionField> fields;
  std::vector<std::vector<std::vector<cfloat>>> alone;  // [direction][zone][point]
  for (const float direction : {0.1f, 0.5f, -0.7f}) {
    const WaveComponent wave{kPeriod, direction};
    // The first direction has to go through solve_first_direction, whose factors the later ones
    // reuse; all three share one period.
    const SolveOutcome r = fields.empty() ? system.solve_first_direction(m, wave, quiet)
                                          : system.solve_next_direction(m, wave, quiet);
    ASSERT_EQ(r, SolveOutcome::solved);
    DirectionField& f = fields.emplace_back();
    f.component = wave;
    auto& zones = alone.emplace_back();
    for (std::size_t g = 0; g < m.zones.size(); ++g) {
      // Strengths are copied and potentials computed inside the loop, because the next solve
      // replaces what zone_solution returns.
      f.sigma.push_back(system.zone_solution(g));
      auto& points = zones.emplace_back();
      for (std::size_t p = 0; p < m.zones[g].eval_x.size(); ++p)
        points.push_back(wave_potential(m, system, wave, g, m.zones[g].eval_x[p], m.zones[g].eval_y[p]));
    }
  }
  for (std::size_t g = 0; g < m.zones.size(); ++g) {
    std::vector<cfloat> phi;
    ASSERT_TRUE(evaluate_zone_directions(m, fields, g, quiet, phi, kFast));
    const std::size_t points = m.zones[g].eval_x.size();
    ASSERT_EQ(phi.size(), points * fields.size());
    // Directions lie side by side for each point: with three directions, point 2 and direction 1
    // are at 2 * 3 + 1 = 7. Equality is exact, so evaluating together may not change a single
    // rounding.
    for (std::size_t p = 0; p < points; ++p)
      for (std::size_t d = 0; d < fields.size(); ++d) EXPECT_EQ(phi[p * fields.size() + d], alone[d][g][p]);
  }
  clear_solver_options();
}

// Directions solved together, in more than one group, after the first
// one's factorisation alone, give each direction the strengths of its own
// solve.
TEST_P(FastPlans, DirectionsTogetherEqualEachDirectionAlone) {
  set_solver_options(kFast);
  ZoneModel m = GetParam().build();
  NullProgress quiet;
  std::vector<WaveComponent> all;
  // 19 directions from -0.9 to 0.9 radians in steps of 0.1.
  for (int d = 0; d <= 18; ++d) all.push_back({kPeriod, -0.9f + 0.1f * static_cast<float>(d)});
  BemSystem one_by_one, together;
  // This only prepares the factors, so all[0] is passed again below to get its strengths with the
  // rest.
  ASSERT_EQ(together.factorise_first_direction(m, all[0], quiet), SolveOutcome::solved);
  ASSERT_EQ(together.solve_next_directions(m, all, quiet), SolveOutcome::solved);
  for (std::size_t d = 0; d < all.size(); ++d) {
    ASSERT_EQ(d == 0 ? one_by_one.solve_first_direction(m, all[d], quiet)
                     : one_by_one.solve_next_direction(m, all[d], quiet),
              SolveOutcome::solved);
    for (std::size_t g = 0; g < m.zones.size(); ++g)
      EXPECT_EQ(together.direction_solution(d, g), one_by_one.zone_solution(g)) << "direction " << d << " zone " << g;
  }
  clear_solver_options();
}

// The only direction of its factors, whose evaluation rows are formed
// beside its back substitution (as many as there is time for): the
// strengths and potentials of a first direction, bit for bit; a next
// direction after it factorises again.
TEST_P(FastPlans, OnlyDirectionGivesTheFirstDirectionsValues) {
  Solved first;
  solve(GetParam(), kFast, first);
  ASSERT_EQ(first.outcome, SolveOutcome::solved);
  // solve() cleared the options on its way out, so they are set again here.
  set_solver_options(kFast);
  ZoneModel m = GetParam().build();
  NullProgress quiet;
  const WaveComponent wave{kPeriod, GetParam().direction};
  BemSystem only;
  ASSERT_EQ(only.solve_only_direction(m, wave, quiet), SolveOutcome::solved);
  for (std::size_t g = 0; g < m.zones.size(); ++g) {
    EXPECT_EQ(only.zone_solution(g), first.system.zone_solution(g)) << "zone " << g + 1;
    std::vector<cfloat> phi;
    // Evaluated before the next direction is solved, while the system still holds the strengths of
    // `wave`.
    ASSERT_TRUE(evaluate_zone(m, only, wave, g, quiet, phi));
    EXPECT_EQ(phi, first.phi[g]) << "zone " << g + 1;
  }
  const WaveComponent next{kPeriod, GetParam().direction + 0.4f};
  ASSERT_EQ(only.solve_next_direction(m, next, quiet), SolveOutcome::solved);
  // A system with no history supplies the expected strengths for the second direction.
  BemSystem fresh;
  ASSERT_EQ(fresh.solve_first_direction(m, next, quiet), SolveOutcome::solved);
  for (std::size_t g = 0; g < m.zones.size(); ++g)
    EXPECT_EQ(only.zone_solution(g), fresh.zone_solution(g)) << "zone " << g + 1;
  clear_solver_options();
}

// The plan's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(ValidationPlans, FastPlans, ::testing::ValuesIn(kPlans),
                         [](const auto& info) { return std::string(info.param.name); });

// Bar values of one bar; cancels when the bar reaches `cancel_at`.
class BarValues : public ProgressSink {
 public:
  // The default of 101 lies above every percentage, so such a sink never cancels.
  explicit BarValues(int bar, int cancel_at = 101) : bar_(bar), cancel_at_(cancel_at) {}
  // Returning false asks the caller to stop. The value is stored first, so the cancelling report
  // is itself counted by at_or_above. The vector has no lock, so calls must not overlap, even when
  // several threads do the work.
  bool report(Stage stage, int percent) override {
    const int bar = progress_bar(stage);
    if (bar != bar_) return true;
    values.push_back(percent);
    return percent < cancel_at_;
  }
  std::size_t at_or_above(int percent) const {
    return static_cast<std::size_t>(
        std::count_if(values.begin(), values.end(), [&](int v) { return v >= percent; }));
  }
  std::vector<int> values;

 private:
  int bar_;
  int cancel_at_;
};

TEST(FastBars, AssemblyAndEvaluationReachOneHundredAndStopOnACancel) {
  set_solver_options({SolverAlgorithm::fast, 4, 0});
  ZoneModel m = island_plan();
  // Emptied first, so that the new island is numbered 1 to 1200.
  m.zones[0].elements.clear();
  add_island(m.zones[0], 1200, 120.0, 1, 0.5f);  // enough rows for several threads
  const WaveComponent wave{kPeriod, 0.0f};
  BemSystem system;
  BarValues rows(1002);
  ASSERT_EQ(system.assemble_first_direction(m, wave, rows), SolveOutcome::solved);
  ASSERT_GT(rows.values.size(), 1u);
  EXPECT_EQ(rows.values.back(), 100);
  EXPECT_TRUE(std::is_sorted(rows.values.begin(), rows.values.end()));

  BarValues cancelling(1002, 30);
  EXPECT_EQ(system.solve_first_direction(m, wave, cancelling), SolveOutcome::cancelled);
  // The one value is the report that cancelled; a second would mean that a thread went on
  // reporting afterwards.
  EXPECT_EQ(cancelling.at_or_above(30), 1u);  // nothing after the cancel

  NullProgress quiet;
  m.zones[0].eval_x.assign(2000, 0.0f);
  m.zones[0].eval_y.assign(2000, 0.0f);
  // A grid of 50 by 40 points 1 m apart, with x from 130 to 179, so all lie outside the island of
  // radius 120. Point 73 is at (153, 1).
  for (std::size_t p = 0; p < 2000; ++p) {
    m.zones[0].eval_x[p] = 130.0f + static_cast<float>(p % 50);
    m.zones[0].eval_y[p] = static_cast<float>(p / 50);
  }
  // The last solve was cancelled, so a complete one is needed before anything can be evaluated.
  ASSERT_EQ(system.solve_first_direction(m, wave, quiet), SolveOutcome::solved);
  std::vector<cfloat> phi;
  BarValues points(1005);
  EXPECT_TRUE(evaluate_zone(m, system, wave, 0, points, phi));
  EXPECT_EQ(points.values.back(), 100);
  BarValues stop(1005, 20);
  EXPECT_FALSE(evaluate_zone(m, system, wave, 0, stop, phi));
  EXPECT_EQ(stop.at_or_above(20), 1u);
  clear_solver_options();
}

}  // namespace
}  // namespace solver
