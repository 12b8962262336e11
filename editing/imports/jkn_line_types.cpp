/*
 * Gives imported lines a type from their reflection coefficient. All types are computed before
 * anything is written, so a refused coefficient leaves table and settings unchanged. The types in
 * use are then marked to find a free one for full reflection, and only after that are the lines
 * updated.
 */
#include "editing/imports/jkn_line_types.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/plan/line.h"
#include "model/plan/vorn_inf.h"

namespace {

constexpr int kFullReflection = 10;

// The type index of a coefficient, -1 when it has none.
int type_index(double reflection) {
  // The negated comparison refuses NaN as well as negative values.
  if (!(reflection >= 0.0)) return -1;
  // Adding 0.1 keeps a product just below a whole number from losing a type: 0.3 gives 3.1, cut to
  // 3, and 0.35 gives 3.6, also 3.
  const double t = std::trunc(reflection * 10.0 + 0.1);
  return t <= kFullReflection ? static_cast<int>(t) : -1;
}

}  // namespace

bool assign_line_types(CLine& table, const std::vector<int>& lines, CVorn_Inf& settings) {
  std::vector<int> sorted(lines);
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> types;
  for (int line : sorted) {
    const int t = type_index(table.GetZokusei(line).GetRf());
    if (t < 0) return false;
    types.push_back(t);
  }
  std::array<bool, kLineTypeCount> used{};
  for (int i = 0; i < table.GetMaxCount(); ++i) {
    // Imported lines are left out because their present type is about to be replaced; counting it
    // could block a free type.
    if (!table.InUse(i) || std::binary_search(sorted.begin(), sorted.end(), i)) continue;
    const int type = table.GetZokusei(i).GetHtbl();
    if (type >= 0 && type < kLineTypeCount) used[static_cast<std::size_t>(type)] = true;
  }
  for (int t : types) {
    if (t < kFullReflection) used[static_cast<std::size_t>(t)] = true;
  }
  int fullType = 0;
  for (int k = kLineTypeCount - 1; k >= 0; --k) {
    if (!used[static_cast<std::size_t>(k)]) {
      fullType = k;
      break;
    }
  }
  bool anyFull = false;
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    CLineZokusei record = table.GetZokusei(sorted[k]);
    anyFull = anyFull || types[k] == kFullReflection;
    record.SetHtbl(types[k] == kFullReflection ? fullType : types[k]);
    table.SetZokusei(sorted[k], record);
  }
  if (anyFull) settings.m_dReflect[fullType] = 1.0;
  return true;
}
