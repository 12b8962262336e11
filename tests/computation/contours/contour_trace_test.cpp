/*
 * Traces single levels with Cal_EachCont and checks the lines by their geometry: vertices on their
 * level and on an edge that brackets it, corners shared, no segment doubled. triangulated() and
 * small_mesh() both run Cal_Triangle first, since tracing needs the triangulation. Further
 * Cal_EachCont calls add their lines to the same contour group, so a test can trace several levels
 * and tell them apart by PGetZ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "computation/contours/contour_trace.h"
#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "tests/computation/contours/harbour_fixture.h"

namespace {

Harbour triangulated(const HarbourSpec& spec) {
  Harbour h = make_harbour(spec);
  NoProgress progress;
  EXPECT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), 0);
  return h;
}

int lines_at(const CContGroup& group, double z) {
  int n = 0;
  for (int i = 0; i < group.GetmyCount(); ++i) n += std::fabs(group.PGetZ(i) - z) < 1e-12 ? 1 : 0;
  return n;
}

// Does p lie on a triangulation edge whose end values bracket z?
bool on_bracketing_edge(const CVORN_WINDoc& doc, CPointD p, double z) {
  for (const CTriLineZokusei& e : doc.m_TriLine.m_pTriLine) {
    const CCalValue& a = doc.m_DigitalMap.ValueAt(e.m_nPointSt);
    const CCalValue& b = doc.m_DigitalMap.ValueAt(e.m_nPointEd);
    if (z < std::min(a.m_dKD, b.m_dKD) - 1e-12 || z > std::max(a.m_dKD, b.m_dKD) + 1e-12) continue;
    const double dx = b.m_pt.x - a.m_pt.x, dy = b.m_pt.y - a.m_pt.y;
    // t is the place of p's projection along the edge, 0 at a and 1 at b; once t is in range, the
    // distance from p to that place decides. The two ends must differ, or the divisor is zero.
    const double t = ((p.x - a.m_pt.x) * dx + (p.y - a.m_pt.y) * dy) / (dx * dx + dy * dy);
    if (t < -1e-12 || t > 1.0 + 1e-12) continue;
    if (std::hypot(a.m_pt.x + t * dx - p.x, a.m_pt.y + t * dy - p.y) < 1e-9) return true;
  }
  return false;
}

TEST(ContourTrace, LinearFieldContoursLieOnTheirLevelAlongBracketingEdges) {
  Harbour h = triangulated(HarbourSpec{31, 300.0, true, true, 0.001, 0.0002});
  CVORN_WINDoc& doc = *h.doc;
  // On a linear field, interpolation along an edge is exact, so vertices must match their level to
  // rounding. Mesh values here are multiples of 0.002: 0.1237 passes between nodes, while 0.05
  // meets some, such as (30, 100) with 0.03 + 0.02.
  for (double z : {0.05, 0.1237, 0.2}) Cal_EachCont(doc, doc.m_ContGroup[0], 0, z);
  const CContGroup& group = doc.m_ContGroup[0];
  ASSERT_GT(group.GetmyCount(), 0);
  for (int i = 0; i < group.GetmyCount(); ++i) {
    const double z = group.PGetZ(i);
    for (int j = 0; j < group.PGetCount(i); ++j) {
      const CPointD p = group.PGetContPoint(i, j).m_pt;
      EXPECT_NEAR(h.Field(p), z, 1e-9) << "line " << i << " vertex " << j;
      EXPECT_TRUE(on_bracketing_edge(doc, p, z)) << "line " << i << " vertex " << j;
    }
  }
}

TEST(ContourTrace, LevelThroughTheIslandComesOutAsTwoLines) {
  // Kd = x / 1000 nearly: the level 0.18 runs up through the island at
  // x = 180, the level 0.06 passes it by.
  Harbour h = triangulated(HarbourSpec{31, 300.0, true, true, 0.001, 0.000001});
  // The island spans x from 150 to 210 and y from 165 to 225, so this level breaks into a part
  // below it and a part above it.
  Cal_EachCont(*h.doc, h.doc->m_ContGroup[0], 0, 0.1803);
  Cal_EachCont(*h.doc, h.doc->m_ContGroup[0], 0, 0.0603);
  EXPECT_EQ(lines_at(h.doc->m_ContGroup[0], 0.1803), 2);
  EXPECT_EQ(lines_at(h.doc->m_ContGroup[0], 0.0603), 1);
}

// A 3 x 3 open-water mesh of pitch 1 with Kd given per node.
Harbour small_mesh(double (*kd)(double, double)) {
  Harbour h = make_harbour(HarbourSpec{3, 2.0});
  std::vector<GridValue> mesh;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) mesh.push_back(GridValue{CPointD(c, r), kd(c, r), r, c});
  }
  // Replaces the linear values from make_harbour by those of kd, row by row, so node (c, r) is
  // value 3 r + c. The blocks and limits set up there stay in use, and Field() still answers for
  // the linear field.
  fill_result_grid(*h.doc, 3, 1.0, mesh, {});
  NoProgress progress;
  EXPECT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), 0);
  return h;
}

std::vector<CPointD> points_of(const CContGroup& group, int line) {
  std::vector<CPointD> pts;
  for (int j = 0; j < group.PGetCount(line); ++j) pts.push_back(group.PGetContPoint(line, j).m_pt);
  return pts;
}

TEST(ContourTrace, LevelThroughCornersSharesEachCornerAmongItsTriangles) {
  Harbour h = small_mesh([](double x, double y) { return x + y; });
  Cal_EachCont(*h.doc, h.doc->m_ContGroup[0], 0, 2.0);
  const CContGroup& group = h.doc->m_ContGroup[0];
  ASSERT_EQ(group.GetmyCount(), 1);
  std::vector<CPointD> pts = points_of(group, 0);
  // The direction of a traced line is not part of the check, so it is turned to run with rising x.
  if (pts.front().x > pts.back().x) std::reverse(pts.begin(), pts.end());
  // The line x + y = 2 passes three nodes and cuts the diagonals between them: the one from (0, 1)
  // with value 1 to (1, 2) with value 3 is cut halfway, at (0.5, 1.5).
  const std::vector<CPointD> want{{0, 2}, {0.5, 1.5}, {1, 1}, {1.5, 0.5}, {2, 0}};
  ASSERT_EQ(pts.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(pts[i].x, want[i].x, 1e-12);
    EXPECT_NEAR(pts[i].y, want[i].y, 1e-12);
  }
}

TEST(ContourTrace, FlatFieldAtItsOwnValueTracesEveryEdgeOnce) {
  Harbour h = small_mesh([](double, double) { return 1.0; });
  Cal_EachCont(*h.doc, h.doc->m_ContGroup[0], 0, 1.0);
  const CContGroup& group = h.doc->m_ContGroup[0];
  std::set<std::pair<std::pair<double, double>, std::pair<double, double>>> segments;
  int total = 0;
  for (int i = 0; i < group.GetmyCount(); ++i) {
    const std::vector<CPointD> pts = points_of(group, i);
    for (std::size_t j = 0; j + 1 < pts.size(); ++j) {
      auto a = std::make_pair(pts[j].x, pts[j].y);
      auto b = std::make_pair(pts[j + 1].x, pts[j + 1].y);
      // minmax puts the two ends in order, so a segment walked in either direction gives the same
      // key, and a repeat would leave the set smaller than `total`.
      segments.insert(std::minmax(a, b));
      ++total;
    }
  }
  EXPECT_EQ(total, h.doc->m_TriLine.GetmyCount());
  EXPECT_EQ(static_cast<int>(segments.size()), total);
}

TEST(ContourTrace, LevelOutsideTheValuesAddsNothing) {
  Harbour h = small_mesh([](double x, double y) { return x + y; });
  Cal_EachCont(*h.doc, h.doc->m_ContGroup[0], 0, 7.0);
  EXPECT_EQ(h.doc->m_ContGroup[0].GetmyCount(), 0);
}

}  // namespace
