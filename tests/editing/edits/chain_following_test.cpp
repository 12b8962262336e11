/*
 * Checks the order in which renzoku_line hands back the points and lines of a chain, given one
 * picked line and the end it is walked towards. Each case builds a small plan in an empty
 * document, takes the point adjacency of the lines and lets the walk find its way through it. The
 * parameterised test compares points, lines and the ring mark with a table of expected values. Two
 * further tests walk chains as long as kChainCapacity, one closed and one open.
 */
#include "editing/edits/chain_following.h"

#include <gtest/gtest.h>

#include <functional>

#include "editing/edits/point_adjacency.h"
#include "tests/editing/plan_builder.h"

namespace {

// A plan, the line picked and the direction it is walked in.
struct ChainCase {
  const char* name;
  std::function<void(CVORN_WINDoc&)> plan;
  int line, from, to;
  // In the case names, mode_1 goes with PassBranches and mode_2 with StopAtBranches.
  ChainWalk walk;
  // A chain that is found has one point more than lines; a ring repeats its first point at the
  // end, as in {0, 1, 2, 3, 0} over lines {0, 1, 2, 3}.
  std::vector<int> points, lines;
  bool ring;
};

void add_points(CVORN_WINDoc& doc, std::initializer_list<CPointD> points) {
  for (const CPointD& p : points) add_plan_point(doc, p.x, p.y);
}

// A square ring of four lines: points 0 (0, 0), 1 (10, 0), 2 (10, 10),
// 3 (0, 10); line k from point k to point k + 1.
void square_ring(CVORN_WINDoc& doc) {
  add_points(doc, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  for (int k = 0; k < 4; ++k) add_plan_line(doc, k, (k + 1) % 4);
}
// The square with the diagonal 4 from point 1 to point 3: two three-way
// points.
void square_with_diagonal(CVORN_WINDoc& doc) {
  // The ring goes in first so that its lines keep the numbers 0 to 3 and the diagonal gets 4; the
  // expected lists depend on these numbers.
  square_ring(doc);
  add_plan_line(doc, 1, 3);
}
// The square ring with an open spur 4 from its corner 2 to point 4
// (20, 10): a ring through a three-way point.
void square_with_spur(CVORN_WINDoc& doc) {
  square_ring(doc);
  add_points(doc, {{20, 10}});
  add_plan_line(doc, 2, 4);
}
// Line 0 from point 0 to the three-way point 1 with two open spurs; from
// point 0 a line to the three-way point 3 of the triangle 3, 4, 5.
void loop_off_the_way(CVORN_WINDoc& doc) {
  add_points(doc, {{0, 0}, {10, 0}, {20, 5}, {-10, 0}, {-20, 10}, {-20, -10}, {20, -5}});
  add_plan_line(doc, 0, 1);  // 0
  add_plan_line(doc, 1, 2);  // 1
  add_plan_line(doc, 1, 6);  // 2
  add_plan_line(doc, 0, 3);  // 3
  add_plan_line(doc, 3, 4);  // 4
  add_plan_line(doc, 4, 5);  // 5
  add_plan_line(doc, 5, 3);  // 6
}

const ChainCase kCases[] = {
    {"one_open_line", [](CVORN_WINDoc& d) { add_points(d, {{0, 0}, {10, 0}}); add_plan_line(d, 0, 1); },
     0, 0, 1, ChainWalk::PassBranches, {0, 1}, {0}, false},
    {"one_open_line_walked_back", [](CVORN_WINDoc& d) { add_points(d, {{0, 0}, {10, 0}}); add_plan_line(d, 0, 1); },
     0, 1, 0, ChainWalk::StopAtBranches, {1, 0}, {0}, false},
    {"ring_from_line_0", square_ring, 0, 0, 1, ChainWalk::PassBranches, {0, 1, 2, 3, 0}, {0, 1, 2, 3}, true},
    {"ring_from_line_2_backwards", square_ring, 2, 3, 2, ChainWalk::StopAtBranches, {3, 2, 1, 0, 3}, {2, 1, 0, 3}, true},
    {"ring_from_line_3", square_ring, 3, 3, 0, ChainWalk::PassBranches, {3, 0, 1, 2, 3}, {3, 0, 1, 2}, true},
    {"stops_at_three_way_points", square_with_diagonal, 0, 0, 1, ChainWalk::StopAtBranches, {3, 0, 1}, {3, 0}, false},
    {"passes_by_the_sharpest_right_turn", square_with_diagonal, 0, 0, 1, ChainWalk::PassBranches,
     {1, 3, 0, 1}, {4, 3, 0}, true},
    {"sharpest_right_turn_from_outside_is_the_outline", square_with_diagonal, 0, 1, 0, ChainWalk::PassBranches,
     {3, 2, 1, 0, 3}, {2, 1, 0, 3}, true},
    {"ring_through_a_branch_closes_in_mode_2", square_with_spur, 0, 0, 1, ChainWalk::StopAtBranches,
     {2, 3, 0, 1, 2}, {2, 3, 0, 1}, true},
    {"ring_from_the_branch_closes_in_mode_2", square_with_spur, 1, 1, 2, ChainWalk::StopAtBranches,
     {2, 3, 0, 1, 2}, {2, 3, 0, 1}, true},
    {"ring_towards_the_branch_closes_in_mode_2", square_with_spur, 2, 3, 2, ChainWalk::StopAtBranches,
     {2, 1, 0, 3, 2}, {1, 0, 3, 2}, true},
    {"ring_through_a_branch_closes_in_mode_1", square_with_spur, 0, 0, 1, ChainWalk::PassBranches,
     {2, 3, 0, 1, 2}, {2, 3, 0, 1}, true},
    {"spur_from_the_ring_stops_at_the_branch_in_mode_2", square_with_spur, 4, 4, 2, ChainWalk::StopAtBranches,
     {4, 2}, {4}, false},
    {"loop_off_the_way_is_cut_back", loop_off_the_way, 0, 0, 1, ChainWalk::PassBranches, {3, 0, 1}, {3, 0}, false},
    {"line_of_one_point_is_skipped", [](CVORN_WINDoc& d) {
       add_points(d, {{0, 0}, {10, 0}, {20, 0}});
       add_plan_line(d, 0, 1);
       add_plan_line(d, 1, 1);
       add_plan_line(d, 1, 2);
     }, 0, 0, 1, ChainWalk::StopAtBranches, {0, 1, 2}, {0, 2}, false},
    {"picked_line_of_one_point_gives_nothing", [](CVORN_WINDoc& d) {
       add_points(d, {{0, 0}});
       add_plan_line(d, 0, 0);
     }, 0, 0, 0, ChainWalk::PassBranches, {}, {}, false},
    {"ends_not_of_the_line_give_nothing", square_ring, 0, 0, 2, ChainWalk::PassBranches, {}, {}, false},
    // Points 1 and 2 lie on one spot; line 0 ends at point 2, line 1 starts
    // at point 1: the chain follows the numbers, not the spot.
    {"coincident_points_are_told_by_number", [](CVORN_WINDoc& d) {
       add_points(d, {{0, 0}, {10, 0}, {10, 0}, {20, 0}});
       add_plan_line(d, 0, 2);
       add_plan_line(d, 1, 3);
     }, 0, 0, 2, ChainWalk::PassBranches, {0, 2}, {0}, false},
};

class ChainFollowing : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainFollowing, GivesThePointsAndLinesInWalkingOrder) {
  const ChainCase& c = GetParam();
  CVORN_WINDoc doc;
  c.plan(doc);
  // Taken after the plan has laid its lines, as the walk relies on it to know which lines meet at
  // a point.
  const PointAdjacency adjacency = point_adjacency_of(doc.m_Line, LinesFollowed::All);
  const Chain chain = renzoku_line(doc, adjacency, c.line, c.walk, c.from, c.to);
  EXPECT_EQ(chain.points, c.points);
  EXPECT_EQ(chain.lines, c.lines);
  EXPECT_EQ(chain.ring(), c.ring);
}

// gtest accepts only letters, digits and underscores in these names and wants each of them once.
INSTANTIATE_TEST_SUITE_P(Cases, ChainFollowing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChainFollowingCapacity, RingOfTheWholeLineTableEndsClosed) {
  CVORN_WINDoc doc;
  const int n = kChainCapacity;
  // Rows of 100 points, each slightly tilted; no two points coincide. Point 101, for example, lies
  // at (1, 1.001).
  for (int k = 0; k < n; ++k) add_plan_point(doc, k % 100, k / 100 + 0.001 * (k % 100));
  for (int k = 0; k < n; ++k) ASSERT_GE(add_plan_line(doc, k, (k + 1) % n), 0);
  const PointAdjacency adjacency = point_adjacency_of(doc.m_Line, LinesFollowed::All);
  const Chain chain = renzoku_line(doc, adjacency, n / 2, ChainWalk::PassBranches, n / 2, n / 2 + 1);
  EXPECT_EQ(chain.lines.size(), static_cast<std::size_t>(n));
  // The repeated start point makes this list one entry longer than the capacity.
  EXPECT_EQ(chain.points.size(), static_cast<std::size_t>(n + 1));
  EXPECT_TRUE(chain.ring());
}

TEST(ChainFollowingCapacity, OpenChainOfTheWholePointTableEndsAtItsEnds) {
  CVORN_WINDoc doc;
  const int n = kChainCapacity;
  for (int k = 0; k < n; ++k) add_plan_point(doc, k, 0);
  for (int k = 0; k + 1 < n; ++k) ASSERT_GE(add_plan_line(doc, k, k + 1), 0);
  const PointAdjacency adjacency = point_adjacency_of(doc.m_Line, LinesFollowed::All);
  const Chain chain = renzoku_line(doc, adjacency, 10, ChainWalk::StopAtBranches, 10, 11);
  ASSERT_EQ(chain.points.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(chain.points.front(), 0);
  EXPECT_EQ(chain.points.back(), n - 1);
  EXPECT_FALSE(chain.ring());
}

}  // namespace
