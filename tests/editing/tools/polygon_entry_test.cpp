// The polygon entered with the mouse on the machine's polygon band: which
// vertices it takes, its band in XOR, and its closing rules.
#include <gtest/gtest.h>

#include <vector>

#include "editing/tools/polygon_entry.h"
#include "model/geometry/polyline.h"
#include "tests/editing/tools/tool_view_fixture.h"

namespace {

// The entry keeps its polygon and band in the view's tool state, so the tests read m_pDelPoly and
// m_dDelRubberX there as well as the entry's own answers.
class PolygonEntryOnView : public ToolView {
 protected:
  PolygonEntry entry_{view_.machine(), EnteredPolygon::Deletion};

  // Clicks the points in order and returns what click() said for each, so a refused vertex shows
  // at its own position in the list.
  std::vector<bool> clicks(const std::vector<CPointD>& points) {
    std::vector<bool> taken;
    for (const CPointD& p : points) taken.push_back(entry_.click(p));
    return taken;
  }
  // No polygon counts as 0 vertices, so the count can be asked whether or not an entry is under
  // way.
  int vertices() const { return entry_.polygon() ? entry_.polygon()->GetCount() : 0; }
};

struct VertexCase {
  const char* name;
  std::vector<CPointD> clicks;
  std::vector<bool> taken;
};

class PolygonVertices : public PolygonEntryOnView, public ::testing::WithParamInterface<VertexCase> {};

TEST_P(PolygonVertices, TakesAVertexUnlessItsSideWouldCrossOrRepeat) {
  const VertexCase& c = GetParam();
  EXPECT_EQ(clicks(c.clicks), c.taken);
  // Each accepted click must leave exactly one vertex: in the crossing case 4 of the 5 clicks are
  // taken and the polygon holds 4.
  int expected = 0;
  for (const bool t : c.taken) expected += t;
  EXPECT_EQ(vertices(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, PolygonVertices,
    ::testing::Values(
        VertexCase{"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {true, true, true, true}},
        // From (10, 10) to (5, -5) the side crosses the first side.
        VertexCase{"crossing", {{0, 0}, {10, 0}, {10, 10}, {5, -5}, {0, 10}}, {true, true, true, false, true}},
        VertexCase{"back onto the vertex before", {{0, 0}, {10, 0}, {0, 0}}, {true, true, false}},
        VertexCase{"the last vertex again", {{0, 0}, {10, 0}, {10, 0}, {10, 10}}, {true, true, false, true}}),
    [](const ::testing::TestParamInfo<VertexCase>& info) {
      // A parameter name may hold letters, digits and underscores, so the spaces of the readable
      // names are replaced.
      std::string name = info.param.name;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST_F(PolygonEntryOnView, TheBandFollowsTheCursorAndClosingLeavesNoStroke) {
  entry_.click({0, 0});
  entry_.follow({5, 5});
  EXPECT_DOUBLE_EQ(tools().m_dDelRubberX, 5.0);
  entry_.click({10, 0});
  entry_.follow({12, 8});
  entry_.click({10, 10});
  entry_.follow({0, 10});
  EXPECT_EQ(xor_strokes(), 4u) << "two sides, the band to the cursor and back to the first vertex";
  // Closing puts the first vertex at the tail as well, so 3 vertices give a ring of 4 points
  // ending at (0, 0), and the band's strokes go.
  const CPolyLine* ring = entry_.close();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->GetCount(), 4) << "the first vertex repeated";
  EXPECT_DOUBLE_EQ(ring->TailPoint().x, 0.0);
  EXPECT_EQ(xor_strokes(), 0u);
  entry_.drop();
  EXPECT_FALSE(entry_.entering());
}

TEST_F(PolygonEntryOnView, APolygonOfTwoVerticesOrWithACrossingClosingSideIsDropped) {
  clicks({{0, 0}, {10, 0}});
  EXPECT_EQ(entry_.close(), nullptr);
  // The refused close has emptied the slot, so the six clicks below start a polygon of their own.
  EXPECT_EQ(tools().m_pDelPoly, nullptr);
  // Every side is fine, but the closing side from (20, 0) back to (0, 0)
  // crosses the side (10, 10)-(10, -10).
  EXPECT_EQ(clicks({{0, 0}, {0, 10}, {10, 10}, {10, -10}, {20, -10}, {20, 0}}), std::vector<bool>(6, true));
  EXPECT_EQ(entry_.close(), nullptr);
  EXPECT_EQ(tools().m_pDelPoly, nullptr);
  EXPECT_EQ(xor_strokes(), 0u);
}

TEST_F(PolygonEntryOnView, TheHiddenBandLeavesTheRingAlone) {
  clicks({{0, 0}, {10, 0}, {10, 10}});
  ASSERT_NE(entry_.close(), nullptr);
  entry_.hide_band();
  EXPECT_DOUBLE_EQ(tools().m_dDelRubberX, PolygonEntry::kBandHidden);
  // A second entry on the same machine uses the averaging members, apart from the deletion ring
  // that is still held.
  auto averaging = PolygonEntry(view_.machine(), EnteredPolygon::Averaging);
  averaging.click({1, 1});
  EXPECT_NE(tools().m_pAvePoly, nullptr);
  EXPECT_DOUBLE_EQ(tools().m_dAveRubberY, 1.0);
  // take() hands the polygon over and leaves the slot null.
  EXPECT_EQ(averaging.take()->GetCount(), 1);
  EXPECT_EQ(tools().m_pAvePoly, nullptr);
}

}  // namespace
