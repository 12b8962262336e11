// Division of boundary chains into elements and reflection runs.
#include <gtest/gtest.h>

#include "computation/element_division.h"

namespace {

void expect_point(const CPointD& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-12);
  EXPECT_NEAR(p.y, y, 1e-12);
}

// An element length of 10 is longer than the 8 long segment, so there is a single division, yet it
// still gives two end points, at 0 and 4. The last argument, true, adds the closing point at 8.
// The centres lie halfway between neighbouring end points, at 2 and 6.
TEST(ElementDivision, ShortSegmentHasItsStartAndMidPoint) {
  const DividedChain d = divide_chain(BoundaryChain{{{0, 0}, {8, 0}}, {1.0}}, 10.0, true);
  ASSERT_EQ(d.endPoints.size(), 3u);
  expect_point(d.endPoints[0], 0, 0);
  expect_point(d.endPoints[1], 4, 0);
  expect_point(d.endPoints[2], 8, 0);
  ASSERT_EQ(d.centres.size(), 2u);
  expect_point(d.centres[0], 2, 0);
  expect_point(d.centres[1], 6, 0);
}

// 25 / 10 = 2.5 is rounded up to 3 divisions of 25 / 3 = 8.33. Past the start, the end points sit
// at half divisions (4.17 and 20.83 are checked), so the first and last elements are half as long
// and have their centres at 2.08 and 22.92. With false the closing point is left out, which leaves
// as many end points as centres.
TEST(ElementDivision, TwoAndAHalfElementLengthsGiveThreeDivisions) {
  const DividedChain d = divide_chain(BoundaryChain{{{0, 0}, {0, 25}}, {1.0}}, 10.0, false);
  ASSERT_EQ(d.endPoints.size(), 4u);
  expect_point(d.endPoints[1], 0, 25.0 * 0.5 / 3);
  expect_point(d.endPoints[3], 0, 25.0 * 2.5 / 3);
  ASSERT_EQ(d.centres.size(), 4u);
  expect_point(d.centres[0], 0, 25.0 * 0.25 / 3);
  expect_point(d.centres[1], 0, 25.0 / 3);
  expect_point(d.centres[3], 0, 25.0 * (1 - 0.25 / 3));
  EXPECT_EQ(count_end_points(BoundaryChain{{{0, 0}, {0, 25}}, {}}, 10.0), 4);
}

struct RunCase {
  double first;
  double second;
  std::vector<ReflectionRun> runs;
};

class ReflectionRuns : public ::testing::TestWithParam<RunCase> {};

// The runs count elements from 1 and include both ends: two elements per segment make 1 to 2 and 3
// to 4.
TEST_P(ReflectionRuns, JoinNeighboursOfNearlyEqualCoefficient) {
  // Two 5 m segments (two end points each) and the closing point.
  const DividedChain d =
      divide_chain(BoundaryChain{{{0, 0}, {5, 0}, {10, 0}}, {GetParam().first, GetParam().second}}, 10.0, true);
  ASSERT_EQ(d.runs.size(), GetParam().runs.size());
  for (std::size_t k = 0; k < d.runs.size(); ++k) {
    EXPECT_EQ(d.runs[k].from, GetParam().runs[k].from);
    EXPECT_EQ(d.runs[k].to, GetParam().runs[k].to);
    EXPECT_DOUBLE_EQ(d.runs[k].coefficient, GetParam().runs[k].coefficient);
  }
  EXPECT_EQ(d.endPoints.size(), 5u);
}

// A step of 0.0009 still joins the segments, and the run takes the later coefficient, 0.5009; a
// step of 0.1 splits them.
INSTANTIATE_TEST_SUITE_P(Cases, ReflectionRuns,
                         ::testing::Values(RunCase{0.5, 0.5, {{1, 4, 0.5}}},
                                           RunCase{0.5, 0.5009, {{1, 4, 0.5009}}},
                                           RunCase{0.5, 0.6, {{1, 2, 0.5}, {3, 4, 0.6}}}));

TEST(ElementDivision, DepthLinesHaveNoReflectionRuns) {
  const DividedChain d = divide_chain(BoundaryChain{{{0, 0}, {5, 0}}, {}}, 10.0, true);
  EXPECT_TRUE(d.runs.empty());
  EXPECT_EQ(d.endPoints.size(), 3u);
}

}  // namespace
