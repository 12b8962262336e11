/*
 * Derives again what loading leaves out, working from the grid outwards: values first, then edges,
 * triangle ranges and averages, each reading what the earlier steps produced. Averages can also be
 * recomputed alone when their settings change. Discarding empties the same parts but keeps the
 * averaging areas.
 */
#include "model/results/result_rebuild.h"

#include <cmath>

namespace {

// The value's whole cell in tenths, as the int the cell index would be; kept
// in a double, so a cell size of 0 (or a far value) cannot overflow.
double whole_cell(double coordinate, double minimum, double cell_size) {
  return static_cast<double>(truncate_to_int((coordinate - minimum) / cell_size)) * 10.0;
}

// The order matters: wave heights come before the ranges, the minimums before the cell indices
// measured from them, and the indices before the sort that compares them.
void rebuild_values(CDigitalMap& map, double cell_size) {
  for (int i = 0; i < map.HeldValues(); ++i) map.ValueAt(i).Ombry(map.GetHH());
  map.CalMinMax();
  for (int i = 0; i < map.HeldValues(); ++i) {
    map.ValueAt(i).SetIndexX(map.GetMinX(), cell_size);
    map.ValueAt(i).SetIndexY(map.GetMinY(), cell_size);
  }
  map.NewMemPointN();
  map.SortIndex();
}

void rebuild_edges(CTriLine& edges, const CDigitalMap& map, double cell_size) {
  for (int i = 0; i < edges.Held(); ++i) {
    CTriLineZokusei& edge = edges.m_pTriLine[static_cast<std::size_t>(i)];
    const CPointD a = map.GetValue(edge.m_nPointSt).GetPoint();
    const CPointD b = map.GetValue(edge.m_nPointEd).GetPoint();
    const double ax = whole_cell(a.x, map.GetMinX(), cell_size);
    const double bx = whole_cell(b.x, map.GetMinX(), cell_size);
    const double ay = whole_cell(a.y, map.GetMinY(), cell_size);
    const double by = whole_cell(b.y, map.GetMinY(), cell_size);
    // The edge gets the mean of its ends' cells, in tenths: ends in cells 2 and 5 give (20 + 50) /
    // 2 = 35.
    edge.m_nIndexX = truncate_to_int((ax + bx) * 0.5);
    edge.m_nIndexY = truncate_to_int((ay + by) * 0.5);
    edge.m_dLength = std::hypot(b.x - a.x, b.y - a.y);
  }
}

}  // namespace

void rebuild_results(const ResultParts& parts, const AverageSettings& settings) {
  const double cell_size = parts.contPara.GetMaxLength();
  rebuild_values(parts.digitalMap, cell_size);
  rebuild_edges(parts.triLine, parts.digitalMap, cell_size);
  parts.triangles.RebuildRanges(parts.digitalMap, parts.contGroup);
  recompute_averages(parts.aveArea, parts.digitalMap, settings);
  if (parts.triangles.m_nTriCount > 0) parts.triangles.RebuildExtraFlags(parts.digitalMap.GetmsCount());
}

// Without mesh values or with method 0 the stored averages stay as they are, and only the label
// positions are updated.
void recompute_averages(CAveArea& areas, const CDigitalMap& map, const AverageSettings& settings) {
  if (areas.GetCount() == 0) return;
  const bool compute = map.GetmsCount() > 0 && settings.method != 0;
  // CalAverage is handed just 0 or 1, so any nonzero setting selects the second result kind.
  const int kind = settings.kind != 0 ? 1 : 0;
  for (int slot = 0; slot < areas.GetCount(); ++slot) {
    const CPolyLine* polygon = areas.PolygonAt(slot);
    if (!CAveArea::IsArea(polygon)) continue;
    if (compute) {
      areas.SetAverage(slot, map.CalAverage(kind, settings.method, settings.origin, settings.angle, polygon));
    }
    areas.CalAvePos(slot, polygon);
  }
}

void discard_result_parts(const ResultParts& parts) {
  parts.digitalMap.ClearResults();
  for (int slot = 0; slot < parts.aveArea.GetmyMaxCount(); ++slot) parts.aveArea.SetAverage(slot, 0.0);
  parts.triLine.DelMemTriLine();
  // DelMemTriLine keeps the count; left nonzero, the next save would write that many default
  // edges.
  parts.triLine.SetmyCount(0);
  parts.contGroup[0].ClearResults();
  parts.contGroup[1].ClearResults();
  parts.triangles.Clear();
}
