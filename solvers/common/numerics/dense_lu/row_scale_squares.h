#pragma once

// The largest squared modulus of each row of a matrix, taken from its
// entries as they are written, in pieces, on several threads at once: what
// the row scan of the factorisation would read back from the whole matrix
// (row_scale), without reading it again.

#include <atomic>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace solver {

class RowScaleSquares {
 public:
  // `rows` rows, each with no entry taken yet.
  void reset(std::size_t rows);

  // Takes `count` entries of row `row`; any thread may take any row's at
  // any time. A NaN entry is passed over and an infinite one kept, as the
  // row scan does.
  void take(std::size_t row, const std::complex<float>* entries, std::size_t count);

  // The square root of each row's largest squared modulus (0 for a row of
  // zeros or of no entries): row_scale's values. Only after every take.
  std::vector<float> scales() const;

 private:
  // The largest of each row as the bits of a float, whose order for floats
  // of no sign is that of their bits.
  std::unique_ptr<std::atomic<std::uint32_t>[]> largest_;
  std::size_t rows_ = 0;
};

}  // namespace solver
