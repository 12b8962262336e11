/*
 * Holds one process-wide switch and the reports that depend on it. While it is on, a report prints
 * a line to stderr and aborts the process; while it is off, the report returns at once. The switch
 * and its counter are atomic, so threads can use them without a data race.
 */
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
std::atomic<unsigned> switches{0};

}  // namespace

void stop_on_write_without_commit(bool stop) {
  stops = stop;
  // Counts calls, not changes of value: switching on twice adds two.
  ++switches;
}

unsigned commit_check_switches() { return switches; }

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

void saved_state_without_commit(const char* where) {
  if (!stops) return;
  std::fprintf(stderr, "what a document with views saves changed without a commit (found at %s)\n", where);
  std::abort();
}

void saved_state_in_working_commit() {
  if (!stops) return;
  std::fprintf(stderr, "a working commit changed what its document saves\n");
  std::abort();
}
