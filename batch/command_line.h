#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/prompt.h"
#include "solvers/client/solver_port.h"

// Exit codes of the command-line form.
enum BatchExit : int {
  kExitAllDone = 0,       // every case ended normally
  kExitInterrupted = 1,   // a case was interrupted, failed, or its file could not be used
  kExitCalcRefused = 2,   // "CALC.DAT" says a computation runs, or cannot be read
  kExitNoCases = 3,       // no case file was usable
};

// Runs the named case files as one batch: opens them, starts, runs every
// case through `solvers` on this thread and prints each state change to
// `out` (one line: row number, data name, title, state). Messages go to
// `prompt`.
int run_command_line(const std::vector<std::string>& case_paths, SolverPort& solvers,
                     platform::Prompt& prompt, std::ostream& out, const std::string& start_folder);
