// What the two libraries count as the peak need of a run: the system with
// its right-hand side and pivots, the points, and in the multi-core form
// the packing space of the BLAS calls (two blocks of columns) and the two
// blocks of columns the factorisation copies out (it works in place
// otherwise), the threads' work space and (Sulvane) every direction's
// strengths and the later directions' right-hand sides side by side; never less than the matrix, and far below the estimate, which
// counts a zone-sized second matrix, where a zone is as large as the
// system.

#include <gtest/gtest.h>

#include "solvers/common/numerics/solver_options.h"
#include "solvers/common/numerics/boundary_elements/system_memory.h"
#include "solvers/irregular/sulvane_computation.h"
#include "solvers/regular/pellorn_computation.h"

namespace solver {
namespace {

constexpr double kOrder = 2010, kPoints = 5010, kZones = 3;
const ArrayBounds kBounds{3, 2010, 2010, 5010, 10};
const SolverOptions kReference{SolverAlgorithm::reference, 1, 0};
const SolverOptions kFast{SolverAlgorithm::fast, 4, 256};

struct Library {
  const char* name;
  double (*need)(const ArrayBounds&);
  double (*estimate)(const ArrayBounds&);
  double fast_extra;  // beyond the packing space and the threads
};

const Library kLibraries[] = {
    {"Pellorn", pellorn_peak_need, pellorn_memory_estimate, 0.0},
    {"Sulvane", sulvane_peak_need, sulvane_memory_estimate, 31 * 8 * (kOrder + kPoints) + 16 * 8 * kOrder}};

class PeakNeed : public ::testing::TestWithParam<Library> {
 protected:
  double need_under(const SolverOptions& options) {
    set_solver_options(options);
    const double need = GetParam().need(kBounds);
    clear_solver_options();
    return need;
  }
};

TEST_P(PeakNeed, CountsWhatTheRunAllocates) {
  const double matrix = 8 * kOrder * kOrder;
  const double reference = need_under(kReference);
  EXPECT_GE(reference, matrix + 16 * kOrder + 8 * kZones * kPoints);
  EXPECT_LT(reference, 1.05 * matrix);
  EXPECT_LT(reference, 0.6 * GetParam().estimate(kBounds));
  const double fast = need_under(kFast);
  const double blocks = 4 * 8 * kOrder * 256;  // packing, the block factorised and the one applied
  const double packing_threads_and_directions = blocks + 4 * kThreadWorkBytes + GetParam().fast_extra;
  EXPECT_GE(fast - reference, packing_threads_and_directions);
  EXPECT_LT(fast - reference, 1.25 * packing_threads_and_directions);
}

INSTANTIATE_TEST_SUITE_P(Libraries, PeakNeed, ::testing::ValuesIn(kLibraries),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace solver
