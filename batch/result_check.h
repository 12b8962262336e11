#pragma once

#include "platform/data_path.h"

// True when a computation that returned 0 nevertheless produced no result:
// its result file (name.YTM) is missing or empty, or its listing
// (name.LST) reports a singular system.
bool computation_failed(const platform::DataPath& data);
