#pragma once

// Storage for the entries of a large system matrix that allocation leaves
// untouched: its pages are first written when the matrix is cleared or
// assembled, on several threads at once, instead of once by the allocating
// thread and again by the clearing one. Storage of a huge page or more may ask for
// huge pages: a large matrix then takes few page faults when it is first
// written and few address-translation misses when it is factorised.

#include <complex>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <thread>

#include "solvers/common/numerics/solver_options.h"

namespace solver {

class UntouchedEntries {
 public:
  UntouchedEntries() = default;
  UntouchedEntries(UntouchedEntries&& other) noexcept;
  UntouchedEntries& operator=(UntouchedEntries&& other) noexcept;
  ~UntouchedEntries();

  // `count` entries of undefined value, in huge pages when asked and the
  // system gives them; false (and nothing held) when the memory is not there.
  bool allocate(std::size_t count, bool huge_pages);

  // Starts writing a zero into every page of the entries on threads of
  // their own (as many as the options allow for so many entries; none
  // where that is one) and returns at once, so that the pages' first
  // faults are taken while the caller does other work (reads its data). A
  // process's new pages are slow to fault in a virtual machine: 10-30 ms
  // for a matrix of order 4,000 on fifteen threads. The entries are not to
  // be used until wait_for_pages has returned.
  void touch_pages_ahead(const SolverOptions& options);
  // Returns once the pages touch_pages_ahead started on are all touched.
  void wait_for_pages();

  std::complex<float>* data() { return entries_.get(); }
  const std::complex<float>* data() const { return entries_.get(); }
  std::size_t size() const { return size_; }

 private:
  struct Free {
    void operator()(std::complex<float>* p) const { std::free(p); }
  };
  std::unique_ptr<std::complex<float>, Free> entries_;
  std::size_t size_ = 0;
  std::thread toucher_;  // touch_pages_ahead's, until wait_for_pages
};

// Sets the first `count` entries to zero, on as many threads as the options
// allow for so many.
void clear_entries(std::complex<float>* entries, std::size_t count, const SolverOptions& options);

}  // namespace solver
