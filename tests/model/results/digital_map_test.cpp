/*
 * Checks how a calculated value turns its position into cell indices and its Kd into a height, and
 * how CDigitalMap stores, scans, sorts, averages and hides such values. The cases on a filled grid
 * start from map_with_values, which places mesh values first and plain element values after them.
 * Work arrays follow an order: a count is set, the matching NewMem call is made, and then the step
 * that fills the array runs. Results are read back through index getters, where -1 stands for no
 * value found.
 */
#include <gtest/gtest.h>

#include "model/geometry/polyline.h"
#include "model/results/digital_map.h"

namespace {

// The first corner is added again at the end, so the outline is closed explicitly.
CPolyLine square_outline(double x0, double y0, double x1, double y1) {
  CPolyLine p(CPointD(x0, y0));
  p.AddPolyLine(CPointD(x1, y0));
  p.AddPolyLine(CPointD(x1, y1));
  p.AddPolyLine(CPointD(x0, y1));
  p.AddPolyLine(CPointD(x0, y0));
  return p;
}

// A grid of mesh values at the given points with the given Kd.
CDigitalMap map_with_values(const std::vector<std::pair<CPointD, double>>& values, int element_values = 0) {
  CDigitalMap map;
  // The counts are set before the NewMem calls, which take no size of their own. The total covers
  // mesh and element values, while the ms count covers the mesh values alone.
  map.SetalCount(static_cast<int>(values.size()) + element_values);
  map.SetmsCount(static_cast<int>(values.size()));
  map.NewMemValue();
  map.NewMemFlag();
  for (int i = 0; i < map.GetalCount(); ++i) {
    CCalValue v;
    // Indices from the mesh count on have no entry in the input vector, so they keep a default
    // CCalValue.
    if (i < map.GetmsCount()) {
      v.SetPoint(values[i].first.x, values[i].first.y);
      v.SetKD(values[i].second);
    }
    map.SetValue(i, v);
  }
  return map;
}

TEST(CalValue, CellIndexTruncatesTenthsOfTheCell) {
  struct Case { double x; int index; } cases[] = {{3.68, 20}, {3.67, 19}, {0.0, 0}, {1.84, 10}, {-0.1, 0}, {-0.2, -1}};
  for (const Case& c : cases) {
    CCalValue v;
    v.SetPoint(c.x, c.x);
    v.SetIndexX(0.0, 1.84);
    v.SetIndexY(0.0, 1.84);
    EXPECT_EQ(v.GetIndexX(), c.index) << c.x;
    EXPECT_EQ(v.GetIndexY(), c.index) << c.x;
  }
}

// Dividing by a zero cell gives plus or minus infinity, and converting that to int is undefined in
// C++. The index must therefore be limited to the int range before the conversion.
TEST(CalValue, ZeroCellSizeGivesAnIndexInRange) {
  CCalValue v;
  v.SetPoint(1.0, -1.0);
  v.SetIndexX(0.0, 0.0);
  v.SetIndexY(0.0, 0.0);
  EXPECT_EQ(v.GetIndexX(), std::numeric_limits<int>::max());
  EXPECT_EQ(v.GetIndexY(), std::numeric_limits<int>::min());
}

// Kind 0 gives Kd itself. The other kinds tried, 1 and 7, give the height 0.5 * 3.0 = 1.5.
TEST(CalValue, HeightIsKdTimesIncidentHeightAndKindSelects) {
  CCalValue v;
  v.SetKD(0.5);
  v.Ombry(3.0);
  EXPECT_DOUBLE_EQ(v.GetKDH(0), 0.5);
  EXPECT_DOUBLE_EQ(v.GetKDH(1), 1.5);
  EXPECT_DOUBLE_EQ(v.GetKDH(7), 1.5);
}

TEST(DigitalMap, ValueAccessOutsideTheCountIsHarmless) {
  CDigitalMap map = map_with_values({{CPointD(1, 2), 0.7}});
  CCalValue far;
  far.SetPoint(9, 9);
  far.SetKD(9);
  // Index 1 equals the count, so it is the first one outside. Both writes must leave value 0 as it
  // was, and reads outside must give zeros rather than the 9s written here.
  map.SetValue(1, far);
  map.SetValue(-1, far);
  for (int i : {1, 5, -1}) {
    const CCalValue v = map.GetValue(i);
    EXPECT_EQ(v.GetPoint().x, 0.0);
    EXPECT_EQ(v.GetPoint().y, 0.0);
    EXPECT_EQ(v.GetKD(), 0.0);
    EXPECT_EQ(v.GetH(), 0.0);
  }
  EXPECT_EQ(map.GetValue(0).GetKD(), 0.7);
  EXPECT_EQ(map.GetDrawFlag(3), 0);
  EXPECT_EQ(map.GetPointN(3), 0);
  // NewMemLSsw was not called for this map, so the lookup has no node table and answers -1.
  EXPECT_EQ(map.GetLSsw(0, 0), -1);
}

TEST(DigitalMap, MinMaxOfAnEmptyGridIsZero) {
  CDigitalMap map;
  // The limits start at 5 to show that CalMinMax resets them even when there is nothing to scan.
  map.SetMinX(5);
  map.SetMaxKDH(1, 5);
  map.CalMinMax();
  EXPECT_EQ(map.GetMinX(), 0.0);
  EXPECT_EQ(map.GetMaxX(), 0.0);
  EXPECT_EQ(map.GetMinKDH(1), 0.0);
  EXPECT_EQ(map.GetMaxKDH(1), 0.0);
}

// The smallest Kd is 0.2, so a minimum that started from 0 instead of from a value would be caught
// here.
TEST(DigitalMap, MinMaxCoversEveryValue) {
  CDigitalMap map = map_with_values({{CPointD(1, -2), 0.7}, {CPointD(-3, 4), 0.2}});
  map.CalMinMax();
  EXPECT_EQ(map.GetMinX(), -3.0);
  EXPECT_EQ(map.GetMaxX(), 1.0);
  EXPECT_EQ(map.GetMinY(), -2.0);
  EXPECT_EQ(map.GetMaxY(), 4.0);
  EXPECT_EQ(map.GetMinKDH(0), 0.2);
  EXPECT_EQ(map.GetMaxKDH(0), 0.7);
}

TEST(DigitalMap, CheckCalMeshPlacesMeshValuesOnNodes) {
  // The nodes lie 10 apart, three in x and two in y. The fifth value, at (10.2, 9.9), belongs to
  // the node at (10, 10), which the third value already took. The last argument adds an element
  // value at index 5, which must not turn up at the nodes checked.
  CDigitalMap map = map_with_values({{CPointD(0, 0), 0.1}, {CPointD(10, 0), 0.2}, {CPointD(10, 10), 0.3},
                                {CPointD(30, 10), 0.4}, {CPointD(10.2, 9.9), 0.5}},
                               1);
  map.SetmxCount(3);
  map.SetmyCount(2);
  map.NewMemLSsw();
  map.CheckCalMesh(10.0, CPointD(20, 10), CPointD(0, 0));
  EXPECT_EQ(map.GetLSsw(0, 0), 0);
  // The row in y comes first and the column in x second: value 1 lies at (10, 0), which is row 0,
  // column 1.
  EXPECT_EQ(map.GetLSsw(0, 1), 1);
  // A later value at the same node replaces the earlier one.
  EXPECT_EQ(map.GetLSsw(1, 1), 4);
  // Outside the widened rectangle: not entered.
  EXPECT_EQ(map.GetLSsw(1, 2), -1);
  // The point (9.0, 0.4) is nearest to the node (10, 0), which holds value 1. A point beyond the
  // grid and a spacing of zero both give -1.
  EXPECT_EQ(map.SearchMesh(9.0, 0.4, 10.0), 1);
  EXPECT_EQ(map.SearchMesh(100.0, 0.0, 10.0), -1);
  EXPECT_EQ(map.SearchMesh(1.0, 1.0, 0.0), -1);
}

TEST(DigitalMap, SortAndSearchByCell) {
  const double xs[] = {5.0, 0.1, 3.0, 0.0, 5.0, 3.0, 0.1, 9.0, 1.0, 2.0, 7.0, 3.0, 0.0};
  std::vector<std::pair<CPointD, double>> values;
  // Only the points at x = 3 get y = 1, so the three of them share cell (3, 1).
  for (double x : xs) values.push_back({CPointD(x, x == 3.0 ? 1.0 : 0.0), 0.0});
  CDigitalMap map = map_with_values(values);
  for (int i = 0; i < map.GetalCount(); ++i) {
    // A cell of 10 makes a tenth equal to 1.0, so the index is the coordinate without its fraction
    // and 0.1 falls into cell 0 together with 0.0.
    map.ValueAt(i).SetIndexX(0.0, 10.0);
    map.ValueAt(i).SetIndexY(0.0, 10.0);
  }
  map.NewMemPointN();
  // The sorted order is read through GetPointN, which gives the index of a value for a place in
  // the order. By x cell the places are 0 to 3 for cell 0, 4 for 1, 5 for 2, 6 to 8 for 3, 9 and
  // 10 for 5, 11 for 7 and 12 for 9.
  map.SortIndex();
  for (int i = 1; i < map.GetalCount(); ++i) {
    const CCalValue a = map.GetValue(map.GetPointN(i - 1));
    const CCalValue b = map.GetValue(map.GetPointN(i));
    EXPECT_TRUE(a.GetIndexX() < b.GetIndexX() || (a.GetIndexX() == b.GetIndexX() && a.GetIndexY() <= b.GetIndexY()));
  }
  // Cell (3, 1) holds the sorted entries 6 to 8. The search toward the first
  // entry of the cell lands on it; the one toward the last may end one entry
  // beyond (the callers scan 5 entries more on each side).
  EXPECT_EQ(map.XSearch(3, 1, 0), 6);
  EXPECT_EQ(map.XSearch(3, 1, 1), 9);
  EXPECT_EQ(map.XSearch(0, 0, 0), 0);
  CDigitalMap empty;
  EXPECT_EQ(empty.XSearch(0, 0, 0), 0);
}

TEST(DigitalMap, SelDigitalMapTakesTheNearestWithinTolerance) {
  CDigitalMap map = map_with_values({{CPointD(0, 0), 0}, {CPointD(2, 0), 0}, {CPointD(1, 3), 0}}, 1);
  EXPECT_EQ(map.SelDigitalMap(1.0, 0.0, 1.5), 1);  // equal distances: the higher index
  EXPECT_EQ(map.SelDigitalMap(0.2, 0.1, 1.0), 0);
  // The nearest point, (1, 3), is 1.5 away, which is more than the tolerance of 1.0.
  EXPECT_EQ(map.SelDigitalMap(1.0, 1.5, 1.0), -1);
  EXPECT_EQ(map.SelDigitalMap(0.9, 0.9, 1.0), -1);  // within tol in x and y, not in distance
}

// The second argument selects the mean. Both values are first rounded to two decimals, 0.12 and
// 0.46. Selector 1 gives the arithmetic mean 0.58 / 2 = 0.29. Selector 2 gives the root mean
// square, sqrt((0.0144 + 0.2116) / 2) = 0.33615, rounded to 0.336; the unrounded values would give
// 0.334. Selector 0 gives 0. The value at (50, 50) lies outside the area and does not count.
TEST(DigitalMap, CalAverageRoundsEachValueThenTheMean) {
  CDigitalMap map = map_with_values({{CPointD(1, 1), 0.123}, {CPointD(2, 2), 0.456}, {CPointD(50, 50), 0.9}});
  const CPolyLine area = square_outline(0, 0, 3, 3);
  EXPECT_DOUBLE_EQ(map.CalAverage(0, 1, CPointD(0, 0), 0.0, &area), 0.29);
  EXPECT_DOUBLE_EQ(map.CalAverage(0, 2, CPointD(0, 0), 0.0, &area), 0.336);
  EXPECT_EQ(map.CalAverage(0, 0, CPointD(0, 0), 0.0, &area), 0.0);
  // No value lies in this area, so the result is 0 instead of a division by a count of zero.
  const CPolyLine empty_area = square_outline(10, 10, 20, 20);
  EXPECT_EQ(map.CalAverage(0, 1, CPointD(0, 0), 0.0, &empty_area), 0.0);
}

TEST(DigitalMap, CalAverageTurnsFramePointsIntoTheWorld) {
  // Frame point (1, 0) turned by 90 degrees lies at (0, 1) from the origin.
  CDigitalMap map = map_with_values({{CPointD(1, 0), 0.5}});
  // With the origin (100, 200) the turned point lies at (100, 201), the centre of this square.
  // Without the turn it would lie at (101, 200), outside.
  const CPolyLine area = square_outline(99.5, 200.5, 100.5, 201.5);
  EXPECT_DOUBLE_EQ(map.CalAverage(0, 1, CPointD(100, 200), 90.0, &area), 0.5);
  EXPECT_EQ(map.CalAverage(0, 1, CPointD(100, 200), 0.0, &area), 0.0);
}

// Draw flag 0 is hidden, 1 is shown and 2 is marked for deletion. Marking changes 1 to 2 inside
// the area, cancelling changes 2 back to 1, and deleting changes 2 to 0.
TEST(DigitalMap, AreaDeletionMarksOnlyShownValues) {
  CDigitalMap map = map_with_values({{CPointD(1, 1), 0}, {CPointD(2, 2), 0}, {CPointD(9, 9), 0}});
  map.SetDrawFlag(1, 1);
  map.SetDrawFlag(2, 1);
  const CPolyLine area = square_outline(0, 0, 3, 3);
  const CPolyLine hidden_only = square_outline(0.5, 0.5, 1.5, 1.5);
  EXPECT_EQ(map.AreaDelSetSw(CPointD(0, 0), 0.0, &hidden_only), 0);
  EXPECT_EQ(map.GetDrawFlag(0), 0);
  EXPECT_EQ(map.AreaDelSetSw(CPointD(0, 0), 0.0, &area), 1);
  EXPECT_EQ(map.GetDrawFlag(1), 2);
  EXPECT_EQ(map.GetDrawFlag(2), 1);
  map.AreaDelCanSw();
  EXPECT_EQ(map.GetDrawFlag(1), 1);
  // The cancel above removed the mark, so the value must be marked again before AreaDelData has
  // something to delete.
  map.AreaDelSetSw(CPointD(0, 0), 0.0, &area);
  map.AreaDelData();
  EXPECT_EQ(map.GetDrawFlag(1), 0);
  EXPECT_EQ(map.GetDrawFlag(2), 1);
  // Deletion hides the value but leaves its data in the grid.
  EXPECT_EQ(map.GetValue(1).GetPoint().x, 2.0);
}

}  // namespace
