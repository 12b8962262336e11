/*
 * Checks Cal_Triangle on harbours from the fixture: counts on open water, no triangles on land,
 * cancelling, the clearance to boundary values, which of two crossing edges stays, and
 * independence of the frame's place in the world. The tests read the edges in m_TriLine and the
 * triangles in m_Triangles, which name values by their number in the digital map: mesh nodes
 * first, row by row, then element centres. One test compares the whole edge list with that of
 * reference_edges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "computation/results/contour_notice_progress.h"
#include "model/geometry/polygon_tests.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/computation/contours/counting_progress.h"
#include "tests/computation/contours/harbour_fixture.h"
#include "tests/computation/contours/reference_edges.h"

namespace {

// The mesh node (column, row) of a mesh value.
std::pair<int, int> node_of(const Harbour& h, int v) {
  // Positions are in the computation frame with node (0, 0) at the origin, so dividing by the
  // pitch gives the node; lround absorbs the rounding error.
  const CPointD p = h.doc->m_DigitalMap.ValueAt(v).m_pt;
  return {static_cast<int>(std::lround(p.x / h.pitch)), static_cast<int>(std::lround(p.y / h.pitch))};
}

TEST(Triangulation, OpenWaterMeshGivesTwoTrianglesPerSquareSplitByTheRisingDiagonal) {
  Harbour h = make_harbour(HarbourSpec{});
  NoProgress progress;
  ASSERT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), 0);
  const CVORN_WINDoc& doc = *h.doc;
  // The mesh has 10 x 10 squares with two triangles each. Its edges are 110 horizontal, 110
  // vertical and 100 diagonal, 320 together.
  EXPECT_EQ(doc.m_Triangles.m_nTriCount, 200);
  ASSERT_EQ(doc.m_TriLine.GetmyCount(), 320);
  int diagonals = 0;
  for (const CTriLineZokusei& e : doc.m_TriLine.m_pTriLine) {
    const auto [c0, r0] = node_of(h, e.m_nPointSt);
    const auto [c1, r1] = node_of(h, e.m_nPointEd);
    const int dc = std::abs(c1 - c0);
    const int dr = std::abs(r1 - r0);
    ASSERT_LE(dc, 1);
    ASSERT_LE(dr, 1);
    if (dc == 1 && dr == 1) {
      ++diagonals;
      // Equal signed steps mean a rising diagonal whichever end comes first; a falling one would
      // give 1 and -1.
      EXPECT_EQ(c1 - c0, r1 - r0) << "a diagonal runs from lower left to upper right";
    }
  }
  EXPECT_EQ(diagonals, 100);
  for (int t = 0; t < doc.m_Triangles.m_nTriCount; ++t) {
    EXPECT_EQ(doc.m_Triangles.m_pTriExtra[static_cast<std::size_t>(t)], 0);
    for (int k = 0; k < 3; ++k) {
      const int e = doc.m_Triangles.Edge(t, k);
      // m_pEdgeTri holds two entries per edge, 2 e and 2 e + 1, for the triangles on its two
      // sides. A triangle must be entered at each of its own three edges.
      const int* sides = &doc.m_Triangles.m_pEdgeTri[static_cast<std::size_t>(e) * 2];
      EXPECT_TRUE(sides[0] == t || sides[1] == t);
    }
  }
}

TEST(Triangulation, TriangleRangesGoIntoTheContourGroups) {
  Harbour h = make_harbour(HarbourSpec{});
  NoProgress progress;
  ASSERT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), 0);
  EXPECT_DOUBLE_EQ(h.doc->m_ContGroup[0].GetMinKDH(), 0.0);
  // Kd rises with both x and y, so its extremes lie at opposite corners: 0 at (0, 0) and 0.01 +
  // 0.002 = 0.012 at (10, 10).
  EXPECT_DOUBLE_EQ(h.doc->m_ContGroup[0].GetMaxKDH(), h.Field(CPointD(10.0, 10.0)));
}

TEST(Triangulation, NoCentroidLiesOnAnIslandOrOutsideTheWater) {
  Harbour h = make_harbour(HarbourSpec{41, 400.0, true, true});
  NoProgress progress;
  ASSERT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), 0);
  const CVORN_WINDoc& doc = *h.doc;
  // The last ring point repeats the first, so it is left out of the count passed to kchk_naigai.
  const int rings_water = static_cast<int>(h.waterRing.size()) - 1;
  const int rings_island = static_cast<int>(h.islandRing.size()) - 1;
  int boundary = 0;
  for (int t = 0; t < doc.m_Triangles.m_nTriCount; ++t) {
    CPointD c;
    for (int k = 0; k < 3; ++k) {
      const CPointD p = doc.m_DigitalMap.ValueAt(doc.m_Triangles.Corner(t, k)).m_pt;
      c.x += p.x / 3.0;
      c.y += p.y / 3.0;
    }
    // An answer of 1 means outside the ring and 0 inside, so each centroid must be off the island
    // and within the water.
    EXPECT_EQ(kchk_naigai(c.x, c.y, h.islandRing.data(), rings_island, 0), 1) << "triangle " << t;
    EXPECT_EQ(kchk_naigai(c.x, c.y, h.waterRing.data(), rings_water, 0), 0) << "triangle " << t;
    boundary += doc.m_Triangles.m_pTriExtra[static_cast<std::size_t>(t)];
  }
  EXPECT_GT(boundary, 0) << "element-centre values take part in triangles";
}

TEST(Triangulation, CancelledSweepLeavesNeitherEdgesNorTriangles) {
  Harbour h = make_harbour(HarbourSpec{41, 400.0, true, true});
  CountingProgress progress(3);
  EXPECT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), -1);
  EXPECT_EQ(h.doc->m_TriLine.GetmyCount(), 0);
  EXPECT_EQ(h.doc->m_Triangles.m_nTriCount, 0);
  // Cancelled() turns true after the third step, and no further step may follow it.
  EXPECT_EQ(progress.calls, 3);
  CountingProgress again;
  EXPECT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), again), 0) << "the next run triangulates again";
  EXPECT_GT(again.range, 0);
  // CountingProgress stops raising `steps` at the range, so equality shows that the bar was filled
  // to its end.
  EXPECT_EQ(again.steps, again.range);
}

// A 3 x 3 mesh of open water with one element-centre value beside the
// edge from node (0, 0) to node (1, 0), at `offset` clearances from it.
bool bottom_edge_exists(double offset) {
  Harbour h = make_harbour(HarbourSpec{3, 2.0});
  CVORN_WINDoc& doc = *h.doc;
  const double clearance = doc.m_ContPara.GetHanare();
  std::vector<GridValue> mesh;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) mesh.push_back(GridValue{CPointD(c, r), 0.0, r, c});
  }
  // The extra value, number 9, lies just below the edge between values 0 and 1. At 0.9 clearances
  // it is too near and the edge must go; at 1.1 the edge stays.
  const std::vector<GridValue> centres{GridValue{CPointD(0.4, -offset * clearance), 0.0}};
  fill_result_grid(doc, 3, 1.0, mesh, centres);
  NoProgress progress;
  Cal_Triangle(doc, doc.Results(), progress);
  for (const CTriLineZokusei& e : doc.m_TriLine.m_pTriLine) {
    if (e.m_nPointSt == 0 && e.m_nPointEd == 1) return true;
  }
  return false;
}

TEST(Triangulation, MeshEdgeTooCloseToABoundaryValueIsLeftOut) {
  EXPECT_FALSE(bottom_edge_exists(0.9));
  EXPECT_TRUE(bottom_edge_exists(1.1));
}

TEST(Triangulation, NoValuesGiveNoTriangles) {
  CVORN_WINDoc doc;
  NoProgress progress;
  EXPECT_EQ(Cal_Triangle(doc, doc.Results(), progress), -1);
  EXPECT_EQ(doc.m_Triangles.m_nTriCount, 0);
}

}  // namespace

namespace {

TEST(Triangulation, IndexedSweepGivesTheEdgesOfThePlainScanInTheSameOrder) {
  // The three specs cover coast with island, coast alone and island alone. The first has a pitch
  // of 10 m, the others 150 / 22 and 97 / 29, so their node positions are not round numbers.
  for (const HarbourSpec& spec : {HarbourSpec{41, 400.0, true, true}, HarbourSpec{23, 150.0, true, false},
                                  HarbourSpec{30, 97.0, false, true}}) {
    Harbour h = make_harbour(spec);
    NoProgress progress;
    ASSERT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), 0);
    // The limits are read from the same document, so that the reference works with the maximum
    // length and clearance that the sweep had.
    const std::vector<CTriLineZokusei> want =
        reference_edges(h.doc->m_DigitalMap, h.doc->m_ContPara.GetMaxLength(), h.doc->m_ContPara.GetHanare());
    const std::vector<CTriLineZokusei>& got = h.doc->m_TriLine.m_pTriLine;
    ASSERT_EQ(got.size(), want.size()) << spec.nodes;
    for (std::size_t i = 0; i < want.size(); ++i) {
      ASSERT_EQ(got[i].m_nPointSt, want[i].m_nPointSt) << "edge " << i;
      ASSERT_EQ(got[i].m_nPointEd, want[i].m_nPointEd) << "edge " << i;
      ASSERT_EQ(got[i].m_nIndexX, want[i].m_nIndexX) << "edge " << i;
      ASSERT_EQ(got[i].m_nIndexY, want[i].m_nIndexY) << "edge " << i;
      ASSERT_DOUBLE_EQ(got[i].m_dLength, want[i].m_dLength) << "edge " << i;
    }
  }
}

}  // namespace


namespace {

TEST(Triangulation, OnlyAConfirmedCancelStopsTheSweep) {
  Harbour h = make_harbour(HarbourSpec{41, 400.0, true, true});
  platform::ScriptedPrompt prompt;
  prompt.expect("中断", "処理を中断します", platform::Answer::Cancel, platform::Buttons::OkCancel);
  prompt.expect("中断", "処理を中断します", platform::Answer::Ok, platform::Buttons::OkCancel);
  int polls = 0;
  // The poll reports a stop request at its second and fifth call. The scripted answers are taken
  // in order: Cancel at the first request lets the work go on, and OK at the next one ends it.
  ContourNoticeProgress progress(prompt, [&] { ++polls; return polls == 2 || polls == 5; });
  EXPECT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), -1);
  EXPECT_EQ(progress.Position(), 4) << "the loop ends after the step in which OK was chosen";
  EXPECT_EQ(h.doc->m_Triangles.m_nTriCount, 0);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace

namespace {

bool has_edge(const CVORN_WINDoc& doc, int a, int b) {
  for (const CTriLineZokusei& e : doc.m_TriLine.m_pTriLine) {
    // Edges are stored with the smaller value number first, so a and b may be given in either
    // order.
    if (e.m_nPointSt == std::min(a, b) && e.m_nPointEd == std::max(a, b)) return true;
  }
  return false;
}

// Four element-centre values on a square inside the first mesh square of a
// 3 x 3 mesh, the third pushed outward by `push`; which diagonal stays?
std::pair<bool, bool> diagonals_with(double push) {
  Harbour h = make_harbour(HarbourSpec{3, 2.0});
  std::vector<GridValue> mesh;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) mesh.push_back(GridValue{CPointD(c, r), 0.0, r, c});
  }
  // These become values 9 to 12, after the nine nodes. Diagonal 9-12 is 0.4 * sqrt(2) = 0.566 long
  // and 10-11 is (0.4 + push) * sqrt(2): equal at push 0, but 0.594 at push 0.02.
  const std::vector<GridValue> centres{GridValue{CPointD(0.3, 0.3), 0.0}, GridValue{CPointD(0.3, 0.7), 0.0},
                                       GridValue{CPointD(0.7 + push, 0.3 - push), 0.0},
                                       GridValue{CPointD(0.7, 0.7), 0.0}};
  fill_result_grid(*h.doc, 3, 1.0, mesh, centres);
  NoProgress progress;
  Cal_Triangle(*h.doc, h.doc->Results(), progress);
  return {has_edge(*h.doc, 9, 12), has_edge(*h.doc, 10, 11)};
}

TEST(Triangulation, CrossingBoundaryEdgesKeepTheShorterAndOfEqualOnesTheLater) {
  // The diagonal from the lower left (value 9) to the upper right (12)
  // comes first in the candidate order.
  EXPECT_EQ(diagonals_with(0.0), std::make_pair(false, true));
  // Pushed outward, the later diagonal is the longer one and can no longer displace the first.
  EXPECT_EQ(diagonals_with(0.02), std::make_pair(true, false));
}

}  // namespace

namespace {

TEST(Triangulation, TurnedAndMovedFrameGivesTheSameTriangles) {
  Harbour plain = make_harbour(HarbourSpec{41, 400.0, true, true});
  HarbourSpec spec{41, 400.0, true, true};
  // Of the geometry, only the blocks move with the frame, as they are held in world metres; the
  // values keep their positions in the computation frame. Results agree as long as values and
  // boundaries are brought into one frame before they are compared.
  spec.origin = CPointD(1000.0, -2000.0);
  spec.angle = 30.0;
  Harbour turned = make_harbour(spec);
  NoProgress progress;
  ASSERT_EQ(Cal_Triangle(*plain.doc, plain.doc->Results(), progress), 0);
  ASSERT_EQ(Cal_Triangle(*turned.doc, turned.doc->Results(), progress), 0);
  EXPECT_EQ(turned.doc->m_Triangles.m_nTriCount, plain.doc->m_Triangles.m_nTriCount);
  // The corner values are compared in full, so the triangles must match in order as well as in
  // number.
  EXPECT_EQ(turned.doc->m_Triangles.m_pTriValue, plain.doc->m_Triangles.m_pTriValue);
}

}  // namespace
