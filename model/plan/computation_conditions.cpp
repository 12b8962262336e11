/*
 * Compares and restores the conditions behind a document's results. Both operations on the
 * settings record go through one field walk, each_condition, so they cover the same fields, with
 * Smax handled beside it. Reflection coefficients take a separate path: line_types_in_use marks
 * the types held by lines, and the result limits which coefficients are compared or put back.
 */
#include "model/plan/computation_conditions.h"

#include <cmath>

#include "model/numbers/whole_numbers.h"
#include "model/plan/line.h"

namespace {

// Half a unit of the last decimal the dialogs show.
constexpr double kTwoDecimals = 0.005;
constexpr double kOneDecimal = 0.05;

// Negated so that NaN on either side counts as a difference. With a half unit of 0.005, 1.500 and
// 1.504 count as equal, while 1.500 and 1.506 differ.
bool shown_differ(double a, double b, double halfUnit) { return !(std::fabs(a - b) <= halfUnit); }

// Calls `visit(after field, before field, half unit)` for every condition
// held as a double, and `whole(after field, before field)` for the whole
// numbers (Smax is shown as a whole number).
template <class Record, class Visit, class Whole>
void each_condition(Record& after, const CVorn_Inf& before, Visit visit, Whole whole) {
  visit(after.m_dWaveHeight, before.m_dWaveHeight, kTwoDecimals);
  visit(after.m_dPeriod, before.m_dPeriod, kTwoDecimals);
  visit(after.m_dTideLevel, before.m_dTideLevel, kTwoDecimals);
  visit(after.m_dGroundHeight, before.m_dGroundHeight, kTwoDecimals);
  visit(after.m_dIncidentAngle, before.m_dIncidentAngle, kOneDecimal);
  visit(after.m_dSpreadRight, before.m_dSpreadRight, kOneDecimal);
  visit(after.m_dSpreadLeft, before.m_dSpreadLeft, kOneDecimal);
  whole(after.m_nWaveType, before.m_nWaveType);
  whole(after.m_nDirDivisions, before.m_nDirDivisions);
  whole(after.m_nFreqDivisions, before.m_nFreqDivisions);
  whole(after.m_nDivRegular, before.m_nDivRegular);
  whole(after.m_nDivIrregular, before.m_nDivIrregular);
}

}  // namespace

bool computation_conditions_differ(const CVorn_Inf& before, const CVorn_Inf& after) {
  // Only the whole part counts here: 10.2 and 10.9 both give 10 and are equal, while 10.9 and 11.0
  // differ.
  bool differ = truncated_int(after.m_dSmax) != truncated_int(before.m_dSmax);
  each_condition(
      after, before, [&](double a, double b, double halfUnit) { differ = differ || shown_differ(a, b, halfUnit); },
      [&](int a, int b) { differ = differ || a != b; });
  return differ;
}

void restore_computation_conditions(CVorn_Inf& after, const CVorn_Inf& before) {
  // Copies every walked field, even one whose difference is too small to count, so the exact old
  // values return.
  each_condition(
      after, before, [](double& a, double b, double) { a = b; }, [](int& a, int b) { a = b; });
  after.m_dSmax = before.m_dSmax;
  after.SetTideAndGround(before.m_dTideLevel, before.m_dGroundHeight);
}

LineTypesInUse line_types_in_use(const CLine& lines) {
  LineTypesInUse inUse{};
  for (int l = 0; l < lines.GetMaxCount(); ++l) {
    if (!lines.InUse(l)) continue;
    const int type = lines.GetZokusei(l).GetHtbl();
    // A type outside the table is passed over, since it would index beyond the array.
    if (type >= 0 && type < kLineTypeCount) inUse[type] = true;
  }
  return inUse;
}

bool coefficients_in_use_differ(std::span<const double, kLineTypeCount> before, std::span<const double, kLineTypeCount> after,
                                const LineTypesInUse& inUse) {
  for (int k = 0; k < kLineTypeCount; ++k) {
    // The index k is the line type in both tables and in `inUse`. A type that no line holds is
    // ignored however far its coefficient moved.
    if (inUse[k] && shown_differ(after[k], before[k], kTwoDecimals)) return true;
  }
  return false;
}

void restore_coefficients_in_use(std::span<double, kLineTypeCount> after, std::span<const double, kLineTypeCount> before,
                                 const LineTypesInUse& inUse) {
  for (int k = 0; k < kLineTypeCount; ++k) {
    // A type not in use keeps its value from `after`, so an edit to its coefficient survives the
    // restore.
    if (inUse[k]) after[k] = before[k];
  }
}
