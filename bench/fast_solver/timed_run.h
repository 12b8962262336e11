#pragma once

// One whole library computation in a folder, timed phase by phase, for the
// phase benchmarks: allocation, the run with its listing and result files,
// then the files closed and the arrays freed (the files phase).

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "bench/fast_solver/phase_clock.h"
#include "solvers/common/entry_frame.h"

namespace solver::bench {

// Runs `computation` on `cal_text` with the files `name`.LST and
// `name`.YTM in `folder`; `after_run` is called as the files phase starts.
// False (the reason on stderr) when the run ends without results.
inline bool timed_run(LibraryComputation& computation, const ArrayBounds& bounds,
                      std::string_view cal_text, const std::filesystem::path& folder,
                      const std::string& name, PhaseClock& clock,
                      const std::function<void()>& after_run = {}) {
  if (!computation.allocate(bounds)) return false;
  ListingFile listing(folder / (name + ".LST"));
  ResultFile result(folder / (name + ".YTM"));
  RunFiles files{cal_text, listing, result, clock, bounds.limits()};
  const RunOutcome outcome = computation.run(files);
  if (outcome.end != RunEnd::normal) {
    std::fprintf(stderr, "the run ended without results: %s\n", outcome.message.c_str());
    return false;
  }
  clock.enter(kFiles);
  if (after_run) after_run();
  computation.release();
  listing.close();
  result.commit();
  clock.enter(kFiles);
  return true;
}

}  // namespace solver::bench
