#pragma once

// A small set of results for the storage tests: six mesh values on a 3 x 2
// grid of pitch 10 and two element-centre values, two triangles with their
// five edges, contour lines of both kinds with a hidden segment, extra
// contour levels, and two averaging areas of 5 and 6 points.

#include "model/result_set.h"

void FillResults(const ResultParts& parts);
inline void FillResults(ResultSet& set) { FillResults(set.Parts()); }

// Averaging over the first area, by the arithmetic mean.
AverageSettings FixtureAverages();
