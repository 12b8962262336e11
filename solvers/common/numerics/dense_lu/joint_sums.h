#pragma once

// The sums of products of the substitution for several right-hand sides
// at once, held side by side (position k of right-hand side r at
// b[k * stride + r]): each right-hand side's values are those of its own
// substitution bit for bit (the products as the pivot rule's mul forms
// them, the sums in the same order), four right-hand sides to a vector
// where the processor has AVX2. One right-hand side's sums are a chain of
// dependent additions; several side by side are chains that run together.

#include <complex>
#include <cstddef>

namespace solver {

// v[r] = v[r] - row[k] b[k * stride + r] for k = first .. end - 1 in turn,
// r < count.
void subtract_products(std::complex<float>* v, std::size_t count, const std::complex<float>* row,
                       const std::complex<float>* b, std::size_t stride, std::size_t first, std::size_t end);

// s[r] = s[r] + row[k] b[k * stride + r] for k = first .. end - 1 in turn,
// r < count.
void add_products(std::complex<float>* s, std::size_t count, const std::complex<float>* row,
                  const std::complex<float>* b, std::size_t stride, std::size_t first, std::size_t end);

}  // namespace solver
