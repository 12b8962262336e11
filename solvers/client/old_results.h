#pragma once

#include "platform/data_path.h"

// Removes the case's earlier result files, name.YTM and name.YTB in any
// letter case; a missing file is no error.
void remove_old_results(const platform::DataPath& data);
