/*
 * Checks contour settings, groups of contour lines and the runs of visible segments a user picks
 * on them. Segment j of a line goes from vertex j to vertex j + 1, and its visibility is stored in
 * vertex j. A run records the line's index and identity with its first and last vertex, so it can
 * be dropped once the line has been traced again. Hiding works either through such runs or through
 * an area that marks vertices first and hides segments afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editing/machine/contour_runs.h"
#include "model/geometry/polyline.h"
#include "model/results/cont_group.h"
#include "model/results/cont_para.h"

namespace {

// One group with a single line through the given x positions on y = 0,
// segments hidden where `visible` says 0.
CContGroup line_group(const std::vector<double>& xs, const std::vector<int>& visible) {
  // The order matters: room for the line, the group's count, the vertex count, memory for the
  // vertices, and only then the vertices. A `visible` list shorter than the line leaves the
  // remaining segments shown.
  CContGroup g;
  g.SetmyMaxCount(1);
  g.NewMemPolyLine();
  g.SetmyCount(1);
  g.PSetCount(0, static_cast<int>(xs.size()));
  g.PNewMemPoint(0);
  for (std::size_t j = 0; j < xs.size(); ++j) {
    CContPoint p;
    p.m_pt = CPointD(xs[j], 0.0);
    p.m_nVisible = j < visible.size() ? visible[j] : 1;
    g.PSetContPoint(0, static_cast<int>(j), p);
  }
  return g;
}

std::vector<int> delete_marks(const CContGroup& g) {
  std::vector<int> m;
  for (int j = 0; j < g.PGetCount(0); ++j) m.push_back(g.PGetContPoint(0, j).m_nDelMark);
  return m;
}

std::vector<int> visible_flags(const CContGroup& g) {
  std::vector<int> v;
  for (int j = 0; j < g.PGetCount(0); ++j) v.push_back(g.PGetContPoint(0, j).m_nVisible);
  return v;
}

TEST(ContPara, DefaultsAndKindSlots) {
  CContPara p;
  EXPECT_EQ(p.GetMaxLength(), 1.84);
  EXPECT_EQ(p.GetHanare(), 0.5);
  EXPECT_EQ(p.GetPitch(0), 0.1);
  EXPECT_EQ(p.GetPitch(1), 1.0);
  // A kind above 1 lands in slot 1, as reading it back there shows.
  p.SetZ1(5, 2.5);
  EXPECT_EQ(p.GetZ1(1), 2.5);
  EXPECT_EQ(p.GetEList(0), nullptr);
}

TEST(ContPara, SetEListWithCountZeroKeepsTheLevels) {
  CContPara p;
  const double levels[] = {0.25, 0.75, 9.0};
  // The count decides how many levels are taken, so the third value, 9.0, is left out.
  p.SetElseCnt(0, 2);
  p.SetEList(0, levels);
  p.SetElseCnt(0, 0);
  const double other[] = {5.0};
  // With a count of 0 nothing is copied and the two earlier levels stay.
  p.SetEList(0, other);
  ASSERT_NE(p.GetEList(0), nullptr);
  EXPECT_EQ(p.GetEList(0)[0], 0.25);
  EXPECT_EQ(p.GetEList(0)[1], 0.75);
}

TEST(ContPara, MaxLengthAndClearanceFromElementAndPitch) {
  CContPara p;
  // With element 2 and pitch 5 the length is 1.3 * sqrt(50), about 9.19, and the clearance 2 / 18,
  // about 0.11.
  p.CalMaxLength(2.0, 5.0);
  p.Ombryanare(2.0, 5.0);
  EXPECT_DOUBLE_EQ(p.GetMaxLength(), 1.3 * std::sqrt(50.0));
  EXPECT_NEAR(p.GetMaxLength(), 9.19, 0.005);
  EXPECT_DOUBLE_EQ(p.GetHanare(), 2.0 / 18.0);
}

TEST(ContGroup, GrowsByItsStepKeepingTheLinesInUse) {
  CContGroup g;
  g.SetmyIncCnt(2);
  g.ExtMemPolyLine();
  EXPECT_EQ(g.GetmyMaxCount(), 2);
  g.PSetCount(0, 2);
  g.PSetZ(0, 0.5);
  g.PNewMemPoint(0);
  CContPoint p;
  p.m_pt = CPointD(1, 2);
  g.PSetContPoint(0, 1, p);
  // Only the count is set and no memory requested, so growing the group resets this line to 0
  // vertices and level 0.
  g.PSetCount(1, 3);  // a line in use without vertices
  g.PSetZ(1, 0.7);
  // The count must be raised before growing, because the lines in use are the ones carried over.
  g.SetmyCount(2);
  g.ExtMemPolyLine();
  EXPECT_EQ(g.GetmyMaxCount(), 4);
  EXPECT_EQ(g.PGetCount(0), 2);
  EXPECT_EQ(g.PGetZ(0), 0.5);
  EXPECT_EQ(g.PGetContPoint(0, 1).m_pt.y, 2.0);
  EXPECT_EQ(g.PGetCount(1), 0);
  EXPECT_EQ(g.PGetZ(1), 0.0);
  // Writes beyond the capacity are ignored, reads beyond the count are empty.
  g.PSetCount(4, 7);
  EXPECT_EQ(g.PGetCount(4), 0);
  g.PSetCount(3, 7);
  EXPECT_EQ(g.PGetCount(3), 0);
  g.SetmyCount(4);
  EXPECT_EQ(g.PGetCount(3), 7);
}

TEST(ContourRuns, AClickTogglesOneVisibleRunAndTheRunsAreHidden) {
  // Segments 0..5; segment 1 and segment 4 are hidden.
  CContGroup g = line_group({0, 1, 2, 3, 4, 5, 6}, {1, 0, 1, 1, 0, 1, 1});
  const long id = g.PGetId(0);
  ASSERT_NE(id, 0);
  std::vector<ContourRun> runs;
  // From segment 3 the run spreads to its visible neighbour 2 and stops at hidden segments 1 and
  // 4, giving vertices 2 to 4. A click on segment 2 hits the same run and takes it out again.
  EXPECT_TRUE(toggle_contour_run(runs, g, 0, 3));
  EXPECT_EQ(runs, (std::vector<ContourRun>{{0, id, 2, 4}}));
  EXPECT_TRUE(toggle_contour_run(runs, g, 0, 2));
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(toggle_contour_run(runs, g, 0, 5));  // the run ends at the second-last vertex
  EXPECT_EQ(runs, (std::vector<ContourRun>{{0, id, 5, 6}}));
  EXPECT_FALSE(toggle_contour_run(runs, g, 0, 1)) << "a hidden segment holds no run";
  hide_contour_runs(g, runs);
  // Run 5 to 6 covers one segment, so only flag 5 is cleared; the flag of vertex 6 starts no
  // segment and stays 1.
  EXPECT_EQ(visible_flags(g), (std::vector<int>{1, 0, 1, 1, 0, 0, 1}));
  EXPECT_FALSE(contour_run_stands(g, runs[0])) << "its segment is hidden";
}

TEST(ContourRuns, ARunFallsWithItsLineTracedAnewInItsPlace) {
  CContGroup g = line_group({0, 1, 2, 3}, {});
  std::vector<ContourRun> runs;
  ASSERT_TRUE(toggle_contour_run(runs, g, 0, 1));
  EXPECT_TRUE(contour_run_stands(g, runs[0]));
  const CContGroup kept = g;
  EXPECT_TRUE(contour_run_stands(kept, runs[0])) << "a copy keeps the identity";
  // New memory for the vertices gives the line a new identity, even though the same points are put
  // back.
  g.PNewMemPoint(0);
  for (int j = 0; j < 4; ++j) g.PSetContPoint(0, j, kept.PGetContPoint(0, j));
  EXPECT_FALSE(contour_run_stands(g, runs[0])) << "the same vertices traced again are another line";
  hide_contour_runs(g, runs);
  EXPECT_EQ(visible_flags(g), (std::vector<int>(4, 1))) << "a fallen run hides nothing";
  g.ClearResults();
  EXPECT_FALSE(contour_run_stands(g, runs[0]));
}

TEST(ContGroup, AreaDelDataHidesOnlySegmentsWithBothEndsInside) {
  CContGroup g = line_group({0, 1, 2, 3, 4}, {});
  CPolyLine area(CPointD(0.5, -1));
  area.AddPolyLine(CPointD(3.5, -1));
  area.AddPolyLine(CPointD(3.5, 1));
  area.AddPolyLine(CPointD(0.5, 1));
  area.AddPolyLine(CPointD(0.5, -1));
  EXPECT_EQ(g.AreaDelSetSw(CPointD(0, 0), 0.0, &area), 1);
  // The area spans x from 0.5 to 3.5, so vertices 1, 2 and 3 are marked.
  EXPECT_EQ(delete_marks(g), (std::vector<int>{0, 1, 1, 1, 0}));
  g.AreaDelData();
  // Segments 1 and 2 have both ends marked and vanish. Segment 3 ends at the unmarked vertex 4 and
  // stays, and the marks are cleared for the next area.
  EXPECT_EQ(visible_flags(g), (std::vector<int>{1, 0, 0, 1, 1}));
  EXPECT_EQ(delete_marks(g), (std::vector<int>(5, 0)));
  CPolyLine nowhere(CPointD(50, 50));
  for (CPointD p : {CPointD(51, 50), CPointD(51, 51), CPointD(50, 51), CPointD(50, 50)}) nowhere.AddPolyLine(p);
  // The return value is 0 when the area holds no vertex.
  EXPECT_EQ(g.AreaDelSetSw(CPointD(0, 0), 0.0, &nowhere), 0);
}

TEST(ContGroup, CoLineSearchFindsVisibleSegmentsOnly) {
  CContGroup g = line_group({0, 2, 4, 6}, {1, 0, 1});
  int line = 7;
  int segment = 7;
  // The tolerance is 0.5 and the click lies 0.3 above segment 0. The outputs start at 7, so a
  // search that writes nothing would show.
  g.CoLineSearch(1.0, 0.3, 0.5, line, segment);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(segment, 0);
  g.CoLineSearch(3.0, 0.1, 0.5, line, segment);  // over the hidden segment
  // The nearest visible points, x = 2 and x = 4, are about 1 away, beyond the tolerance; a miss is
  // told by line -1.
  EXPECT_EQ(line, -1);
  g.CoLineSearch(4.0, 0.0, 0.5, line, segment);  // on the vertex after the hidden segment
  EXPECT_EQ(line, 0);
  EXPECT_EQ(segment, 2);
}

}  // namespace
