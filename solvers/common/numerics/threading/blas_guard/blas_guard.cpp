/*
 * Wraps one recursive mutex, created at first use, in C functions; each successful lock needs its
 * own unlock on the same thread.
 */
#include "solvers/common/numerics/threading/blas_guard/blas_guard.h"

#include <mutex>

namespace {

std::recursive_mutex& guard() {
  static std::recursive_mutex m;
  return m;
}

}  // namespace

extern "C" {

void solver_blas_guard_lock(void) { guard().lock(); }

void solver_blas_guard_unlock(void) { guard().unlock(); }

int solver_blas_guard_try_lock(void) { return guard().try_lock() ? 1 : 0; }

}
