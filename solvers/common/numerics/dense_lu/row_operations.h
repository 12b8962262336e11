#pragma once

// y -= x u on contiguous complex values, the one row operation of the
// elimination: eight floats at a time with AVX2 where the processor has it,
// four with SSE2 otherwise, with the products, sums and order of the pivot
// rule's mul and sub, so that every value is the scalar one.

#include <complex>
#include <cstddef>

namespace solver {

// y[i] = y[i] - x[i] u for i < count.
void subtract_multiple(std::complex<float>* y, const std::complex<float>* x, std::size_t count,
                       std::complex<float> u);

}  // namespace solver
