#pragma once

// What the companion file does not store and the document rebuilds after
// reading it; the recomputation of the averages; discarding the results.

#include "model/results/result_set.h"

// Wave heights, ranges, cell indices and their sort, edge indices and
// lengths, per-triangle ranges and the contour groups' ranges, the averages
// and their labels, and the element-centre flags.
void rebuild_results(const ResultParts& parts, const AverageSettings& settings);

// Every averaging area's value (when the grid holds mesh values and the
// method is not 0) and label position.
void recompute_averages(CAveArea& areas, const CDigitalMap& map, const AverageSettings& settings);

// Empties the result grid, the edges, the contour lines and the triangle
// table and sets every average to 0; the areas and their labels stay.
void discard_result_parts(const ResultParts& parts);
