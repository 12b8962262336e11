/*
 * Checks how an irregular sea is cut into single waves, from the error function up to the two
 * division tables. The frequency division gives equal-energy periods, and the direction division
 * then takes one such period, derives its spreading parameter and returns bins of centre, width
 * and energy ratio. Expected numbers are literals in case tables, so a change of the binning rules
 * shows up as a changed row. Further tests sweep many inputs for the rules that hold regardless of
 * the numbers, and try the limits of the accepted counts.
 */
#include "solvers/irregular/component_division.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace solver {
namespace {

// Degrees per radian: the direction tables hold radians, while the cases below and the angles
// passed in are degrees.
constexpr double kDeg = 180.0 / 3.14159265358979;

TEST(ErrorFunction, FollowsTheLibraryErfWithinTheApproximation) {
  // The negative argument checks the odd symmetry, erf(-x) = -erf(x). The tolerance is a few
  // rounding steps of a float near 1.
  for (float x : {0.0f, 0.1f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 5.0f, -0.7f}) {
    EXPECT_NEAR(ERRORFUNCTION(x), std::erf(x), 3e-7) << x;
  }
}

struct FrequencyCase {
  int count;
  float significant_period;
  std::vector<double> frequency;  // Hz
};

TEST(FrequencyDivision, ReproducesTheTablesOfEqualEnergy) {
  const std::vector<FrequencyCase> cases = {
      // One division: a_0 = 0.5, a_1 = 0, f = sqrt(1.456) / (0.9 T1/3).
      {1, 10.0f, {std::sqrt(1.456) / 9.0}},
      {5, 8.0f, {0.101107, 0.120286, 0.138353, 0.164194, 0.263894}},
      {10, 12.0f, {0.063079, 0.071468, 0.077348, 0.082936, 0.088827, 0.095522, 0.103735,
                   0.114905, 0.133184, 0.210152}},
  };
  for (const FrequencyCase& c : cases) {
    const FrequencyTable t = FREQUENCYDIVISION(c.count, c.significant_period);
    // The sizes are asserted first because the loop indexes both vectors by the expected length.
    ASSERT_EQ(t.frequency.size(), c.frequency.size());
    ASSERT_EQ(t.period.size(), c.frequency.size());
    for (std::size_t i = 0; i < c.frequency.size(); ++i) {
      EXPECT_NEAR(t.frequency[i], c.frequency[i], 2e-6) << c.count << " i=" << i;
      // The bound is relative to the period: at 0.101107 Hz the period is 9.89 s and may be off by
      // about 0.002 s.
      EXPECT_NEAR(t.period[i], 1.0 / c.frequency[i], 2e-4 / c.frequency[i]) << c.count;
    }
  }
}

TEST(FrequencyDivision, RefusesCountsOutsideTheTable) {
  // The accepted counts are 1 to 31. A zero period is refused even with a valid count.
  EXPECT_THROW(FREQUENCYDIVISION(0, 8.0f), std::invalid_argument);
  EXPECT_THROW(FREQUENCYDIVISION(32, 8.0f), std::invalid_argument);
  EXPECT_THROW(FREQUENCYDIVISION(3, 0.0f), std::invalid_argument);
  EXPECT_EQ(FREQUENCYDIVISION(31, 8.0f).period.size(), 31u);
}

TEST(SpreadingParameter, PeakFrequencyTakesTheUpperBranch) {
  const float t13 = 10.0f;
  // The peak period is 1.05 T1/3, so here f / fp = 1 and the parameter is smax itself. Below, 8.4
  // / 12 = 0.7 and 75 * 0.7^5 = 12.605, then 8.4 / 8 = 1.05 and 10 * 1.05^-2.5 = 8.852.
  EXPECT_EQ(spreading_parameter(10.0f, 1.05f * t13, t13), 10.0f);
  EXPECT_NEAR(spreading_parameter(75.0f, 12.0f, 8.0f), 12.605250, 1e-4);  // (f / fp)^5
  EXPECT_NEAR(spreading_parameter(10.0f, 8.0f, 8.0f), 8.851701, 1e-5);    // (f / fp)^-2.5
}

struct DirectionCase {
  const char* name;
  float smax, period, significant_period, theta_p, theta_min, theta_max;
  int divisions;
  double spreading;
  std::vector<double> centre, width, ratio;  // degrees; ratios after dropping
};

TEST(DirectionDivision, ReproducesTheDirectionTables) {
  // The bin width w is the whole range over the divisions, and one bin is centred on the principal
  // direction. From 0 to 75 degrees in 5 divisions w = 15, so the right side has 45 - 7.5 = 37.5 =
  // 2.5 w: a full bin at 30 and an outer one of 22.5 at 11.25. A remainder up to half of w widens
  // the outer bin, a larger one stands alone.
  const std::vector<DirectionCase> cases = {
      {"equal spreads, odd NDIR: NDIR bins of w, outer ones dropped", 10.0f, 10.5f, 10.0f, 90.0f,
       0.0f, 180.0f, 9, 10.0,
       {50, 70, 90, 110, 130}, {20, 20, 20, 20, 20},
       {0.098881, 0.240378, 0.321483, 0.240378, 0.098881}},
      {"half remainders widen the outer bins", 25.0f, 6.0f, 8.0f, 45.0f, 0.0f, 75.0f, 5, 10.780029,
       {11.25, 30, 45, 63.75}, {22.5, 15, 15, 22.5}, {0.170549, 0.234319, 0.280400, 0.314732}},
      {"low frequency, even NDIR", 75.0f, 12.0f, 8.0f, 0.0f, -90.0f, 90.0f, 10, 12.605250,
       {-36, -18, 0, 18, 36}, {18, 18, 18, 18, 18},
       {0.097657, 0.240590, 0.323505, 0.240590, 0.097657}},
      {"right remainder 0.502 w is a bin of its own", 10.0f, 8.0f, 8.0f, 0.0f, -20.02f, 19.98f, 4,
       8.851701, {-17.51, -10, 0, 12.49}, {5.02, 10, 10, 14.98},
       {0.111189, 0.253691, 0.271200, 0.363921}},
      {"right remainder 0.5 w joins the first full bin", 10.0f, 8.0f, 8.0f, 0.0f, -20.0f, 20.0f, 4,
       8.851701, {-12.5, 0, 12.5}, {15, 10, 15}, {0.364383, 0.271235, 0.364383}},
      {"no right spread: the central bin comes first", 10.0f, 8.0f, 8.0f, 30.0f, 30.0f, 60.0f, 3,
       8.851701, {30, 40, 52.5}, {10, 10, 15}, {0.333241, 0.311726, 0.355033}},
  };
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DirectionTable t = DIRECTIONDIVISION(c.smax, c.period, c.significant_period, c.theta_p,
                                               c.theta_min, c.theta_max, c.divisions);
    EXPECT_NEAR(t.spreading, c.spreading, 1e-5 * c.spreading);
    ASSERT_EQ(t.size(), c.centre.size());
    for (std::size_t b = 0; b < t.size(); ++b) {
      EXPECT_NEAR(t.centre[b] * kDeg, c.centre[b], 1e-3) << "bin " << b;
      EXPECT_NEAR(t.width[b] * kDeg, c.width[b], 1e-3) << "bin " << b;
      EXPECT_NEAR(t.ratio[b], c.ratio[b], 2e-5) << "bin " << b;
    }
  }
}

TEST(DirectionDivision, FrequencyWithOnlySmallBinsKeepsItsLargestBin) {
  // 29 bins of about 1/29 each: all below 0.05.
  const DirectionTable t = DIRECTIONDIVISION(1.0f, 8.0f, 8.0f, 0.0f, -90.0f, 90.0f, 30);
  ASSERT_EQ(t.size(), 1u);
  // The survivor is the central bin, 180 / 30 = 6 degrees wide, and it takes the whole energy of
  // its frequency.
  EXPECT_NEAR(t.centre[0] * kDeg, 0.0, 1e-4);
  EXPECT_NEAR(t.width[0] * kDeg, 6.0, 1e-3);
  EXPECT_EQ(t.ratio[0], 1.0f);
}

TEST(DirectionDivision, NoSpreadIsTheOneDirectionOfThePrincipalAngle) {
  // Equal limits leave a range of zero width, so the requested 5 divisions have no effect.
  const DirectionTable t = DIRECTIONDIVISION(10.0f, 8.0f, 8.0f, 30.0f, 30.0f, 30.0f, 5);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NEAR(t.centre[0] * kDeg, 30.0, 1e-4);
  EXPECT_EQ(t.ratio[0], 1.0f);
}

TEST(DirectionDivision, EveryDivisionFitsItsTableAndKeepsAllEnergy) {
  for (int ndir = 1; ndir <= 30; ++ndir) {
    for (float right : {0.0f, 10.0f, 33.3f, 90.0f}) {
      for (float left : {0.0f, 17.0f, 45.0f, 90.0f}) {
        // Both spreads zero is the single-direction case tested above.
        if (right + left == 0.0f) continue;
        const DirectionTable t =
            DIRECTIONDIVISION(25.0f, 7.0f, 8.0f, 20.0f, 20.0f - right, 20.0f + left, ndir);
        ASSERT_GE(t.size(), 1u);
        ASSERT_LE(t.size(), static_cast<std::size_t>(ndir) + 1);
        const float sum = std::accumulate(t.ratio.begin(), t.ratio.end(), 0.0f);
        EXPECT_NEAR(sum, 1.0f, 1e-5) << ndir << " " << right << " " << left;
        // Rescaling the kept ratios to a sum of 1 does not lower them, so the dropping limit still
        // holds afterwards.
        for (float e : t.ratio) EXPECT_GE(e, kSmallestDirectionRatio);
      }
    }
  }
}

TEST(DirectionDivision, RefusesCountsOutsideTheTable) {
  // The limit here is 30, one less than for frequencies.
  EXPECT_THROW(DIRECTIONDIVISION(10.0f, 8.0f, 8.0f, 0.0f, -45.0f, 45.0f, 0), std::invalid_argument);
  EXPECT_THROW(DIRECTIONDIVISION(10.0f, 8.0f, 8.0f, 0.0f, -45.0f, 45.0f, 31),
               std::invalid_argument);
}

}  // namespace
}  // namespace solver
