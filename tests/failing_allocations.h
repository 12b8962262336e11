#pragma once

// The allocations of this test program, counted, and one of them made to
// fail: while a FailingAllocation is alive, the n-th allocation through
// operator new from its start throws std::bad_alloc (once; the ones after
// it succeed), as when memory runs out at that moment.

#include <cstddef>

class FailingAllocation {
 public:
  // n = 0 fails none and only counts.
  explicit FailingAllocation(std::size_t n);
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // The allocations made since the start.
  std::size_t Counted() const;
  // Whether the n-th allocation came and failed.
  bool Failed() const;
};
