#include "solvers/common/numerics/untouched_entries.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <sys/mman.h>

#include "solvers/common/numerics/parallel_loop.h"

namespace solver {

namespace {

// The size of a huge page of the processor's memory management.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Entries each thread clears at least, and per chunk: 4 MB.
constexpr std::size_t kClearChunk = std::size_t{1} << 19;

}  // namespace

bool UntouchedEntries::allocate(std::size_t count, bool huge_pages) {
  entries_.reset();
  size_ = 0;
  if (count > (std::numeric_limits<std::size_t>::max() - kHugePage) / sizeof(std::complex<float>))
    return false;
  // The entries are implicitly created in the allocated storage.
  const std::size_t bytes = std::max<std::size_t>(1, count) * sizeof(std::complex<float>);
  void* p = nullptr;
  if (huge_pages && bytes >= kHugePage) {
    const std::size_t whole = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    p = std::aligned_alloc(kHugePage, whole);
#if defined(MADV_HUGEPAGE)
    // A request only: without huge pages the ordinary ones serve.
    if (p != nullptr) madvise(p, whole, MADV_HUGEPAGE);
#endif
  } else {
    p = std::malloc(bytes);
  }
  if (p == nullptr) return false;
  entries_.reset(static_cast<std::complex<float>*>(p));
  size_ = count;
  return true;
}

void clear_entries(std::complex<float>* entries, std::size_t count, const SolverOptions& options) {
  const unsigned threads = thread_count(options, count, kClearChunk);
  if (threads == 1) {
    std::fill(entries, entries + count, std::complex<float>{});
    return;
  }
  parallel_chunks(
      count, kClearChunk, threads,
      [&](std::size_t begin, std::size_t end) {
        std::fill(entries + begin, entries + end, std::complex<float>{});
      },
      [](std::size_t) { return true; });
}

}  // namespace solver
