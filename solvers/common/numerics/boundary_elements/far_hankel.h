#pragma once

// The asymptotic forms of the Bessel functions of orders 0 and 1 (the
// branch for arguments of 8 and more) for many arguments at once, eight to
// a vector where the processor has 512-bit vectors and four elsewhere: the
// auxiliary polynomials in double precision and the cosine and sine of the
// phase by one kernel of our own (argument reduction by three parts of
// pi/2, the classic minimax polynomials on [-pi/4, pi/4], below one unit in
// the last place), so that every value is the same whichever way it is
// formed: alone, or as one of a row, on any processor.

#include <cstddef>

namespace solver {

// The four values of each argument.
struct FarBessel {
  float j0, y0, j1, y1;
};

// J0, Y0, J1 and Y1 of |x[i]| (which must be 8 or more) for i < count;
// out[i] receives them. With `order_1` false only j0 and y0 are formed.
void far_bessel(const float* ax, std::size_t count, bool order_1, FarBessel* out);

// The vector widths this processor runs (1 to 3), and far_bessel in the
// width `form` (0, the plain one, to far_bessel_forms() - 1, the one
// far_bessel uses), for the checks that every width gives the same values.
std::size_t far_bessel_forms();
void far_bessel_in_form(std::size_t form, const float* ax, std::size_t count, bool order_1, FarBessel* out);

// The same for one argument.
FarBessel far_bessel(float ax, bool order_1);

// cos and sin of x in double precision by the kernel of far_bessel, for its
// checks (|x| below 1e6).
void far_sin_cos(double x, double& c, double& s);

}  // namespace solver
