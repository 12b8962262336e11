#pragma once

// The conditions of a document that its results were computed with, apart
// from the mesh and the screen rotation: in the settings record the wave
// type, wave height, period, design tide level and shallowest ground
// height, incident angle, spreading (Smax, right and left), the numbers of
// frequency and direction divisions and the boundary division ratios; and
// the reflection coefficient of every line type that a line of the plan
// holds. The dialogs show the numbers with a few decimals, so a value counts
// as changed only when it differs from the old one as shown.

#include <array>
#include <span>

#include "model/plan/vorn_inf.h"

class CLine;

// The question before a change of these conditions discards the results.
inline constexpr char kConditionsDiscardResultsText[] =
    "計算条件を変更すると計算結果は破棄されます。変更しますか？";

// True when `after` holds other computation conditions than `before`.
bool computation_conditions_differ(const CVorn_Inf& before, const CVorn_Inf& after);
// Puts the computation conditions of `before` back into `after`; its other
// values stay.
void restore_computation_conditions(CVorn_Inf& after, const CVorn_Inf& before);

// Per line type: whether a line of the plan holds it.
using LineTypesInUse = std::array<bool, kLineTypeCount>;
LineTypesInUse line_types_in_use(const CLine& lines);

// True when a coefficient of a type in use differs between the two tables
// (as shown with 2 decimals).
bool coefficients_in_use_differ(std::span<const double, kLineTypeCount> before, std::span<const double, kLineTypeCount> after,
                                const LineTypesInUse& inUse);
// Puts the coefficients of the types in use back from `before`.
void restore_coefficients_in_use(std::span<double, kLineTypeCount> after, std::span<const double, kLineTypeCount> before,
                                 const LineTypesInUse& inUse);
