#pragma once

#include "solvers/common/solver_api.h"

// The solvers' progress on a terminal for the command-line form: a progress
// line on standard error, messages on standard error, and Ctrl+C as the
// Cancel button: the next progress update reports it and the solver asks
// its cancel question on the terminal (confirmed at once when there is no
// terminal to ask on).
namespace terminal_host {

// Installs the Ctrl+C handler (once per process).
void install_interrupt_handler();

// The host table to register with the solver libraries.
const SolverProgressHost* host();

}  // namespace terminal_host
