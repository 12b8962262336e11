#pragma once

#include <string>

// What "CALC.DAT" in the start folder says about a running computation.
struct CalcStatus {
  enum Kind { Missing, Unreadable, Idle, Busy } kind = Missing;
  std::string running_name;  // Busy: data name of the running computation (CP932)
};

// Reads "CALC.DAT" (any letter case) in `start_folder` (no trailing '/').
// Its first word must be an integer: 0 means idle; any other value means a
// computation runs, and the next word (at most 255 bytes) names it.
CalcStatus read_calc_status(const std::string& start_folder);
