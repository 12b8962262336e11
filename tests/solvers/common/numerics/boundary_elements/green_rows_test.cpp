#include "solvers/common/numerics/boundary_elements/green_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "solvers/common/numerics/boundary_elements/elements.h"
#include "solvers/common/numerics/boundary_elements/numeric_functions.h"

namespace solver {
namespace {

// One element of length 2 m along the x axis, mid-point at the origin.
Zone single_element_zone(float k) {
  Zone z;
  z.wave_number = k;
  const std::vector<float> x{-1.0f, 1.0f}, y{0.0f, 0.0f};
  OPENELEMENTS(x, y, 1.0f, 1, z);
  return z;
}

cfloat row_at(const Zone& z, float px, float py, std::size_t self = kNoElement) {
  std::vector<cfloat> row(z.elements.size());
  GREENROW(px, py, z, self, row);
  return row[0];
}

TEST(GreenRows, SelfTermAlsoForAPointAtTheMidPoint) {
  const Zone z = single_element_zone(0.5f);
  const float ds = 2.0f;
  const float re = (ds / (2.0f * kPi)) * (1.0f - std::log(0.5f * ds / 2.0f) + 0.11594719f);
  EXPECT_EQ(row_at(z, 0.0f, 0.0f, 1), cfloat(2.0f * re, 2.0f * (ds / 4.0f)));
  EXPECT_EQ(row_at(z, 0.0f, 0.0f), row_at(z, 0.0f, 0.0f, 1));
  EXPECT_EQ(row_at(z, 0.0f, 0.0009f), row_at(z, 0.0f, 0.0f, 1));
  EXPECT_NE(row_at(z, 0.0f, 0.0011f), row_at(z, 0.0f, 0.0f, 1));
}

TEST(GreenRows, NearFieldCorrectionOnlyInsideThreeElementLengths) {
  const Zone z = single_element_zone(0.5f);
  for (float r : {2.0f * 2.99f, 2.0f * 3.0f, 2.0f * 5.0f}) {
    const cfloat h = HANKELH1(0.5f * r, 0);
    const cfloat far{2.0f * (-h.imag() * 2.0f / 4.0f), 2.0f * (h.real() * 2.0f / 4.0f)};
    const cfloat got = row_at(z, 0.0f, r);
    EXPECT_EQ(got.imag(), far.imag());
    if (r < 6.0f)
      EXPECT_NE(got.real(), far.real()) << r;
    else
      EXPECT_EQ(got.real(), far.real()) << r;
  }
}

// The regular part of each integral is taken at the element's mid-point, so a
// fine quadrature agrees to order (k ds)^2 only; a wrong sign or branch of an
// analytic near-field term shows as an error some ten times larger.
TEST(GreenRows, SingleLayerRowMatchesAFineQuadratureNearTheElement) {
  const float k = 0.3f;
  const Zone z = single_element_zone(k);
  for (const auto& p : std::vector<std::pair<float, float>>{{0.3f, 0.4f}, {1.5f, 0.2f}, {-0.5f, -1.0f}, {2.5f, 0.0f}}) {
    std::complex<double> sum = 0.0;
    const int steps = 20000;
    for (int s = 0; s < steps; ++s) {
      const double x = -1.0 + 2.0 * (s + 0.5) / steps;
      const double r = std::hypot(p.first - x, double(p.second));
      sum += std::complex<double>(-std::cyl_neumann(0.0, k * r), std::cyl_bessel_j(0.0, k * r)) * 0.25 *
             (2.0 / steps);
    }
    const cfloat got = row_at(z, p.first, p.second);
    EXPECT_NEAR(got.real(), 2.0 * sum.real(), 0.015) << p.first << "," << p.second;
    EXPECT_NEAR(got.imag(), 2.0 * sum.imag(), 0.015) << p.first << "," << p.second;
  }
}

TEST(GreenRows, NormalBlockHasMinusOneOnTheDiagonalAndForCoincidentMidPoints) {
  Zone z;
  z.wave_number = 0.4f;
  const std::vector<float> x{0.0f, 1.0f, 2.0f, 3.0f}, y{0.0f, 0.0f, 0.0f, 0.0f};
  OPENELEMENTS(x, y, 1.0f, 1, z);
  z.elements.push_back(z.elements[0]);
  z.elements.back().xm += 0.0005f;  // mid-point closer than 1 mm to element 1
  std::vector<cfloat> block(16);
  ElementWork work;
  GREENNORMALROW(z, work, block);
  EXPECT_EQ(block[0].real(), -1.0f);
  EXPECT_EQ(block[5].real(), -1.0f);
  EXPECT_EQ(block[3].real(), -1.0f);  // row 1, column 4
  EXPECT_EQ(block[12].real(), -1.0f);  // row 4, column 1
  // Collinear elements: the normal component c is 0, so nothing else.
  EXPECT_EQ(std::abs(block[1]), 0.0f);
  EXPECT_EQ(work.xm.size(), 4u);
}

TEST(GreenRows, NormalDerivativeMatchesAFineQuadratureOfTheKernel) {
  // Element 1 from (0, 0) to (1, 0); element 2 from (0.5, 0.8) to (1.5, 1.3).
  const float k = 0.6f;
  Zone z;
  z.wave_number = k;
  const std::vector<float> x1{0.0f, 1.0f}, y1{0.0f, 0.0f}, x2{0.5f, 1.5f}, y2{0.8f, 1.3f};
  OPENELEMENTS(x1, y1, 1.0f, 1, z);
  OPENELEMENTS(x2, y2, 1.0f, 2, z);
  std::vector<cfloat> block(4);
  ElementWork work;
  GREENNORMALROW(z, work, block);
  for (std::size_t i = 0; i < 2; ++i) {
    const Element& ei = z.elements[i];
    const Element& ej = z.elements[1 - i];
    std::complex<double> sum = 0.0;
    const int steps = 20000;
    for (int s = 0; s < steps; ++s) {
      const double t = -0.5 + (s + 0.5) / steps;
      const double qx = ej.xm + t * ej.ds * ej.tx, qy = ej.ym + t * ej.ds * ej.ty;
      const double dx = ei.xm - qx, dy = ei.ym - qy, r = std::hypot(dx, dy);
      const double c = dx * ei.ty - dy * ei.tx;  // along the normal (ty, -tx) of element i
      // d/dn_i of (i/4) H0(k r) = -(i/4) k H1(k r) c / r
      const std::complex<double> h1(std::cyl_bessel_j(1.0, k * r), std::cyl_neumann(1.0, k * r));
      sum += -std::complex<double>(0.0, 0.25) * double(k) * h1 * (c / r) * (double(ej.ds) / steps);
    }
    const cfloat got = block[i * 2 + (1 - i)];
    EXPECT_NEAR(got.real(), 2.0 * sum.real(), 0.005) << i;
    EXPECT_NEAR(got.imag(), 2.0 * sum.imag(), 0.005) << i;
  }
}

// A zone of wave number k with the elements of an open line of `segments`
// segments, node i at (pitch i, bend i^2).
Zone bent_line_zone(float k, int segments, float pitch, float bend) {
  Zone z;
  z.wave_number = k;
  std::vector<float> x, y;
  for (int i = 0; i <= segments; ++i) {
    x.push_back(pitch * static_cast<float>(i));
    y.push_back(bend * static_cast<float>(i * i));
  }
  OPENELEMENTS(x, y, 1.0f, 1, z);
  return z;
}

// Both directions of every pair at once give the rows' entries bit for bit,
// a pair alone or as one of a row (of every length, from every first
// column): near pairs, far pairs (arguments on both sides of 8) and two
// mid-points closer than the self distance.
TEST(GreenRows, PairEntriesEqualTheRowsInBothDirections) {
  Zone z = bent_line_zone(0.5f, 40, 1.3f, 0.02f);
  z.elements.push_back(z.elements[3]);
  z.elements.back().xm += 0.0004f;
  const std::size_t na = z.elements.size();
  std::vector<cfloat> normal(na * na), green(na);
  ElementWork work;
  GREENNORMALROW(z, work, normal);
  std::size_t different = 0;
  for (std::size_t i = 0; i < na; ++i) {
    GREENROW(z.elements[i].xm, z.elements[i].ym, z, i + 1, green);
    const PairEntries self = element_self_entries(z, i);
    different += self.green != green[i] || self.normal != normal[i * na + i];
    for (std::size_t j = 0; j < na; ++j) {
      if (j == i) continue;
      PairEntries ij, ji;
      element_pair_entries(z, work, i, j, ij, ji);
      different += ij.green != green[j] || ij.normal != normal[i * na + j];
      PairEntries back_ji, back_ij;
      element_pair_entries(z, work, j, i, back_ji, back_ij);
      different += back_ij.green != green[j] || back_ij.normal != normal[i * na + j];
    }
    for (std::size_t first = 0; first < na; first += 7) {
      std::vector<PairEntries> ij(na), ji(na);
      element_pair_row(z, work, i, first, na - first, ij.data(), ji.data());
      for (std::size_t j = first; j < na; ++j) {
        if (j == i) continue;
        different += ij[j - first].green != green[j] || ij[j - first].normal != normal[i * na + j];
        different += ji[j - first].normal != normal[j * na + i];
      }
    }
  }
  EXPECT_EQ(different, 0u);
}

// The row from a point by vectors is GREENROW's bit for bit: points far
// off, in the near field of an element, and within the self distance of a
// mid-point, over rows that are no multiple of the vectors or the pieces.
TEST(GreenRows, PointRowByVectorsIsGreenRow) {
  const Zone z = bent_line_zone(0.3f, 150, 0.9f, 0.01f);
  ElementWork work;
  copy_element_work(z, work);
  const std::size_t na = z.elements.size();
  std::vector<std::pair<float, float>> points{{30.0f, 90.0f}, {-400.0f, 3.0f}, {5.0f, 0.6f}};
  points.emplace_back(z.elements[40].xm + 0.0003f, z.elements[40].ym);
  points.emplace_back(z.elements[99].xm, z.elements[99].ym + 0.7f);
  std::size_t different = 0;
  for (std::size_t count : {na, std::size_t{64}, std::size_t{67}, std::size_t{5}}) {
    Zone part = z;
    part.elements.resize(count);
    for (const auto& [px, py] : points) {
      std::vector<cfloat> expected(count), got(count);
      GREENROW(px, py, part, kNoElement, expected);
      point_green_row(part, work, px, py, got);
      for (std::size_t j = 0; j < count; ++j) different += expected[j] != got[j];
    }
  }
  EXPECT_EQ(different, 0u);
}

TEST(GreenRows, PointOnTheLineOfAnElementHasNoAngleTerms) {
  EXPECT_EQ(ELEMENTANGLETERM(3.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f), 0.0f);
  EXPECT_EQ(ELEMENTLOGTERM(1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(ELEMENTLOGTERM(0.0f, 0.0f, 1.0f, 0.0f, 2.0f, 0.0f), 2.0f * std::log(4.0f));
  // The angle term takes the arctangent of the quotient: the same for d and -d.
  EXPECT_EQ(ELEMENTANGLETERM(0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f),
            ELEMENTANGLETERM(0.0f, -1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f));
}

TEST(GreenRows, IncidentWaveIsAUnitPlaneWave) {
  const cfloat w = INCIDENTWAVE(3.0f, 4.0f, 0.6f, 0.8f, 0.2f);
  EXPECT_EQ(w, cfloat(std::cos(0.2f * (3.0f * 0.6f + 4.0f * 0.8f)), std::sin(0.2f * (3.0f * 0.6f + 4.0f * 0.8f))));
}

}  // namespace
}  // namespace solver
