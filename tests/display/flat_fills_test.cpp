// Polygons filled flat in one colour, one after another.
#include <gtest/gtest.h>

#include <vector>

#include "display/result_grid.h"
#include "platform/headless/recording_context.h"

namespace {

using platform::DrawCall;
using platform::Point;
using platform::Rgb;

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGrey{90, 90, 90};

TEST(FlatFills, EachPolygonInItsColourThenThePenAndBrushAsTheyWere) {
  platform::RecordingContext dc;
  // A dotted pen and a hatched brush that no fill uses, so a missed restore would show at the end.
  const platform::Pen pen{platform::PenStyle::Dot, 2, kGrey};
  dc.select_pen(pen);
  dc.select_brush(platform::Brush::hatched(platform::Hatch::Cross, kGrey));
  {
    // The block ends the life of fills before fill_flat runs, so the two do not hold the context's
    // pen and brush at the same time.
    FlatFills fills(dc);
    fills.FillTriangle({1, 2}, {5, 2}, {3, 7}, kRed);
    fills.Fill({{10, 10}, {20, 10}, {20, 20}, {10, 20}}, kBlue);
  }
  fill_flat(dc, {{0, 0}, {4, 0}, {0, 4}}, kBlue);
  const std::vector<DrawCall> polygons = dc.calls_of(DrawCall::Kind::Polygon);
  ASSERT_EQ(polygons.size(), 3u);
  EXPECT_EQ(polygons[0].points, (std::vector<Point>{{1, 2}, {5, 2}, {3, 7}, {1, 2}})) << "closed on its first corner";
  const Rgb colours[] = {kRed, kBlue, kBlue};
  for (std::size_t k = 0; k < polygons.size(); ++k) {
    // The outline has the fill's own colour, one pixel wide and solid, whatever pen was selected
    // before.
    EXPECT_EQ(polygons[k].pen, (platform::Pen{platform::PenStyle::Solid, 1, colours[k]}));
    EXPECT_EQ(polygons[k].brush, platform::Brush::solid(colours[k]));
  }
  EXPECT_EQ(dc.pen(), pen);
  EXPECT_EQ(dc.brush(), platform::Brush::hatched(platform::Hatch::Cross, kGrey));
}

}  // namespace
