#include "solvers/common/numerics/boundary_elements/numeric_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "solvers/common/numerics/boundary_elements/far_hankel.h"

namespace solver {
namespace {

struct Reference {
  char kind;
  int order;
  float x;
  double value;
};

std::vector<Reference> load_reference() {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/solver_numerics/bessel_reference.txt");
  std::vector<Reference> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    Reference r{};
    s >> r.kind >> r.order >> r.x >> r.value;
    rows.push_back(r);
  }
  return rows;
}

// Single-precision tolerance: a few units in the last place of the value, and
// an absolute floor where the value passes through zero. Beyond x = 8 the
// floor grows with x, as the float argument itself carries an error of x * 6e-8.
double tolerance(const Reference& r) {
  const double ax = std::fabs(r.x);
  return 4e-7 * std::fabs(r.value) + 2e-7 + 8e-8 * ax * std::sqrt(0.64 / std::fmax(ax, 1.0));
}

TEST(SpecialFunctions, BesselFunctionsMatchHighPrecisionReferenceValues) {
  const std::vector<Reference> rows = load_reference();
  ASSERT_GT(rows.size(), 500u);
  double worst = 0.0;
  for (const Reference& r : rows) {
    const float got = r.kind == 'J' ? BESSELJ(r.x, r.order) : BESSELY(r.x, r.order);
    const double err = std::fabs(got - r.value);
    worst = std::fmax(worst, err / tolerance(r));
    EXPECT_LE(err, tolerance(r)) << r.kind << r.order << "(" << r.x << ") = " << got
                                 << ", reference " << r.value;
  }
  RecordProperty("worst_error_over_tolerance", std::to_string(worst));
}

// The Hankel functions of orders 0 and 1 formed together equal the separate
// functions bit for bit on both sides of the branch switch at 8, from the
// smallest arguments of an element pair to the largest of a harbour.
struct ArgumentRange {
  float from, to;
  int samples;
};

TEST(SpecialFunctions, HankelOrdersFormedTogetherEqualTheSeparateFunctions) {
  const ArgumentRange ranges[] = {{1e-4f, 0.1f, 20000}, {0.1f, 7.99f, 60000},
                                  {7.99f, 8.01f, 2000}, {8.01f, 200.0f, 60000},
                                  {200.0f, 20000.0f, 60000}};
  std::size_t different = 0;
  for (const ArgumentRange& r : ranges) {
    // A row whose length is no multiple of the vectors' or the pieces'.
    std::vector<float> row;
    for (int s = 0; s <= r.samples; ++s)
      row.push_back(r.from + (r.to - r.from) * static_cast<float>(s) / static_cast<float>(r.samples));
    std::vector<std::complex<float>> h0(row.size());
    std::vector<HankelOrders01> both_of_row(row.size());
    hankel_order_0_many(row.data(), row.size(), h0.data());
    hankel_orders_0_1_many(row.data(), row.size(), both_of_row.data());
    for (std::size_t i = 0; i < row.size(); ++i) {
      const float x = row[i];
      const HankelOrders01 both = hankel_orders_0_1(x);
      different += both.h0 != HANKELH1(x, 0);
      different += both.h1 != HANKELH1(x, 1);
      different += hankel_order_0(x) != HANKELH1(x, 0);
      different += h0[i] != HANKELH1(x, 0);
      different += both_of_row[i].h0 != HANKELH1(x, 0) || both_of_row[i].h1 != HANKELH1(x, 1);
    }
  }
  EXPECT_EQ(different, 0u);
  EXPECT_EQ(hankel_order_0(8.0f), HANKELH1(8.0f, 0));
  EXPECT_EQ(hankel_orders_0_1(8.0f).h1, HANKELH1(8.0f, 1));
}

// Every vector width the processor runs gives the asymptotic forms' values
// bit for bit, rows of every length up to two pieces included.
TEST(SpecialFunctions, EveryVectorWidthGivesTheSameFarValues) {
  std::vector<float> row;
  for (int s = 0; s < 40000; ++s)
    row.push_back(8.0f + 0.37f * static_cast<float>(s) * (1.0f + static_cast<float>(s % 7)));
  std::vector<FarBessel> plain(row.size()), wide(row.size());
  std::size_t different = 0;
  for (bool order_1 : {false, true}) {
    far_bessel_in_form(0, row.data(), row.size(), order_1, plain.data());
    for (std::size_t form = 1; form < far_bessel_forms(); ++form) {
      far_bessel_in_form(form, row.data(), row.size(), order_1, wide.data());
      for (std::size_t count = 1; count <= 17; ++count)
        far_bessel_in_form(form, row.data() + 3, count, order_1, wide.data() + 3);
      for (std::size_t i = 0; i < row.size(); ++i) {
        different += plain[i].j0 != wide[i].j0 || plain[i].y0 != wide[i].y0;
        if (order_1) different += plain[i].j1 != wide[i].j1 || plain[i].y1 != wide[i].y1;
      }
    }
  }
  EXPECT_EQ(different, 0u);
  RecordProperty("vector_widths", std::to_string(far_bessel_forms()));
}

// The cosine and sine of the asymptotic forms: within two units in the last
// place of the library's, near the multiples of pi/2 within 1e-16.
double unit_in_last_place(double v) {
  return std::fabs(std::nextafter(v, v < 0 ? -INFINITY : INFINITY) - v);
}

TEST(SpecialFunctions, PhaseCosineAndSineAgreeWithTheLibrary) {
  double worst = 0.0;
  auto check = [&](double x) {
    double c = 0.0, s = 0.0;
    far_sin_cos(x, c, s);
    const double ec = std::fabs(c - std::cos(x)), es = std::fabs(s - std::sin(x));
    const double allowed_c = std::fmax(2.0 * unit_in_last_place(std::cos(x)), 1e-16);
    const double allowed_s = std::fmax(2.0 * unit_in_last_place(std::sin(x)), 1e-16);
    worst = std::fmax(worst, std::fmax(ec / allowed_c, es / allowed_s));
    EXPECT_LE(ec, allowed_c) << "cos " << x;
    EXPECT_LE(es, allowed_s) << "sin " << x;
  };
  for (int i = 0; i <= 200000; ++i) check(-20.0 + 1.0e-4 * i * 2.0);  // both signs
  for (int i = 0; i <= 200000; ++i) check(8.0 + 0.5 * i);             // up to 1e5
  for (int n = 1; n < 60000; n += 7) {
    const double near = n * 1.57079632679489661923;  // close to multiples of pi/2
    check(near);
    check(static_cast<float>(near));
  }
  RecordProperty("worst_error_over_allowed", std::to_string(worst));
}

TEST(SpecialFunctions, HankelFunctionIsJPlusIY) {
  const std::complex<float> h = HANKELH1(2.5f, 1);
  EXPECT_EQ(h.real(), BESSELJ1(2.5f));
  EXPECT_EQ(h.imag(), BESSELY1(2.5f));
}

TEST(SpecialFunctions, JZeroAndJOneAreContinuousAcrossTheBranchSwitch) {
  const float below = std::nextafter(8.0f, 0.0f);
  EXPECT_NEAR(BESSELJ0(below), BESSELJ0(8.0f), 1e-6);
  EXPECT_NEAR(BESSELJ1(below), BESSELJ1(8.0f), 1e-6);
  EXPECT_NEAR(BESSELY0(below), BESSELY0(8.0f), 1e-6);
  EXPECT_NEAR(BESSELY1(below), BESSELY1(8.0f), 1e-6);
  EXPECT_EQ(BESSELJ0(-9.5f), BESSELJ0(9.5f));
  EXPECT_EQ(BESSELJ1(-9.5f), -BESSELJ1(9.5f));
  EXPECT_EQ(BESSELJ1(-3.5f), -BESSELJ1(3.5f));
}

TEST(SpecialFunctions, JnOfATinyArgumentIsZero) {
  EXPECT_EQ(BESSELJN(0.0f, 3), 0.0f);
  EXPECT_EQ(BESSELJN(9e-8f, 2), 0.0f);
  EXPECT_EQ(BESSELJN(-9e-8f, 5), 0.0f);
}

TEST(SpecialFunctions, JnSwitchesToUpwardRecurrenceJustAboveTheOrder) {
  // At ax = n the downward recurrence runs, just above it the upward one;
  // both agree with the reference J3(3) = 0.30906272.
  EXPECT_NEAR(BESSELJN(3.0f, 3), 0.309062723, 3e-7);
  const float above = std::nextafter(3.0f, 4.0f);
  EXPECT_NEAR(BESSELJN(above, 3), 0.309062723, 3e-7);
  const float tox = 2.0f / above;
  const float j2 = 1.0f * tox * BESSELJ1(above) - BESSELJ0(above);
  EXPECT_EQ(BESSELJN(above, 3), 2.0f * tox * j2 - BESSELJ1(above));
}

TEST(SpecialFunctions, WavelengthFromTheDispersionRelation) {
  const float l = WAVELENGTH(10.0f, 10.0f, kPi, 9.8f);
  EXPECT_NEAR(l, 92.3, 0.1);
  const double k = 2.0 * 3.14159265358979 / l;
  EXPECT_NEAR(4.0 * 3.14159265358979 * 3.14159265358979 / 100.0, 9.8 * k * std::tanh(k * 10.0), 1e-5);
  const float l0 = 9.8f * 8.0f * 8.0f / (2.0f * kPi);
  EXPECT_NEAR(WAVELENGTH(8.0f, 1000.0f, kPi, 9.8f), l0, 1e-3f * l0);
  EXPECT_NEAR(WAVELENGTH(8.0f, 10.0f, kPi, 9.8f), 70.85, 0.02);
}

TEST(SpecialFunctions, SafeArctangentGuardsSmallDenominators) {
  EXPECT_EQ(SAFEATAN(1.0f, 0.0f), -1.5707964f);
  EXPECT_EQ(SAFEATAN(-1.0f, 0.0f), 1.5707964f);
  EXPECT_EQ(SAFEATAN(0.0f, 0.0f), 1.5707964f);
  EXPECT_EQ(SAFEATAN(1.0f, 9e-7f), -1.5707964f);
  EXPECT_EQ(SAFEATAN(1.0f, 1e-5f), std::atan(1e5f));
  EXPECT_EQ(SAFEATAN(-2.0f, -4.0f), std::atan(0.5f));  // the quotient, not atan2
}

TEST(SpecialFunctions, PhaseInDegrees) {
  EXPECT_FLOAT_EQ(PHASEDEGREES({0.0f, 1.0f}), 89.999992f);
  EXPECT_FLOAT_EQ(PHASEDEGREES({-1.0f, 0.0f}), 179.99998f);
  EXPECT_EQ(PHASEDEGREES({5e-7f, -5e-7f}), 0.0f);
  EXPECT_NEAR(PHASEDEGREES({0.0f, -1.0f}), -90.0f, 1e-4f);
  EXPECT_NEAR(PHASEDEGREES({1.0f, 1e-6f}), 5.7e-5f, 1e-6f);
}

}  // namespace
}  // namespace solver
