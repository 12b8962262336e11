/*
 * Detects AVX2 at the first call; builds without SOLVER_X86 answer false.
 */
#include "solvers/common/numerics/vector_instructions.h"

namespace solver {

bool has_avx2() {
#if defined(SOLVER_X86)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
#else
  return false;
#endif
}

}  // namespace solver
