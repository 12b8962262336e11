#include "solvers/common/numerics/untouched_entries.h"

#include <algorithm>
#include <limits>

#include "solvers/common/numerics/parallel_loop.h"

namespace solver {

namespace {

// Entries each thread clears at least, and per chunk: 4 MB.
constexpr std::size_t kClearChunk = std::size_t{1} << 19;

}  // namespace

bool UntouchedEntries::allocate(std::size_t count) {
  entries_.reset();
  size_ = 0;
  if (count > std::numeric_limits<std::size_t>::max() / sizeof(std::complex<float>)) return false;
  // The entries are implicitly created in the allocated storage.
  void* p = std::malloc(std::max<std::size_t>(1, count) * sizeof(std::complex<float>));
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
