#pragma once

#include <vector>

class CLine;
class CVorn_Inf;

// Gives the lines `lines` of the table their line types from their
// reflection coefficients: type t = integer part of (coefficient x 10 +
// 0.1). The lines of t 10 (coefficient 1.0) get the highest type from 0 to
// 9 that no line of the table uses (0 when all are used), whose
// coefficient in the settings record becomes 1.0. False, and nothing
// changed, when a coefficient is negative or gives t above 10.
bool assign_line_types(CLine& table, const std::vector<int>& lines, CVorn_Inf& settings);
