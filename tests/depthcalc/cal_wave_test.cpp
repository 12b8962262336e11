/*
 * Checks a water-wave calculator against reference numbers, the dispersion relation and its deep
 * and shallow limits. A test puts period and depth into the object, calls a Cal method that
 * returns 0 or 1, then reads the result through a getter. CalC0 and CalL0 need no such setup, as
 * they take the period as an argument. A refused calculation must return 1 and leave its result at
 * 0.0.
 */
#include "depthcalc/cal_wave.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kG = 9.8;
constexpr double kPi = 3.14159265358979;

CCalWave wave_at(double t, double h) {
  CCalWave wave;
  wave.SetPeriod(t);
  wave.SetDepth(h);
  return wave;
}

TEST(CCalWaveTest, DeepWaterCelerityAndWavelengthOfTenSeconds) {
  const CCalWave wave;
  // With g = 9.8 the deep-water celerity is gT / (2 pi) = 98 / 6.2832 = 15.597 m/s, and the
  // wavelength is that times T, 155.972 m.
  EXPECT_NEAR(wave.CalC0(10.0), 15.597, 0.0005);
  EXPECT_NEAR(wave.CalL0(10.0), 155.972, 0.0005);
  EXPECT_EQ(wave.CalC0(0.0005), 0.0);
  EXPECT_EQ(wave.CalL0(0.0005), 0.0);
}

TEST(CCalWaveTest, WavelengthAndCelerityAtTenMetres) {
  CCalWave wave = wave_at(10.0, 10.0);
  ASSERT_EQ(wave.CalL(), 0);
  EXPECT_NEAR(wave.GetWaveLength(), 92.320, 0.0005);
  ASSERT_EQ(wave.CalC(), 0);
  EXPECT_NEAR(wave.GetCelerity(), 9.232, 0.0005);
  // The wavelength solves the dispersion relation.
  const double l = wave.GetWaveLength();
  EXPECT_NEAR(l, wave.CalL0(10.0) * std::tanh(2 * kPi * 10.0 / l), 1e-4);
}

TEST(CCalWaveTest, CelerityRatioAtThirtyOneMetres) {
  CCalWave wave = wave_at(10.0, 31.0);
  ASSERT_EQ(wave.CalC(), 0);
  EXPECT_NEAR(wave.GetCelerity() / wave.CalC0(10.0), 0.887, 0.0005);
}

TEST(CCalWaveTest, DepthOfARatio) {
  CCalWave wave = wave_at(10.0, 31.0);
  wave.SetRatio(0.787);
  // Solving tanh(2 pi h / L) = 0.787 with L = 0.787 * 155.972 = 122.75 m gives h = 122.75 / 6.2832
  // * atanh(0.787) = 19.536 * 1.0635 = 20.777 m.
  ASSERT_EQ(wave.CalDepth(wave.CalC0(10.0)), 0);
  EXPECT_NEAR(wave.GetDepth(), 20.777, 0.0005);
  // At that depth the celerity ratio is the one asked for.
  CCalWave check = wave_at(10.0, wave.GetDepth());
  check.CalC();
  EXPECT_NEAR(check.GetCelerity() / check.CalC0(10.0), 0.787, 1e-6);
}

TEST(CCalWaveTest, RatioZeroGivesDepthZero) {
  CCalWave wave = wave_at(10.0, 31.0);
  wave.SetRatio(0.0);
  // Ratio 0 has a valid answer of 0 m, so only the return value tells it from a refusal, which
  // also leaves 0.0.
  EXPECT_EQ(wave.CalDepth(wave.CalC0(10.0)), 0);
  EXPECT_EQ(wave.GetDepth(), 0.0);
}

TEST(CCalWaveTest, RatioOfOneOrMoreIsRefused) {
  // tanh stays below 1 at any finite depth, so no depth has a ratio of 1 or more.
  for (double ratio : {1.0, 1.5}) {
    CCalWave wave = wave_at(10.0, 31.0);
    wave.SetRatio(ratio);
    EXPECT_EQ(wave.CalDepth(wave.CalC0(10.0)), 1) << ratio;
    EXPECT_EQ(wave.GetDepth(), 0.0) << ratio;
  }
}

struct Refused {
  double t, h;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << "T=" << r.t << " h=" << r.h; }

class CCalWaveRefusal : public testing::TestWithParam<Refused> {};

TEST_P(CCalWaveRefusal, GivesOneAndZeroResults) {
  const auto [t, h] = GetParam();
  CCalWave wave = wave_at(t, h);
  wave.SetRatio(0.5);
  EXPECT_EQ(wave.CalL(), 1);
  EXPECT_EQ(wave.GetWaveLength(), 0.0);
  EXPECT_EQ(wave.CalC(), 1);
  EXPECT_EQ(wave.GetCelerity(), 0.0);
  EXPECT_EQ(wave.CalDepth(1.0), 1);
  EXPECT_EQ(wave.GetDepth(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(ShallowOrShort, CCalWaveRefusal,
                         testing::Values(Refused{10.0, 0.0005}, Refused{0.0005, 10.0},
                                         Refused{10.0, -3.0}));

TEST(CCalWaveTest, DeepWaterLimitIsL0) {
  CCalWave wave = wave_at(5.0, 100.0);
  ASSERT_EQ(wave.CalL(), 0);
  EXPECT_NEAR(wave.GetWaveLength(), wave.CalL0(5.0), 1e-9 * wave.CalL0(5.0));
}

TEST(CCalWaveTest, ShallowWaterLimitIsTSqrtGh) {
  CCalWave wave = wave_at(10.0, 0.5);
  ASSERT_EQ(wave.CalL(), 0);
  const double shallow = 10.0 * std::sqrt(kG * 0.5);
  // Here 2 pi h / L is about 0.142, which puts the true length some 0.34 % under T * sqrt(gh) =
  // 22.136 m; the 0.5 % tolerance leaves room for that.
  EXPECT_NEAR(wave.GetWaveLength(), shallow, 0.005 * shallow);
}

TEST(CCalWaveTest, WavelengthWhereCoshOverflowsIsL0) {
  // 2 pi h / L0 is about 8056 here, while cosh of a double overflows past about 710.
  CCalWave wave = wave_at(1.0, 1999.8);
  ASSERT_EQ(wave.CalL(), 0);
  EXPECT_DOUBLE_EQ(wave.GetWaveLength(), wave.CalL0(1.0));
  ASSERT_EQ(wave.CalC(), 0);
  EXPECT_DOUBLE_EQ(wave.GetCelerity(), wave.CalC0(1.0));
}

// Over the whole range the form accepts, the iteration stays finite and
// within its bounds: shallow-water length below, L0 above.
TEST(CCalWaveTest, WavelengthBoundedOverTheFormsRange) {
  for (double t : {0.1, 1.0, 10.0, 100.0, 999.9}) {
    // 1999.8 m is the largest tide, 999.9, plus the deepest entry, 999.9.
    for (double h : {0.001, 0.01, 1.0, 10.0, 100.0, 1000.0, 1999.8}) {
      CCalWave wave = wave_at(t, h);
      ASSERT_EQ(wave.CalL(), 0);
      const double l = wave.GetWaveLength();
      ASSERT_TRUE(std::isfinite(l)) << t << " " << h;
      EXPECT_GT(l, 0.0) << t << " " << h;
      EXPECT_LE(l, wave.CalL0(t) * (1 + 1e-9)) << t << " " << h;
    }
  }
}

}  // namespace
