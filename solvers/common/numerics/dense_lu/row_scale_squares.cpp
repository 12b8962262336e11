/*
 * Keeps one running maximum per row, which concurrent takes raise without a lock. The relaxed
 * accesses order nothing between threads, so the caller must finish reset before the first take
 * and every take before scales.
 */
#include "solvers/common/numerics/dense_lu/row_scale_squares.h"

#include <bit>
#include <cmath>

#include "solvers/common/numerics/dense_lu/pivot_rule.h"

namespace solver {

void RowScaleSquares::reset(std::size_t rows) {
  if (rows != rows_) {
    largest_ = std::make_unique<std::atomic<std::uint32_t>[]>(rows);
    rows_ = rows;
  }
  for (std::size_t i = 0; i < rows; ++i) largest_[i].store(0, std::memory_order_relaxed);
}

void RowScaleSquares::take(std::size_t row, const std::complex<float>* entries, std::size_t count) {
  float largest = 0.0f;
  for (std::size_t j = 0; j < count; ++j) {
    const float m = pivot_rule::squared_modulus(entries[j]);
    if (m > largest) largest = m;
  }
  if (!(largest > 0.0f)) return;
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(largest);
  std::atomic<std::uint32_t>& kept = largest_[row];
  std::uint32_t seen = kept.load(std::memory_order_relaxed);
  // A failed exchange reloads seen, so the loop ends once another thread has stored as large a
  // value. Positive floats order as their bits do: 1.0f is 0x3F800000, below 2.0f at 0x40000000.
  while (seen < bits && !kept.compare_exchange_weak(seen, bits, std::memory_order_relaxed)) {
  }
}

std::vector<float> RowScaleSquares::scales() const {
  std::vector<float> s(rows_);
  for (std::size_t i = 0; i < rows_; ++i)
    s[i] = std::sqrt(std::bit_cast<float>(largest_[i].load(std::memory_order_relaxed)));
  return s;
}

}  // namespace solver
