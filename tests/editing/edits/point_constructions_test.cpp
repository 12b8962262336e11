/*
 * Tests how new points are constructed from a line of the plan: by extension, by angle and
 * distance, and as the foot of a perpendicular. A click first selects the base end of the line,
 * and the construction then measures from it. The constructions return an optional position
 * rounded to three decimals and leave the point table alone; add_point_apart is the step that adds
 * the point or refuses it.
 */
#include <gtest/gtest.h>

#include "editing/edits/point_constructions.h"
#include "editing/edits/point_edits.h"
#include "tests/editing/plan_builder.h"
#include "tests/owned_parts.h"

namespace {

class PointConstructions : public ::testing::Test {
 protected:
  PointConstructions() {
    doc_.OnNewDocument();
    // A 5 m line whose start lies 5 m east of its end.
    start_ = add_plan_point(doc_, 5, 0);
    end_ = add_plan_point(doc_, 0, 0);
    line_ = add_plan_line(doc_, start_, end_);
  }
  // A failed ASSERT leaves just this helper, not the calling test, but it keeps the empty optional
  // from being read.
  void ExpectAt(const std::optional<CPointD>& p, double x, double y) {
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, x, 1e-12);
    EXPECT_NEAR(p->y, y, 1e-12);
  }
  CVORN_WINDoc doc_;
  int start_ = -1, end_ = -1, line_ = -1;
};

TEST_F(PointConstructions, TheBaseEndIsTheNearerEndWithTheTiesOfEachTool) {
  const LineBase near_start = stored_end_nearer(doc_, line_, {4, 1});
  EXPECT_TRUE(near_start.start);
  EXPECT_EQ(near_start.base, start_);
  EXPECT_EQ(near_start.other, end_);
  // Half way: the extension takes the end, the move the start.
  EXPECT_FALSE(stored_end_nearer(doc_, line_, {2.5, 3}).start);
  EXPECT_TRUE(point_end_nearer(doc_, line_, {2.5, 3}).start);
  EXPECT_EQ(point_end_nearer(doc_, line_, {0.5, 0}).base, end_);
}

TEST_F(PointConstructions, ExtensionGoesBeyondTheBaseEndOrBackAlongTheLine) {
  // The start (5, 0) is the base here, so beyond it means away from the end (0, 0), towards larger
  // x, although the line is stored running the other way.
  const LineBase base = stored_end_nearer(doc_, line_, {4.9, 0});
  ExpectAt(extension_point(doc_, base, 2.0), 7, 0);
  ExpectAt(extension_point(doc_, base, -2.0), 3, 0);
  // 5 + 1.23456 = 6.23456, which rounds to 6.235.
  ExpectAt(extension_point(doc_, base, 1.23456), 6.235, 0);
  // Distance 0 is the base point itself, which the 0.1 m rule refuses.
  const std::optional<CPointD> same = extension_point(doc_, base, 0.0);
  ASSERT_TRUE(same.has_value());
  EXPECT_EQ(add_point_apart(plan_of(doc_), *same).outcome, PointAdded::Outcome::PointThere);
}

TEST_F(PointConstructions, AngleAndDistanceTurnClockwiseFromTheLinesDirection) {
  const LineBase base = stored_end_nearer(doc_, line_, {4.9, 0.2});
  // The direction runs from the other end through the base, here east. A quarter turn clockwise
  // from it points south, to (5, -1), and 180 degrees leads back along the line.
  ExpectAt(angle_distance_point(doc_, base, 1.0, 90.0), 5, -1);
  ExpectAt(angle_distance_point(doc_, base, 1.0, -90.0), 5, 1);
  ExpectAt(angle_distance_point(doc_, base, 2.0, 180.0), 3, 0);
}

TEST_F(PointConstructions, FootOfThePerpendicularOnTheInfiniteLine) {
  ExpectAt(perpendicular_foot(doc_, line_, {2, 3}), 2, 0);
  // The foot lies past the start at x = 5; it is not held within the segment.
  ExpectAt(perpendicular_foot(doc_, line_, {8.12345, -1}), 8.123, 0);
  // A point on the line is its own foot: nothing is added.
  const std::optional<CPointD> on_line = perpendicular_foot(doc_, line_, point_of(doc_, start_));
  ASSERT_TRUE(on_line.has_value());
  EXPECT_EQ(add_point_apart(plan_of(doc_), *on_line).outcome, PointAdded::Outcome::PointThere);
}

TEST_F(PointConstructions, ALineOfZeroLengthGivesNoPoint) {
  const int a = add_plan_point(doc_, 20, 20), b = add_plan_point(doc_, 30, 30);
  // Added directly, so that both stored ends are (20, 20) while its points a and b lie apart. The
  // constructions go by the stored ends and find no direction.
  const int zero = doc_.m_Line.Add_Line(20, 20, 20, 20, 0, 0, 0, 0, 0, 0, a, b);
  const LineBase base = stored_end_nearer(doc_, zero, {21, 21});
  EXPECT_FALSE(perpendicular_foot(doc_, zero, {25, 20}).has_value());
  EXPECT_FALSE(extension_point(doc_, base, 1.0).has_value());
  EXPECT_FALSE(angle_distance_point(doc_, base, 1.0, 30.0).has_value());
  EXPECT_FALSE(direction_between(doc_, a, a).has_value());
  ASSERT_TRUE(direction_between(doc_, end_, start_).has_value());
  // From (0, 0) to (5, 0) is due east, which is direction 0.
  EXPECT_DOUBLE_EQ(*direction_between(doc_, end_, start_), 0.0);
}

}  // namespace
