// Physical validation of the boundary-element system against analytic
// solutions: scattering by a vertical circular cylinder (full and partial
// reflection) and the standing wave in front of a long straight wall.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <vector>

#include "solvers/common/numerics/boundary_elements/bem_system.h"
#include "solvers/common/numerics/boundary_elements/elements.h"
#include "solvers/common/numerics/boundary_elements/numeric_functions.h"

namespace solver {
namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr float kDepth = 10.0f;
constexpr float kPeriod = 8.0f;
constexpr float kRadius = 10.0f;

std::vector<float> circle(std::size_t n, double radius, bool x_coordinate) {
  std::vector<float> v(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = 2.0 * kPiD * static_cast<double>(i) / static_cast<double>(n);
    v[i] = static_cast<float>(radius * (x_coordinate ? std::cos(t) : std::sin(t)));
  }
  return v;
}

void set_absorption(Zone& z, ElementRange r, float reflection) {
  for (std::size_t j = r.first; j <= r.last; ++j) {
    z.elements[j - 1].reflection = reflection;
    z.elements[j - 1].absorption = (1.0f - reflection) / (1.0f + reflection);
  }
}

// One zone holding a single island: a ring of n nodes on the circle.
ZoneModel cylinder_model(std::size_t n, float reflection) {
  ZoneModel m;
  Zone& z = m.zones.emplace_back();
  z.depth = kDepth;
  z.island_count = 1;
  const std::vector<std::size_t> counts{n};
  CLOSEDELEMENTS(counts, 0, 1.0f, circle(n, kRadius, true), circle(n, kRadius, false), z, 1);
  z.reflecting = {1, n};
  set_absorption(z, z.reflecting, reflection);
  return m;
}

// Series solution for the plane wave exp(i k x) scattered by a cylinder of
// radius a with the condition d(phi)/dr + i k alpha phi = 0 on r = a.
double series_kd(double k, double a, double alpha, double x, double y) {
  const double r = std::hypot(x, y);
  const double theta = std::atan2(y, x);
  const std::complex<double> i(0.0, 1.0);
  std::complex<double> phi = 0.0;
  for (int n = 0; n <= 40; ++n) {
    auto jn = [](int m, double z) { return m < 0 ? -std::cyl_bessel_j(1.0, z) : std::cyl_bessel_j(m, z); };
    auto yn = [](int m, double z) { return m < 0 ? -std::cyl_neumann(1.0, z) : std::cyl_neumann(m, z); };
    const double ka = k * a;
    const std::complex<double> h_a(jn(n, ka), yn(n, ka));
    const std::complex<double> dh_a(0.5 * (jn(n - 1, ka) - jn(n + 1, ka)), 0.5 * (yn(n - 1, ka) - yn(n + 1, ka)));
    const double dj_a = 0.5 * (jn(n - 1, ka) - jn(n + 1, ka));
    const std::complex<double> b = -(dj_a + i * alpha * jn(n, ka)) / (dh_a + i * alpha * h_a);
    const std::complex<double> h_r(jn(n, k * r), yn(n, k * r));
    const double eps = n == 0 ? 1.0 : 2.0;
    phi += eps * std::pow(i, n) * (jn(n, k * r) + b * h_r) * std::cos(n * theta);
  }
  return std::abs(phi);
}

struct Errors {
  double worst = 0.0;
  double element_length = 0.0;
};

// Largest |Kd - series| on rings of 1.2 to 3 radii around the cylinder.
Errors cylinder_errors(ZoneModel& m, float reflection, std::size_t zone_of_ring_beyond = 0,
                       double zone_radius = 1e30) {
  BemSystem system;
  NullProgress progress;
  const WaveComponent wave{kPeriod, 0.0f};
  EXPECT_EQ(system.solve_first_direction(m, wave, progress), SolveOutcome::solved);
  const double k = m.zones[0].wave_number;
  const double alpha = (1.0 - reflection) / (1.0 + reflection);
  Errors e;
  e.element_length = m.zones.back().elements.back().ds;
  for (double ring : {1.2, 1.5, 2.0, 3.0}) {
    for (int p = 0; p < 36; ++p) {
      const double t = 2.0 * kPiD * p / 36.0;
      const float x = static_cast<float>(ring * kRadius * std::cos(t));
      const float y = static_cast<float>(ring * kRadius * std::sin(t));
      const std::size_t zone = ring * kRadius < zone_radius ? zone_of_ring_beyond : 0;
      const float kd = wave_height_ratio(wave_potential(m, system, wave, zone, x, y));
      e.worst = std::max(e.worst, std::fabs(kd - series_kd(k, kRadius, alpha, x, y)));
    }
  }
  return e;
}

TEST(BemValidation, WavelengthOfTheValidationCase) {
  EXPECT_NEAR(WAVELENGTH(kPeriod, kDepth, kPi, 9.8f), 70.85f, 0.01f);
}

struct CylinderCase {
  std::size_t elements;
  float reflection;
  double bound;
};

class CylinderScattering : public ::testing::TestWithParam<CylinderCase> {};

TEST_P(CylinderScattering, KdFollowsTheSeriesSolution) {
  const CylinderCase c = GetParam();
  ZoneModel m = cylinder_model(c.elements, c.reflection);
  const Errors e = cylinder_errors(m, c.reflection);
  const double l = m.zones[0].wavelength;
  std::printf("cylinder R=%.1f: %zu elements of %.3f m (L/%.1f): max |Kd error| %.4f\n",
              c.reflection, c.elements, e.element_length, e.element_length > 0 ? l / e.element_length : 0.0,
              e.worst);
  RecordProperty("max_kd_error", std::to_string(e.worst));
  EXPECT_LT(e.worst, c.bound);
}

// 24 elements of 2.61 m are about L/27, 72 elements of 0.87 m about L/81.
INSTANTIATE_TEST_SUITE_P(FullAndPartialReflection, CylinderScattering,
                         ::testing::Values(CylinderCase{24, 1.0f, 0.03}, CylinderCase{72, 1.0f, 0.01},
                                           CylinderCase{24, 0.5f, 0.03}, CylinderCase{72, 0.5f, 0.01}),
                         [](const ::testing::TestParamInfo<CylinderCase>& info) {
                           return "R" + std::to_string(static_cast<int>(info.param.reflection * 10.0f)) +
                                  "tenths_" + std::to_string(info.param.elements) + "elements";
                         });

TEST(BemValidation, CylinderInsideASecondZoneOfEqualDepthMatchesTheSeries) {
  // Zone 1: open sea outside a circular depth line of radius 25 m; zone 2:
  // between that line and the cylinder. With equal depths the coupling must
  // be invisible.
  const std::size_t n_line = 160;
  const std::size_t n_island = 72;
  ZoneModel m;
  Zone& z1 = m.zones.emplace_back();
  z1.depth = kDepth;
  z1.depth_line_count = 1;
  std::vector<float> lx = circle(n_line, 25.0, true), ly = circle(n_line, 25.0, false);
  lx.push_back(lx.front());
  ly.push_back(ly.front());
  OPENELEMENTS(lx, ly, 1.0f, 1, z1);
  z1.depth_line = {1, n_line};

  Zone z2;
  z2.depth = kDepth;
  z2.island_count = 1;
  for (const Element& e : z1.elements) {
    Element copy = e;
    copy.tx = -e.tx;
    copy.ty = -e.ty;
    z2.elements.push_back(copy);
  }
  z2.offshore = {1, n_line};
  const std::vector<std::size_t> counts{n_island};
  CLOSEDELEMENTS(counts, 1, 1.0f, circle(n_island, kRadius, true), circle(n_island, kRadius, false), z2, 2);
  z2.reflecting = {n_line + 1, n_line + n_island};
  set_absorption(z2, z2.reflecting, 1.0f);
  m.zones.push_back(z2);

  const Errors e = cylinder_errors(m, 1.0f, 1, 25.0);
  std::printf("two zones: max |Kd error| %.4f\n", e.worst);
  EXPECT_LT(e.worst, 0.02);
}

struct WallField {
  double worst = 0.0;       // largest |Kd - 2 |cos k y|| for |x| <= 2 L, 0 < y <= 2 L
  double worst_quiet = 0.0; // largest Kd on the nodal lines at x = +-L/4
};

// A wall of `wavelengths` L along the x axis, its normal towards +y, elements
// of L/27, and a wave running towards it (theta = -90 degrees): in front of
// the wall Kd = 2 |cos k y|, apart from the waves diffracted at its ends.
WallField wall_field(float wavelengths) {
  ZoneModel m;
  Zone& z = m.zones.emplace_back();
  z.depth = kDepth;
  z.land_run_count = 1;
  const float l = WAVELENGTH(kPeriod, kDepth, kPi, 9.8f);
  const std::size_t n = static_cast<std::size_t>(wavelengths) * 27;
  std::vector<float> x(n + 1), y(n + 1, 0.0f);
  for (std::size_t i = 0; i <= n; ++i)
    x[i] = wavelengths * l / 2.0f - wavelengths * l * static_cast<float>(i) / static_cast<float>(n);
  OPENELEMENTS(x, y, 1.0f, 1, z);
  z.reflecting = {1, n};
  set_absorption(z, z.reflecting, 1.0f);
  BemSystem system;
  NullProgress progress;
  const WaveComponent wave{kPeriod, -kPi / 2.0f};
  EXPECT_EQ(system.solve_first_direction(m, wave, progress), SolveOutcome::solved);
  const double k = z.wave_number;
  WallField f;
  for (int i = -8; i <= 8; ++i) {
    for (int j = 1; j <= 16; ++j) {
      const float px = static_cast<float>(i) * l / 4.0f;
      const float py = static_cast<float>(j) * l / 8.0f;
      const float kd = wave_height_ratio(wave_potential(m, system, wave, 0, px, py));
      f.worst = std::max(f.worst, std::fabs(kd - 2.0 * std::fabs(std::cos(k * py))));
      if ((i == 1 || i == -1) && j % 4 == 2) f.worst_quiet = std::max(f.worst_quiet, double(kd));
    }
  }
  return f;
}

TEST(BemValidation, StandingWaveInFrontOfALongWall) {
  const WallField w10 = wall_field(10.0f);
  const WallField w20 = wall_field(20.0f);
  std::printf("wall of 20 L: max |Kd - 2|cos ky|| %.4f, on nodal lines at x = +-L/4 %.4f\n", w20.worst,
              w20.worst_quiet);
  std::printf("wall of 10 L: max |Kd - 2|cos ky|| %.4f\n", w10.worst);
  RecordProperty("max_kd_error_20L", std::to_string(w20.worst));
  EXPECT_LT(w20.worst, 0.12);
  // The deviation is the two ends' diffracted waves: they cancel a quarter
  // wavelength from the middle and fall off as one over the root of the distance.
  EXPECT_LT(w20.worst_quiet, 0.01);
  EXPECT_NEAR(w20.worst / w10.worst, 1.0 / std::sqrt(2.0), 0.05);
}

}  // namespace
}  // namespace solver
