/*
 * Feeds hand-made components into the per-point sums and checks the Kd and period ratio that come
 * out. The sums are sized from a zone model, `add` is called for each component with zone, point,
 * amplitude, energy ratio and period, and `finish` then turns the sums into results, so it comes
 * after the last `add` and before any reading.
 */
#include "solvers/irregular/wave_accumulators.h"

#include <gtest/gtest.h>

#include <cmath>

namespace solver {
namespace {

// Only the number of points per zone matters for the sums, so the coordinates are all zero.
ZoneModel model_with_points(std::initializer_list<std::size_t> counts) {
  ZoneModel m;
  for (std::size_t n : counts) {
    Zone z;
    z.eval_x.assign(n, 0.0f);
    z.eval_y.assign(n, 0.0f);
    m.zones.push_back(z);
  }
  return m;
}

TEST(WaveAccumulators, KdIsTheEnergyWeightedRootMeanSquareOverTheFrequencies) {
  WaveAccumulators sums(model_with_points({2}));
  // Two frequencies of periods 6 and 9 s; the second one in two directions.
  sums.add(0, 0, 0.5f, 1.0f, 6.0f);
  sums.add(0, 0, 1.2f, 0.25f, 9.0f);
  sums.add(0, 0, 0.8f, 0.75f, 9.0f);
  sums.finish(2, 8.0f);
  // s1 = 0.25 + 0.36 + 0.48 = 1.09, so Kd = sqrt(1.09 / 2) = 0.738.
  const double s1 = 0.25 + 1.44 * 0.25 + 0.64 * 0.75;
  const double s2 = 36 * 0.25 + 81 * (1.44 * 0.25 + 0.64 * 0.75);
  EXPECT_NEAR(sums.kd(0)[0], std::sqrt(s1 / 2), 1e-6);
  EXPECT_NEAR(sums.ratio(0)[0], std::sqrt(s2 / s1) / 0.9 / 8.0, 1e-6);
}

TEST(WaveAccumulators, OneComponentGivesItsAmplitudeAndPeriodOverTheSignificantPeriod) {
  WaveAccumulators sums(model_with_points({1, 0, 3}));
  sums.add(2, 1, 0.7f, 1.0f, 7.2f);
  sums.finish(1, 8.0f);
  EXPECT_FLOAT_EQ(sums.kd(2)[1], 0.7f);
  EXPECT_FLOAT_EQ(sums.ratio(2)[1], 7.2f / 0.9f / 8.0f);
  EXPECT_TRUE(sums.kd(1).empty());
}

TEST(WaveAccumulators, APointWithoutEnergyHasKdAndPeriodRatioZero) {
  WaveAccumulators sums(model_with_points({2}));
  sums.add(0, 1, 0.0f, 1.0f, 7.0f);  // a component that does not reach the point
  sums.finish(3, 8.0f);
  // Point 0 received no component and point 1 one of zero amplitude. Both have zero energy, where
  // the quotient of the sums would be 0 / 0.
  for (std::size_t p = 0; p < 2; ++p) {
    EXPECT_EQ(sums.kd(0)[p], 0.0f);
    EXPECT_EQ(sums.ratio(0)[p], 0.0f);  // not NaN
  }
  EXPECT_EQ(period_ratio(0.0f, 0.0f, 8.0f), 0.0f);
}

}  // namespace
}  // namespace solver
