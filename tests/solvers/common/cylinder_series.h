#pragma once

// Kd of a plane wave along +x scattered by a fully reflecting vertical
// cylinder of radius a: the incident wave exp(ikx) plus the scattered
// series in Hankel functions, whose terms above order ka fall off
// faster than exponentially (kept to order ka + 40).

#include <cmath>
#include <complex>
#include <vector>

namespace solver::testing {

class CylinderSeries {
 public:
  CylinderSeries(double k, double a) : k_(k) {
    const int orders = static_cast<int>(k * a) + 40;
    for (int n = 0; n <= orders; ++n) {
      const double z = k * a;
      const double jp = n == 0 ? -std::cyl_bessel_j(1, z)
                               : 0.5 * (std::cyl_bessel_j(n - 1, z) - std::cyl_bessel_j(n + 1, z));
      const double yp = n == 0 ? -std::cyl_neumann(1, z)
                               : 0.5 * (std::cyl_neumann(n - 1, z) - std::cyl_neumann(n + 1, z));
      ratio_.push_back(jp / std::complex<double>(jp, yp));
    }
  }

  // Kd at (x, y), outside the cylinder.
  double kd(double x, double y) const {
    const double r = std::hypot(x, y), theta = std::atan2(y, x);
    const std::complex<double> i(0.0, 1.0);
    std::complex<double> phi = std::exp(i * (k_ * x));
    std::complex<double> in = 1.0;  // i^n
    for (std::size_t n = 0; n < ratio_.size(); ++n, in *= i) {
      const int order = static_cast<int>(n);
      const std::complex<double> h(std::cyl_bessel_j(order, k_ * r), std::cyl_neumann(order, k_ * r));
      phi -= (n == 0 ? 1.0 : 2.0) * in * ratio_[n] * h * std::cos(order * theta);
    }
    return std::abs(phi);
  }

 private:
  double k_;
  std::vector<std::complex<double>> ratio_;  // J'n(ka) / H'n(ka)
};

}  // namespace solver::testing
