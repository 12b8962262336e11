#pragma once

#include <memory>
#include <string>
#include <vector>

#include "batch/case_run.h"
#include "batch/case_table.h"
#include "platform/prompt.h"
#include "solvers/client/solver_port.h"

// Told of every change of the case list, so that a window or a terminal can
// show it. Called on the thread that drives the runner.
class RunnerListener {
 public:
  virtual ~RunnerListener() = default;
  virtual void rows_reset() {}
  virtual void row_added(int /*row*/) {}
  virtual void row_removed(int /*row*/) {}
  virtual void row_state_changed(int /*row*/) {}
  // A case's solver call returned normally (the caller may bring its
  // window to the front again).
  virtual void case_returned(int /*row*/) {}
};

// How a start command ended.
enum class StartResult { Started, Busy, CalcMissing, CalcUnreadable };

// The batch: the case list, the start, delete and open commands, and one
// batch step per idle pass. The solver call itself is made by the caller
// between step() and case_ended(), on any thread; every other member is
// called from one thread only.
class BatchRunner {
 public:
  // `start_folder`: the current folder when the program started, without a
  // trailing '/'.
  BatchRunner(platform::Prompt& prompt, std::string start_folder);

  void set_listener(RunnerListener* listener) { listener_ = listener; }

  const CaseTable& cases() const { return table_; }
  int next_case() const { return next_; }
  bool batch_active() const { return batch_active_; }
  bool case_running() const { return in_call_; }
  const std::string& start_folder() const { return start_folder_; }

  // Adds the case files in order; returns how many were added.
  int open_cases(const std::vector<std::string>& paths);

  // Deletes row `row` (-1: nothing selected).
  void delete_case(int row);

  // The start command.
  StartResult start();

  // Empties the list for a new document; refused while a case runs.
  bool new_list();

  // Whether the program may close now; refused while a case runs.
  bool may_close();

  // One batch step. Returns the case whose solver call must be made now,
  // or nullptr; the case stays valid until the next step or new list.
  CaseRun* step();

  // The solver call of the case returned by step() has ended with `result`.
  // `load_error` explains a result of SolverPort::kNotLoaded.
  void case_ended(int result, const std::string& load_error = {});

 private:
  bool add_case_file(const std::string& path);
  void show(int row, CaseState state);
  void show_done(int row);
  void stop_batch() { batch_active_ = false; }

  platform::Prompt& prompt_;
  std::string start_folder_;
  RunnerListener* listener_ = nullptr;
  CaseTable table_;
  int next_ = 0;
  bool batch_active_ = false;
  bool in_call_ = false;
  std::unique_ptr<CaseRun> current_;
};

// Runs the batch to its end or stop, calling each case's solver on the
// calling thread. For the command line and tests.
void run_batch(BatchRunner& runner, SolverPort& solvers);
