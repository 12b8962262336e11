/*
 * Routes the program's operator new through malloc and one shared countdown, which each
 * FailingAllocation restarts, so two alive at once would disturb each other's count.
 */
#include "tests/failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {

// Only the test's own thread allocates while an allocation is set to fail.
struct Countdown {
  bool counting = false;
  std::size_t counted = 0;
  std::size_t failing = 0;
  bool failed = false;
};

Countdown countdown;

}  // namespace

FailingAllocation::FailingAllocation(std::size_t n) { countdown = Countdown{true, 0, n, false}; }

FailingAllocation::~FailingAllocation() { countdown.counting = false; }

std::size_t FailingAllocation::Counted() const { return countdown.counted; }

bool FailingAllocation::Failed() const { return countdown.failed; }

void* operator new(std::size_t size) {
  if (countdown.counting) {
    ++countdown.counted;
    // The count rises before this test, so n = 1 fails the first allocation and n = 0 matches
    // none.
    if (countdown.counted == countdown.failing) {
      countdown.failed = true;
      throw std::bad_alloc();
    }
  }
  // malloc(0) may return null, which would pass for exhausted memory here.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }
