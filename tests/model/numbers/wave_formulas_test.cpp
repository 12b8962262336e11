/*
 * Checks the wave formulas against known values and limits: the wavelength for a period and a
 * depth, the shortest period for a number of bands, and an approximate error function. Input
 * without a meaning must give 0, and extreme input must still end with a finite number.
 */
#include "model/numbers/wave_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

double deep_water_length(double T) { return 9.8 * T * T / (2.0 * std::numbers::pi); }

TEST(Wavelength, KnownValuesAndDeepWater) {
  EXPECT_NEAR(cal_hlen(10, 10), 92.32, 0.005);
  // At a depth of ten deep-water lengths tanh(2 pi h / L) is 1 in double precision, so the general
  // formula must meet the deep-water one.
  for (double T : {1.0, 5.0, 12.0}) {
    const double l0 = deep_water_length(T);
    EXPECT_NEAR(cal_hlen(T, 10 * l0), l0, l0 * 1e-6) << T;
  }
  // Shallow water: close to T sqrt(g h).
  EXPECT_NEAR(cal_hlen(100, 0.5), 100 * std::sqrt(9.8 * 0.5), 1.0);
}

TEST(Wavelength, RefusedInputGivesZeroAtOnce) {
  for (const auto& [T, h] : {std::pair{0.0, 10.0}, {-1.0, 10.0}, {10.0, 0.0}, {10.0, -5.0},
                             {std::nan(""), 10.0}}) {
    EXPECT_EQ(cal_hlen(T, h), 0.0) << T << " " << h;
  }
}

TEST(Wavelength, ExtremeInputEndsWithANumber) {
  for (const auto& [T, h] : {std::pair{1e-6, 1e6}, {1e6, 1e-6}, {1e300, 1.0}, {1.0, 1e300}}) {
    const double l = cal_hlen(T, h);
    EXPECT_TRUE(std::isfinite(l) && l >= 0.0) << T << " " << h << " -> " << l;
  }
}

TEST(ShortestPeriod, OneBandAndNone) {
  double shortest = 0;
  EXPECT_EQ(cal_wt(1, 8, &shortest), 0);
  EXPECT_NEAR(shortest, 1.0 / (std::sqrt(2.912 * 0.5) / (0.9 * 8)), 1e-6);
  // Without bands the result is the marker 99999.9, not a period.
  cal_wt(0, 8, &shortest);
  EXPECT_EQ(shortest, 99999.9);
}

TEST(ShortestPeriod, MoreBandsGiveShorterPeriods) {
  double previous = 1e9;
  for (int n : {1, 2, 5, 10, 31}) {
    double shortest = 0;
    cal_wt(n, 8, &shortest);
    EXPECT_LT(shortest, previous) << n;
    EXPECT_GT(shortest, 0.0);
    previous = shortest;
  }
}

TEST(ErrorFunction, ApproximationValues) {
  // The approximation leaves about 1e-9 at zero, so its result must not be compared with an exact
  // 0.
  EXPECT_NEAR(cal_erf(0), 1e-9, 0.5e-9);
  EXPECT_NEAR(cal_erf(3), 0.99998, 0.000005);
  for (double x : {0.1, 0.5, 1.0, 2.0}) EXPECT_NEAR(cal_erf(x), std::erf(x), 1.5e-7) << x;
}

}  // namespace
