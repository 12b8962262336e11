#include "model/plan/commit_check.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

#ifdef KESTROW_CHECK_COMMITS
std::atomic<bool> stops{true};
#else
std::atomic<bool> stops{false};
#endif

}  // namespace

void stop_on_write_without_commit(bool stop) { stops = stop; }

bool stops_on_write_without_commit() { return stops; }

void write_without_commit(const char* table) {
  if (!stops) return;
  std::fprintf(stderr, "the %s of a document with views was written without an open commit\n", table);
  std::abort();
}

void part_of_closed_commit(const char* part) {
  if (!stops) return;
  std::fprintf(stderr, "a commit no longer open was asked for its %s\n", part);
  std::abort();
}
