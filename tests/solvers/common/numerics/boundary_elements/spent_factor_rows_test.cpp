// The evaluation rows formed in the spent multipliers of a factorisation:
// the rows GREENROW gives, laid out zone by zone as far as the strictly
// lower triangle holds them, clear of the upper triangle and of the cache
// line before each diagonal.

#include "solvers/common/numerics/boundary_elements/spent_factor_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solvers/common/numerics/boundary_elements/elements.h"
#include "solvers/common/numerics/boundary_elements/green_rows.h"
#include "solvers/common/numerics/boundary_elements/source_field.h"
#include "tests/solvers/common/numerics/dense_lu/dense_systems.h"

namespace solver::testing {
namespace {

const SolverOptions kThreeThreads{SolverAlgorithm::fast, 3, 0};
const cfloat kUntouched{-7.0f, 7.0f};

// An open arc of `elements` elements round the origin, wave number 0.4,
// and `points` points on a ring outside it.
Zone arc_zone(std::size_t elements, std::size_t points, double radius) {
  Zone z;
  z.depth = 10.0f;
  std::vector<float> x, y;
  for (std::size_t i = 0; i <= elements; ++i) {
    const double t = 4.0 * static_cast<double>(i) / static_cast<double>(elements);
    x.push_back(static_cast<float>(radius * std::cos(t)));
    y.push_back(static_cast<float>(radius * std::sin(t)));
  }
  OPENELEMENTS(x, y, 1.0f, 1, z);
  z.wave_number = 0.4f;
  for (std::size_t p = 0; p < points; ++p) {
    const double t = 0.37 * static_cast<double>(p);
    z.eval_x.push_back(static_cast<float>(1.6 * radius * std::cos(t)));
    z.eval_y.push_back(static_cast<float>(1.6 * radius * std::sin(t)));
  }
  return z;
}

// Zone 1 of 150 elements with 30 points, zone 2 of 40 elements with 5.
ZoneModel two_zones() {
  ZoneModel m;
  m.zones.push_back(arc_zone(150, 30, 30.0));
  m.zones.push_back(arc_zone(40, 5, 8.0));
  return m;
}

// What the evaluation forms without the held rows.
cfloat field_of(const Zone& z, std::size_t p, cfloat start, const std::vector<cfloat>& sigma) {
  std::vector<cfloat> row(z.elements.size());
  GREENROW(z.eval_x[p], z.eval_y[p], z, kNoElement, row);
  return add_source_field(start, row, sigma);
}

class HeldRows : public ::testing::TestWithParam<std::size_t> {};

// A triangle large enough for all, and two that hold some of each zone's
// (the first points of zone 1, then as many of zone 2's as the rest holds).
TEST_P(HeldRows, AreTheRowsOfGreenRowAsFarAsTheTriangleHoldsThem) {
  const std::size_t order = GetParam();
  const ZoneModel m = two_zones();
  Dense spent(order);
  std::fill(spent.a.begin(), spent.a.end(), kUntouched);
  SpentFactorRows rows;
  rows.lay_out(m, spent.view());
  const std::atomic<bool> stop{false};
  rows.form(m, stop, kThreeThreads);

  // Room of row i: i - 8 entries.
  std::size_t room = 0;
  for (std::size_t i = 9; i < order; ++i) room += i - 8;
  std::vector<std::size_t> expected(2);
  for (std::size_t g = 0; g < 2; ++g) {
    const std::size_t na = m.zones[g].elements.size();
    expected[g] = std::min(m.zones[g].eval_x.size(), room / na);
    room -= expected[g] * na;
  }
  for (std::size_t g = 0; g < 2; ++g) {
    const Zone& z = m.zones[g];
    std::vector<cfloat> sigma = random_vector(z.elements.size(), static_cast<unsigned>(g + 3));
    std::size_t held = 0;
    for (std::size_t p = 0; p < z.eval_x.size(); ++p) {
      SCOPED_TRACE(::testing::Message() << "zone " << g + 1 << " point " << p + 1);
      if (!rows.holds(g, p, z.eval_x[p], z.eval_y[p])) continue;
      ++held;
      const cfloat start{0.25f, -0.5f};
      EXPECT_EQ(rows.add_source_field(g, p, start, sigma), field_of(z, p, start, sigma));
    }
    EXPECT_EQ(held, expected[g]) << "zone " << g + 1;
  }
  std::size_t overwritten = 0;
  for (std::size_t i = 0; i < order; ++i)
    for (std::size_t j = i >= 8 ? i - 8 : 0; j < order; ++j) overwritten += spent(i, j) != kUntouched;
  EXPECT_EQ(overwritten, 0u);
}

INSTANTIATE_TEST_SUITE_P(Orders, HeldRows, ::testing::Values(std::size_t{140}, std::size_t{103}, std::size_t{70}),
                         [](const auto& info) { return "Order" + std::to_string(info.param); });

TEST(HeldRowsLimits, NoneAreHeldAfterAStopOrAnotherPointOrAClear) {
  const ZoneModel m = two_zones();
  Dense spent(140);
  SpentFactorRows rows;
  rows.lay_out(m, spent.view());
  const std::atomic<bool> stopped{true};
  rows.form(m, stopped, kThreeThreads);
  EXPECT_FALSE(rows.holds(0, 0, m.zones[0].eval_x[0], m.zones[0].eval_y[0]));

  const std::atomic<bool> going_on{false};
  rows.form(m, going_on, kThreeThreads);
  EXPECT_TRUE(rows.holds(0, 0, m.zones[0].eval_x[0], m.zones[0].eval_y[0]));
  EXPECT_FALSE(rows.holds(0, 0, m.zones[0].eval_x[0] + 1.0f, m.zones[0].eval_y[0]));  // not that point's row
  EXPECT_FALSE(rows.holds(2, 0, 0.0f, 0.0f));                                        // no such zone
  rows.clear();
  EXPECT_FALSE(rows.holds(0, 0, m.zones[0].eval_x[0], m.zones[0].eval_y[0]));
}

}  // namespace
}  // namespace solver::testing
