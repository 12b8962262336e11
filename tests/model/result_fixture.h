#pragma once

// A small set of results for the storage tests: six mesh values on a 3 x 2
// grid of pitch 10 and two element-centre values, two triangles with their
// five edges, contour lines of both kinds with a hidden segment, extra
// contour levels, and two averaging areas of 5 and 6 points.

#include "model/results/result_set.h"

void fill_results(const ResultParts& parts);
inline void fill_results(ResultSet& set) { fill_results(set.Parts()); }

// Averaging over the first area, by the arithmetic mean.
AverageSettings fixture_averages();
