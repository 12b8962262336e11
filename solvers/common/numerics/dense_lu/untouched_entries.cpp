#include "solvers/common/numerics/dense_lu/untouched_entries.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#include <sys/mman.h>

#include "solvers/common/numerics/threading/parallel_loop.h"

namespace solver {

namespace {

// The size of a huge page of the processor's memory management.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Entries each thread clears at least, and per chunk: 4 MB.
constexpr std::size_t kClearChunk = std::size_t{1} << 19;

// Entries to a page of the smallest size.
constexpr std::size_t kPageEntries = 4096 / sizeof(std::complex<float>);

// On a thread of its own: what is left untouched if threads fail to start
// faults later, where it is first written.
void touch_pages(std::complex<float>* entries, std::size_t count, unsigned threads) noexcept {
  const auto touch = [entries](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; i += kPageEntries) entries[i] = {};
  };
  try {
    parallel_chunks(count, kClearChunk, threads, touch, [](std::size_t) { return true; });
  } catch (...) {
  }
}

}  // namespace

UntouchedEntries::UntouchedEntries(UntouchedEntries&& other) noexcept { *this = std::move(other); }

UntouchedEntries& UntouchedEntries::operator=(UntouchedEntries&& other) noexcept {
  if (this == &other) return *this;
  wait_for_pages();
  other.wait_for_pages();
  entries_ = std::move(other.entries_);
  size_ = other.size_;
  other.size_ = 0;
  return *this;
}

UntouchedEntries::~UntouchedEntries() { wait_for_pages(); }

void UntouchedEntries::touch_pages_ahead(const SolverOptions& options) {
  wait_for_pages();
  if (size_ == 0) return;
  const unsigned threads = thread_count(options, size_, kClearChunk);
  if (threads == 1) return;  // one thread in all: the pages fault where they are first written
  try {
    toucher_ = std::thread(touch_pages, entries_.get(), size_, threads);
  } catch (const std::system_error&) {
    // No thread to be had: the pages fault where they are first written.
  }
}

void UntouchedEntries::wait_for_pages() {
  if (toucher_.joinable()) toucher_.join();
}

bool UntouchedEntries::allocate(std::size_t count, bool huge_pages) {
  wait_for_pages();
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
