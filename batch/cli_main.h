#pragma once

#include <string>
#include <vector>

// The command-line form of the program: `cadrune CASE.ctd ...`. Takes the
// single-instance lock, runs the cases with the solver libraries beside the
// program and their progress on the terminal, and returns the exit code.
int run_cadrune_command_line(const std::vector<std::string>& arguments);
