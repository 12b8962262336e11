#pragma once

// The frame of one computation, shared by both solver libraries: texts and
// bounds from the argument block, memory check and arrays, "CALC.DAT",
// the data, listing and result files, the progress box, and the exits
// (normal end, cancel, refusal), each leaving the status files right.
// The library gives what differs: its title, memory estimate, arrays, and
// the reading, computing and writing of one run.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "solvers/common/files/caldata_reader.h"
#include "solvers/common/files/listing.h"
#include "solvers/common/files/result_file.h"
#include "solvers/common/numerics/progress_sink.h"
#include "solvers/common/solver_api.h"

namespace solver {

// The five array bounds (0 until a call sets them).
struct ArrayBounds {
  int64_t zones = 0;       // NGs = nZones + 1
  int64_t system = 0;      // NBs = nBoundPoints + 10
  int64_t elements = 0;    // MBs = nMaxZoneBound + 10
  int64_t evaluation = 0;  // MFs = nMaxZoneEval + 10
  int64_t islands = 0;     // MIs = nMaxZoneIsland + 10

  CalDataLimits limits() const;
};

// The memory a run may still take, in bytes (0 when unknown: no check):
// the memory the system reports available, within the process's control
// group limit, else the machine's memory.
double available_memory_bytes();

// What one library keeps for the life of the process.
struct LibraryState {
  ArrayBounds bounds;
  std::atomic<bool> running{false};
  PROGRESSCONTEXT progress{};
  // Asked once per run, before anything is allocated.
  std::function<double()> available_memory = available_memory_bytes;
};

// How a run ended.
enum class RunEnd {
  normal,    // results written
  singular,  // the system was singular: listing block written, no result line
  cancelled, // a cancel was confirmed (the box is closed)
  refused,   // `message` says why
};

struct RunOutcome {
  RunEnd end = RunEnd::normal;
  std::string message;  // UTF-8, for refused
};

// What a run works with.
struct RunFiles {
  std::string_view cal_text;  // the computation data file, as read
  ListingFile& listing;
  ResultFile& result;
  ProgressSink& progress;
  CalDataLimits limits;
};

class LibraryComputation {
 public:
  virtual ~LibraryComputation() = default;
  // Title of the progress box before the data name (UTF-8).
  virtual std::string_view title() const = 0;
  // Bytes of all arrays for these bounds, as the progress box shows them.
  virtual double memory_estimate(const ArrayBounds& bounds) const = 0;
  // Bytes the run holds at its peak for these bounds, as it allocates them
  // (the system, its factorisation, the evaluation and the threads' work
  // space): a run is refused when this is beyond the available memory.
  virtual double peak_memory_need(const ArrayBounds& bounds) const { return memory_estimate(bounds); }
  // Allocates the arrays; false (or std::bad_alloc) when memory is short.
  virtual bool allocate(const ArrayBounds& bounds) = 0;
  // Lowers the bounds of one run to what data of this text can need, before
  // anything is allocated. A stand-in keeps the block's bounds.
  virtual void fit_bounds_to_data(ArrayBounds& /*bounds*/, std::string_view /*cal_text*/) const {}
  virtual void release() = 0;
  // Reads the data, computes and writes listing and results.
  virtual RunOutcome run(RunFiles& files) = 0;
};

// The bar of the progress box that shows a stage: 1000 frequencies, 1001
// directions, 1002 element rows, 1003 rows of the dense solver, 1004 zones,
// 1005 evaluation points, 1006 elimination steps.
int progress_bar(Stage stage);

// Runs one computation (the body of the entry points). Never throws.
int run_entry(const D_CalData* block, LibraryState& state, LibraryComputation& computation);

// Lowers each bound to what a computation data file of this text can hold:
// its length bounds how many records, nodes and points it has.
void fit_bounds_to_data(ArrayBounds& bounds, std::string_view cal_text);

// The memory the machine has, in bytes (0 when unknown: no check).
double machine_memory_bytes();

}  // namespace solver
