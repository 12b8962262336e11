#pragma once

#include "solvers/client/data_path.h"

// Removes the case's earlier result files, name.YTM and name.YTB in any
// letter case; a missing file is no error.
void remove_old_results(const DataPath& data);

// Writes the result status file name.YNO (an existing one of any letter
// case is replaced) with the line "YT": results of a started computation
// are pending. Returns false when the file cannot be written.
bool write_results_pending(const DataPath& data);
