// The incident-direction, magnetic-north and drawing-frame marks on the
// recording context: at 1:1000 and 2 pixels per metre a paper millimetre
// is 2 pixels; the screen is turned by 20 degrees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/result_layers.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/recording_context.h"

namespace {

using platform::DrawCall;
using platform::Point;
using platform::Rect;
using platform::Rgb;

constexpr Rgb kMagenta{255, 0, 255}, kYellow{255, 255, 0};

class Marks : public ::testing::Test {
 protected:
  Marks() {
    doc_.m_Inf.m_nScale = 1000;
    screen_.SetScale(2.0);
    // The turn is held twice, by the view and by the document. The offsets expected below are for
    // 20 degrees in both.
    screen_.SetAngle(20.0);
    doc_.m_Inf.m_dScreenAngle = 20.0;
    doc_.m_Inf.m_nIncidentCount = 1;
    doc_.m_Inf.m_ptIncident[0] = CPointD(10.0, 20.0);
    doc_.m_Inf.m_dIncidentAngle = 90.0;
    doc_.m_Inf.m_dWaveHeight = 1.5;
    doc_.m_Inf.m_ptNorth = CPointD(-30.0, 5.0);
    doc_.m_Inf.m_dNorthAngle = 0.0;
  }
  // The source stays in the fixture while the drawer is returned by value. Each call replaces
  // source_, so use one drawer per set-up and drop it before calling again.
  ResultLayers Layers() {
    source_ = std::make_unique<ResultLayerSource>(ResultLayerSource{doc_, screen_, {{14000, 14000}, 2000, 2000}, tool_});
    return ResultLayers(*source_);
  }
  Point Pixel(CPointD world) const {
    int x = 0, y = 0;
    screen_.disp_xy(world.x, world.y, x, y);
    return {x, y};
  }
  std::vector<DrawCall> Strokes() const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : dc_.calls())
      if (c.kind != DrawCall::Kind::Text) out.push_back(c);
    return out;
  }
  // Labels are recorded character by character, so they are joined before comparing with a whole
  // text such as "H=1.50m".
  std::string Texts() const {
    std::string out;
    for (const DrawCall& c : dc_.calls_of(DrawCall::Kind::Text)) out += c.text;
    return out;
  }

  CVORN_WINDoc doc_;
  CGamen screen_;
  ResultToolView tool_;
  std::unique_ptr<ResultLayerSource> source_;
  platform::RecordingContext dc_{{30000, 30000, 500, 500, 96, 96, -1, false}};
};

// Offsets are in pixels with y growing downward. The shaft lies along (cos, sin) of its turned
// angle: 110 degrees gives (-0.34, 0.94), which over about 41 pixels is (-14, 39). The north arrow
// lies along (sin, -cos): 20 degrees gives (0.34, -0.94), which over about 51 pixels is (17, -48).
struct AxisCase {
  int axis;
  Point shaft;  // tail minus tip
  Point north;  // arrow tip minus centre
};

TEST_F(Marks, DirectionsForMathematicalAndSurveyAxesWithTheScreenTurned) {
  // Mathematical: incidence 90 -> 90 + 20 degrees, north 0 -> 90 + 20.
  // Survey: incidence 90 -> 180 + 20, north 0 -> 0 + 20.
  const AxisCase cases[] = {{0, {-14, 39}, {48, 17}}, {1, {-39, -14}, {17, -48}}};
  for (const AxisCase& c : cases) {
    doc_.m_Inf.m_nAxis = c.axis;
    dc_.clear();
    ResultLayers layers = Layers();
    layers.NyusyaDisp(dc_, -1, 0, 1);
    const std::vector<DrawCall> lines = dc_.calls_of(DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    const Point tip = Pixel(doc_.m_Inf.m_ptIncident[0]);
    EXPECT_EQ(lines[0].points[0], tip);
    EXPECT_EQ(lines[0].points[1], (Point{tip.x + c.shaft.x, tip.y + c.shaft.y})) << c.axis;
    EXPECT_EQ(lines[0].pen.colour, kMagenta);
    // The head is one polyline from barb to tip to barb, so its middle point is the tip.
    EXPECT_EQ(dc_.calls_of(DrawCall::Kind::Polyline).at(0).points.at(1), tip) << "the head's barbs meet at the tip";
    EXPECT_EQ(Texts(), "H=1.50m");
    // The incidence head is a polyline too, so the record is emptied before the north arrow is
    // counted.
    dc_.clear();
    layers.JihokuDisp(dc_, 0, 1);
    const Point centre = Pixel(doc_.m_Inf.m_ptNorth);
    const std::vector<DrawCall> arrow = dc_.calls_of(DrawCall::Kind::Polyline);
    ASSERT_EQ(arrow.size(), 1u);
    EXPECT_EQ(arrow[0].points.at(1), (Point{centre.x + c.north.x, centre.y + c.north.y})) << c.axis;
    // A radius of 12 pixels is 6 mm on paper.
    EXPECT_EQ(dc_.calls_of(DrawCall::Kind::Ellipse).at(0).rect, (Rect{centre.x - 12, centre.y - 12, centre.x + 12, centre.y + 12}));
    EXPECT_EQ(Texts(), "N");
  }
}

TEST_F(Marks, DrawnTwiceTheirLinesAreGoneAndTheLabelsTakeTheBlackCall) {
  // The reflection and legend settings bring in the scale box and the legend box. With the outer
  // frame and the band line they make the four outlines counted below.
  doc_.m_Inf.m_nDrawReflect = 1;
  doc_.m_Inf.m_nLegendCount = 2;
  ResultLayers layers = Layers();
  for (int k = 0; k < 2; ++k) {
    layers.NyusyaDisp(dc_, -1, 0, 1);
    layers.JihokuDisp(dc_, 0, 1);
    layers.ZWakuDisp(dc_, 0);
    if (k == 0) {
      // Checked after the first pass only, to show that the strokes were there; the second pass
      // draws the same ones again and XOR cancels them.
      EXPECT_EQ(dc_.shown_xor().size(), 2u + 3u + 4u) << "2 + 3 lines and the frame's 4 outlines";
    }
  }
  EXPECT_TRUE(dc_.shown_xor().empty());
  dc_.clear();
  // The last argument is 0 here and 1 in the calls above; with 0 the label is written in black.
  layers.NyusyaDisp(dc_, 0, 1, 0);
  for (const DrawCall& t : dc_.calls_of(DrawCall::Kind::Text)) EXPECT_EQ(t.text_colour, (Rgb{0, 0, 0}));
}

TEST_F(Marks, TheFrameWithItsTitleBandScaleBoxAndLegendBox) {
  doc_.m_Inf.m_nDrawReflect = 1;
  doc_.m_Inf.m_nLegendCount = 2;
  tool_.toolMode = 100;
  ResultLayers layers = Layers();
  layers.ZWakuDisp(dc_, 0);
  const Point c = Pixel({doc_.m_Inf.m_dFrameCenterX, doc_.m_Inf.m_dFrameCenterY});
  // At 2 pixels per millimetre half of the frame's 400 mm is 400 pixels and half of its 257 mm is
  // 257 pixels, so the paper sizes serve directly as offsets from the centre.
  const int r = c.x + 400, b = c.y + 257;  // frame 400 x 257 mm
  const std::vector<DrawCall> boxes = dc_.calls_of(DrawCall::Kind::Rectangle);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].rect, (Rect{c.x - 400, c.y - 297, r, b})) << "20 mm band above";
  // 12 x 5 mm is 60 mm or 120 pixels, from r - 140 to r - 20.
  EXPECT_EQ(boxes[1].rect, (Rect{r - 140, b - 15, r - 20, b - 5})) << "12 characters of 5 mm";
  // Two rows of 10 pixels each, ending 5 pixels above the scale box.
  EXPECT_EQ(boxes[2].rect, (Rect{r - 120, b - 40, r - 20, b - 20})) << "two legend rows";
  EXPECT_EQ(boxes[0].pen.colour, kYellow);
  EXPECT_EQ(boxes[0].brush.kind, platform::BrushKind::Hollow);
  const std::vector<DrawCall> band = dc_.calls_of(DrawCall::Kind::Line);
  ASSERT_EQ(band.size(), 1u);
  // The band's line runs along the frame's own top edge at c.y - 257; the outline reaches 40
  // pixels higher.
  EXPECT_EQ(band[0].points[1], (Point{r, c.y - 257}));
}

TEST_F(Marks, NothingOutsideTheVisibleWindowOrWhileUnset) {
  // The constant in both coordinates stands for a north mark that has not been placed.
  doc_.m_Inf.m_ptNorth = CPointD(kNorthNotPlaced, kNorthNotPlaced);
  // Built by hand instead of with Layers(), because this test needs a small window far from the
  // marks.
  source_ = std::make_unique<ResultLayerSource>(ResultLayerSource{doc_, screen_, {{0, 0}, 100, 100}, tool_});
  ResultLayers layers(*source_);
  layers.JihokuDisp(dc_, 1, 1);
  layers.NyusyaDisp(dc_, -1, 0, 1);
  EXPECT_TRUE(dc_.calls().empty());
  layers.NyusyaDisp(dc_, -1, 1, 1);
  EXPECT_FALSE(dc_.calls().empty()) << "after a pick nothing is skipped";
}

}  // namespace
