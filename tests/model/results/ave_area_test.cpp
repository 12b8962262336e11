/*
 * Checks the averaging areas and the polylines that bound them. The list owns its polygons, while
 * averages and label positions sit in slots with a count and a capacity of their own, so removing
 * a polygon and removing its slot are separate calls. Positions in a list are walked with a
 * ListPosition, which each step moves on and which becomes none after the last element.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/results/ave_area.h"

namespace {

// Does not close the ring: callers repeat the first point at the end.
std::unique_ptr<CPolyLine> ring_of(std::initializer_list<CPointD> points) {
  auto p = std::make_unique<CPolyLine>();
  for (CPointD q : points) p->AddPolyLine(q);
  return p;
}

TEST(AveArea, SelAveAreaSkipsSmallPolygonsButCountsThem) {
  CAveArea areas;
  // Three points with the closing one enclose nothing, so this polygon cannot be picked, although
  // its edge is only 0.1 from the first click.
  areas.AddAveArea(ring_of({CPointD(0, 0), CPointD(1, 0), CPointD(0, 0)}));
  areas.AddAveArea(ring_of({CPointD(0, 0), CPointD(10, 0), CPointD(10, 10), CPointD(0, 0)}));
  areas.AddAveArea(ring_of({CPointD(20, 0), CPointD(30, 0), CPointD(30, 10), CPointD(20, 10), CPointD(20, 0)}));
  int index = -5;
  EXPECT_EQ(areas.SelAveArea(0.5, 0.1, 1.0, index), areas.PolygonAt(1));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(areas.SelAveArea(29.8, 5.0, 1.0, index), areas.PolygonAt(2));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(areas.SelAveArea(15.0, 5.0, 1.0, index), nullptr);
  // A miss sets the index to 0, which is also a valid index, so the returned pointer has to be
  // tested.
  EXPECT_EQ(index, 0);
}

TEST(AveArea, LabelAtTheBoundingBoxCentre) {
  CAveArea areas;
  areas.SetmyCount(2);
  auto p = ring_of({CPointD(0, 0), CPointD(4, 0), CPointD(4, 2), CPointD(0, 0)});
  areas.CalAvePos(1, p.get());
  // The middle of the box 0 to 4 by 0 to 2 is (2, 1); the triangle's centroid would lie elsewhere.
  EXPECT_EQ(areas.GetAvePos(1).x, 2.0);
  EXPECT_EQ(areas.GetAvePos(1).y, 1.0);
  areas.CalAvePos(1, nullptr);
  EXPECT_EQ(areas.GetAvePos(1).x, 0.0);
}

TEST(AveArea, DelAveragePosShiftsTheLaterSlots) {
  CAveArea areas;
  areas.SetmyCount(3);
  for (int i = 0; i < 3; ++i) areas.SetAverage(i, i + 1.0);
  // Slot 3 is past the last one, so nothing moves.
  areas.DelAveragePos(3);
  EXPECT_EQ(areas.GetmyCount(), 3);
  areas.DelAveragePos(0);
  EXPECT_EQ(areas.GetmyCount(), 2);
  EXPECT_EQ(areas.GetAverage(0), 2.0);
  EXPECT_EQ(areas.GetAverage(1), 3.0);
  EXPECT_EQ(areas.GetAverage(2), 0.0);
}

TEST(AveArea, CapacityGrowsByItsStep) {
  CAveArea areas;
  areas.SetmyCount(10);
  areas.SetAverage(9, 4.0);
  // Capacity and the two arrays grow by separate calls, the capacity first, here from 10 to 20
  // with the old values kept.
  areas.ExtmyMaxCount();
  areas.ExtMemAverage();
  areas.ExtMemAvePos();
  EXPECT_EQ(areas.GetmyMaxCount(), 20);
  areas.SetmyCount(11);
  EXPECT_EQ(areas.GetAverage(9), 4.0);
  EXPECT_EQ(areas.GetAverage(10), 0.0);
}

TEST(AveArea, DeletingAPolygonOwnedByTheList) {
  CAveArea areas;
  areas.AddAveArea(ring_of({CPointD(0, 0)}));
  areas.AddAveArea(ring_of({CPointD(1, 1)}));
  const CPolyLine* first = areas.PolygonAt(0);
  areas.DelAveArea(nullptr);
  // The list destroys the polygon here, so the pointer must not be used afterwards.
  areas.DelAveArea(first);
  ASSERT_EQ(areas.GetCount(), 1);
  ListPosition pos = areas.GetListHeadPosition();
  EXPECT_EQ(areas.GetNextPoly(pos)->HeadPoint().x, 1.0);
  EXPECT_TRUE(pos.IsNone());
}

}  // namespace

namespace {

TEST(PolyLine, WalksForwardAndBackward) {
  CPolyLine p(CPointD(1, 1));
  p.AddPolyLine(CPointD(2, 2));
  std::vector<double> forward;
  // GetNextPoint returns the point at the position and then moves on, so the loop also visits the
  // last point.
  for (ListPosition pos = p.GetListHeadPosition(); pos;) forward.push_back(p.GetNextPoint(pos).x);
  std::vector<double> backward;
  for (ListPosition pos = p.GetListTailPosition(); pos;) backward.push_back(p.GetPrevPoint(pos).x);
  EXPECT_EQ(forward, (std::vector<double>{1, 2}));
  EXPECT_EQ(backward, (std::vector<double>{2, 1}));
  const CPolyLine empty;
  EXPECT_TRUE(empty.GetListHeadPosition().IsNone());
  EXPECT_TRUE(empty.GetListTailPosition().IsNone());
  EXPECT_EQ(empty.TailPoint().x, 0.0);
}

}  // namespace
