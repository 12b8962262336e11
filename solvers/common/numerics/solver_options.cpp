/*
 * Settles which options a computation runs with and turns them into thread counts and block
 * widths. Options fixed for the process win; otherwise the environment is read afresh at each
 * call, so a changed variable takes effect at the next one. A mutex guards the fixed options,
 * while the sizing functions work only from their arguments and, for the thread limit, the
 * machine's core count.
 */
#include "solvers/common/numerics/solver_options.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace solver {

namespace {

// The first block's columns by default (order 4,000: the others waited
// 9-11 ms for a first block of 192 columns).
constexpr std::size_t kOpeningBlock = 32;

std::mutex options_mutex;
std::optional<SolverOptions> fixed_options;

// Unset, empty, partly numeric ("8x") and too large values all give 0, which the options take as
// their default; "-1" wraps round to a huge number and so ends as 0 too.
std::size_t environment_count(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return 0;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (*end != '\0' || v > 1'000'000) return 0;
  return static_cast<std::size_t>(v);
}

SolverOptions environment_options() {
  SolverOptions o;
  const char* algorithm = std::getenv("KESTROW_SOLVER");
  if (algorithm != nullptr && std::string_view(algorithm) == "reference")
    o.algorithm = SolverAlgorithm::reference;
  o.threads = static_cast<unsigned>(environment_count("KESTROW_SOLVER_THREADS"));
  o.block = environment_count("KESTROW_SOLVER_BLOCK");
  const char* look_ahead = std::getenv("KESTROW_SOLVER_LOOK_AHEAD");
  if (look_ahead != nullptr && std::string_view(look_ahead) == "0") o.look_ahead = false;
  const char* huge_pages = std::getenv("KESTROW_SOLVER_HUGE_PAGES");
  if (huge_pages != nullptr && std::string_view(huge_pages) == "0") o.huge_pages = false;
  return o;
}

}  // namespace

SolverOptions solver_options() {
  {
    const std::lock_guard lock(options_mutex);
    if (fixed_options) return *fixed_options;
  }
  return environment_options();
}

void set_solver_options(const SolverOptions& options) {
  const std::lock_guard lock(options_mutex);
  fixed_options = options;
}

void clear_solver_options() {
  const std::lock_guard lock(options_mutex);
  fixed_options.reset();
}

unsigned thread_count(const SolverOptions& options, std::size_t items,
                      std::size_t least_per_thread) {
  unsigned limit = options.threads;
  // hardware_concurrency() may return 0 when the count is unknown; the clamp below needs an upper
  // bound of at least 1.
  if (limit == 0) limit = std::max(1u, std::thread::hardware_concurrency());
  // Rounded down, so that no thread gets less than its minimum: 100 items at 30 each make 3
  // threads, and 20 items make 0, raised to 1.
  const std::size_t by_work = items / std::max<std::size_t>(1, least_per_thread);
  return static_cast<unsigned>(std::clamp<std::size_t>(by_work, 1, limit));
}

std::size_t block_columns(const SolverOptions& options) {
  return options.block == 0 ? kDefaultBlock : options.block;
}

std::size_t factorisation_block(const SolverOptions& options, std::size_t rows) {
  if (options.block != 0) return options.block;
  if (rows < 1500) return 96;
  if (rows < 3000) return 128;
  return kDefaultBlock;
}

std::size_t factorisation_block_at(const SolverOptions& options, std::size_t first_step, std::size_t rows) {
  if (options.block != 0) return options.block;
  // At order 1,000 the blocks from steps 0, 32, 64 and 128 take 32, 32, 64 and 96 columns, the
  // last one held by the width for under 1,500 rows.
  return std::min(factorisation_block(options, rows), std::max(kOpeningBlock, first_step));
}

}  // namespace solver
