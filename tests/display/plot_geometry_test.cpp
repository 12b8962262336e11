/*
 * Checks the plot writer's calculations on bare numbers, without a document: clipping a segment,
 * placing text along one, mapping world to paper, and the line style and number formats of
 * records. Results computed in floating point are compared within a small tolerance; table values
 * and formatted numbers must match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "display/plot_writer_geometry.h"
#include "display/plot_writer_records.h"
#include "model/plan/vorn_inf.h"

namespace {

// result tells which ends were moved: 0 none, 1 the start, 2 the end, 3 both, and -1 for a segment
// wholly outside, whose ends stay as given.
struct ClipCase {
  const char* what;
  double x1, y1, x2, y2;
  int result;
  double ex1, ey1, ex2, ey2;
};

TEST(PlotGeometry, SegmentsAreClippedToTheRectangle) {
  // Rectangle 0..10 x 0..10.
  const ClipCase cases[] = {
      {"inside", 1, 1, 9, 9, 0, 1, 1, 9, 9},
      {"on the edge counts inside", 0, 0, 10, 0, 0, 0, 0, 10, 0},
      {"wholly outside", -5, 1, -1, 9, -1, -5, 1, -1, 9},
      {"start outside", -5, 5, 5, 5, 1, 0, 5, 5, 5},
      {"end outside", 5, 5, 15, 5, 2, 5, 5, 10, 5},
      // Two crossings: the first found (left, top, right, bottom) is the start.
      {"across, right to left", 15, 5, -5, 5, 3, 0, 5, 10, 5},
      {"across, bottom to top", 5, -5, 5, 15, 3, 5, 10, 5, 0},
      // Through a corner: clipped parametrically.
      {"diagonal through two corners", -5, -5, 15, 15, 3, 0, 0, 10, 10},
      {"leaving through a corner", 5, 5, 15, 15, 2, 5, 5, 10, 10},
      {"entering through a corner", -2, 12, 5, 5, 1, 0, 10, 5, 5},
  };
  for (const ClipCase& c : cases) {
    // yl_soto writes the clipped ends back through its pointers, so each case works on copies.
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    EXPECT_EQ(yl_soto(&x1, &y1, &x2, &y2, 0, 0, 10, 10), c.result) << c.what;
    EXPECT_NEAR(x1, c.ex1, 1e-12) << c.what;
    EXPECT_NEAR(y1, c.ey1, 1e-12) << c.what;
    EXPECT_NEAR(x2, c.ex2, 1e-12) << c.what;
    EXPECT_NEAR(y2, c.ey2, 1e-12) << c.what;
  }
}

TEST(PlotGeometry, TextIsCentredAlongTheSegmentAndMovedLeftOfIt) {
  double x = 0, y = 0, a = 0;
  // Four characters at an advance of 1.25 are 5 long; centred on 20 they start at 10 - 2.5 = 7.5.
  // The negative offset moves the text to the right of the segment.
  p_cntdrw(0, 0, 20, 0, 0.0, 2, 4, 1.25, -1.25, &x, &y, &a);
  EXPECT_NEAR(x, 7.5, 1e-12);
  EXPECT_NEAR(y, -1.25, 1e-12);
  EXPECT_NEAR(a, 0.0, 1e-12);
  p_cntdrw(0, 0, 0, 10, 0.0, 2, 2, 1.0, 1.0, &x, &y, &a);  // upward: left is -x
  EXPECT_NEAR(x, -1.0, 1e-12);
  EXPECT_NEAR(y, 4.0, 1e-12);
  EXPECT_NEAR(a, 90.0, 1e-12);
  p_cntdrw(3, 4, 3.0005, 4.0005, 0.0, 2, 0, 1.0, 0.0, &x, &y, &a);  // a point: angle 0
  EXPECT_NEAR(a, 0.0, 1e-12);
}

// 200 x 100 mm at 1:1000 is 200 x 100 m. Turned by 90 degrees the box is 100 wide and 200 high,
// giving 10 ± 50 in x and 20 ± 100 in y.
TEST(PlotGeometry, WorldWindowIsTheTurnedFrameBox) {
  CVorn_Inf inf;
  inf.m_nFrameWidth = 200;
  inf.m_nFrameHeight = 100;
  inf.m_nScale = 1000;
  inf.m_dFrameCenterX = 10;
  inf.m_dFrameCenterY = 20;
  inf.m_dScreenAngle = 90;
  const PlotFrame frame(inf);
  const WorldWindow w = frame.Window();
  EXPECT_NEAR(w.xmin, -40, 1e-9);
  EXPECT_NEAR(w.xmax, 60, 1e-9);
  EXPECT_NEAR(w.ymin, -80, 1e-9);
  EXPECT_NEAR(w.ymax, 120, 1e-9);
  // The world point one metre north of the centre lies 1 mm right of the
  // paper centre when the screen is turned by 90 degrees.
  const CPointD p = frame.ToPaper({10, 21});
  EXPECT_NEAR(p.x, 101, 1e-9);
  EXPECT_NEAR(p.y, 50, 1e-9);
}

TEST(PlotGeometry, LineStylesOfTheTable) {
  struct Case {
    int style;
    double dash, gap;
    int pattern, width, tag;
  };
  // Styles 6 to 10 repeat 1 to 5 with width and tag 2. Numbers outside the table, such as 42 and
  // -3, come out as style 10.
  const Case cases[] = {{1, 1, 0, 1, 1, 1},  {2, 1, 1, 2, 1, 1},  {3, 2, 1, 2, 1, 1},
                        {4, 2, 1, 3, 1, 1},  {5, 2, 1, 4, 1, 1},  {6, 1, 0, 1, 2, 2},
                        {7, 1, 1, 2, 2, 2},  {8, 2, 1, 2, 2, 2},  {9, 2, 1, 3, 2, 2},
                        {10, 2, 1, 4, 2, 2}, {42, 2, 1, 4, 2, 2}, {-3, 2, 1, 4, 2, 2}};
  for (const Case& c : cases) {
    const PlotLineStyle s = style_of_line_style(c.style);
    EXPECT_EQ(s.dash, c.dash) << c.style;
    EXPECT_EQ(s.gap, c.gap) << c.style;
    EXPECT_EQ(s.pattern, c.pattern) << c.style;
    EXPECT_EQ(s.width, c.width) << c.style;
    EXPECT_EQ(s.tag, c.tag) << c.style;
  }
  // Lengths are written as whole numbers of 1/100000: 285714.28 loses its fraction.
  EXPECT_EQ(plot_length(2.857142857142857), "285714");
  EXPECT_EQ(plot_length(-600), "-60000000");
}

}  // namespace
