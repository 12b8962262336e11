/*
 * Checks how rings and polylines of nodes become a zone's boundary elements: their midpoints, unit
 * tangents and lengths. The tests also check the run of element numbers recorded for a ring or
 * line. Those numbers start at 1, while the vectors are indexed from 0.
 */
#include "solvers/common/numerics/boundary_elements/elements.h"

#include <gtest/gtest.h>

#include <vector>

namespace solver {
namespace {

TEST(Elements, ClosedRingOfFourNodesGivesFourElementsClosingBackToTheFirstNode) {
  const std::vector<float> x{0, 2, 2, 0};
  const std::vector<float> y{0, 0, 2, 2};
  const std::vector<std::size_t> counts{4};
  Zone zone;
  CLOSEDELEMENTS(counts, 0, 1.0f, x, y, zone, 1);
  ASSERT_EQ(zone.elements.size(), 4u);
  // This element goes from node 4 (0, 2) back to node 1 (0, 0), hence the tangent (0, -1).
  const Element& last = zone.elements[3];
  EXPECT_FLOAT_EQ(last.xm, 0.0f);
  EXPECT_FLOAT_EQ(last.ym, 1.0f);
  EXPECT_FLOAT_EQ(last.tx, 0.0f);
  EXPECT_FLOAT_EQ(last.ty, -1.0f);
  EXPECT_FLOAT_EQ(last.ds, 2.0f);
  ASSERT_EQ(zone.runs.size(), 1u);
  EXPECT_EQ(zone.runs[0].first, 1u);
  EXPECT_EQ(zone.runs[0].last, 4u);
}

TEST(Elements, ZoneOneRingsAreNumberedFromOneWhateverTheZoneHeld) {
  const std::vector<float> x{0, 1, 1, 5, 6, 6};
  const std::vector<float> y{0, 0, 1, 5, 5, 6};
  const std::vector<std::size_t> counts{3, 3};
  Zone zone;
  zone.elements.resize(7);
  // Zone number 1 drops the seven old elements, leaving 3 + 3; the argument 2 puts the rings in
  // runs[2] and runs[3].
  CLOSEDELEMENTS(counts, 2, 1.0f, x, y, zone, 1);
  ASSERT_EQ(zone.elements.size(), 6u);
  ASSERT_EQ(zone.runs.size(), 4u);
  EXPECT_EQ(zone.runs[3].first, 4u);
  EXPECT_EQ(zone.runs[3].last, 6u);
  EXPECT_FLOAT_EQ(zone.elements[5].xm, 5.5f);  // ring 2 closes from node 6 to node 4
  EXPECT_FLOAT_EQ(zone.elements[5].ym, 5.5f);

  Zone later;
  later.elements.resize(2);
  // Any later zone appends: 2 + 6 elements, the first ring starting at 3.
  CLOSEDELEMENTS(counts, 0, 1.0f, x, y, later, 2);
  EXPECT_EQ(later.elements.size(), 8u);
  EXPECT_EQ(later.runs[0].first, 3u);
}

TEST(Elements, OpenPolylineGivesOneElementFewerThanNodesScaled) {
  const std::vector<float> x{0, 4, 4, 8};
  const std::vector<float> y{0, 0, 6, 6};
  Zone zone;
  zone.elements.resize(1);
  // The scale divides: (4, 0) to (4, 6) becomes (2, 0) to (2, 3).
  OPENELEMENTS(x, y, 2.0f, 1, zone);
  ASSERT_EQ(zone.elements.size(), 4u);
  EXPECT_EQ(zone.runs[0].first, 2u);
  EXPECT_EQ(zone.runs[0].last, 4u);
  const Element& e = zone.elements[2];
  EXPECT_FLOAT_EQ(e.xm, 2.0f);
  EXPECT_FLOAT_EQ(e.ym, 1.5f);
  EXPECT_FLOAT_EQ(e.ds, 3.0f);
  EXPECT_FLOAT_EQ(e.ty, 1.0f);

  const std::vector<float> one{3};
  // A single node makes no element, so its run is empty, with last one below first.
  OPENELEMENTS(one, one, 1.0f, 2, zone);
  EXPECT_EQ(zone.runs[1].first, 5u);
  EXPECT_EQ(zone.runs[1].last, 4u);
}

}  // namespace
}  // namespace solver
