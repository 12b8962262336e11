#pragma once

#include "platform/data_path.h"

// True when the listing of the case (name.LST, in any letter case) reports
// that the computation stopped because its system of equations was
// singular ("***  MATRIX ERROR  ***"): such a run ends without results.
bool listing_reports_singular_system(const platform::DataPath& data);
