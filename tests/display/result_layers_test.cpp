// The result layers on the recording context: contours traced on the
// contour tests' harbour (11 x 11 nodes, Kd = 0.1 x), digital-map values,
// mesh marks, averaging values and the polygons being entered.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "computation/contours/contour_generation.h"
#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "display/result_layers.h"
#include "display/screen_draw.h"
#include "editing/machine/contour_runs.h"
#include "editing/machine/result_tool_view.h"
#include "model/geometry/text_placement.h"
#include "platform/headless/recording_context.h"
#include "tests/computation/contours/harbour_fixture.h"

namespace {

using platform::DrawCall;
using platform::Point;
using platform::Rgb;

constexpr Rgb kWhite{255, 255, 255}, kYellow{255, 255, 0}, kCyan{0, 255, 255};

// googletest builds a new fixture for each test, so a test may change marks, tool modes or the
// scale without undoing them.
class ResultLayersTest : public ::testing::Test {
 protected:
  ResultLayersTest() {
    h_.screen.SetScale(20.0);
    CContPara& para = doc().m_ContPara;
    // With Kd = 0.1 x a level z lies at x = 10 z, so the range 0.05 to 0.95 reaches from 0.5 m to
    // 9.5 m, on both sides of the window's edge at 5 m.
    para.SetZ1(0, 0.05);
    para.SetZ2(0, 0.95);
    para.SetPitch(0, 0.2);
    NoProgress progress;
    // The triangulation comes before the contour trace, and both report success as 0. ASSERT_EQ
    // cannot be used in a constructor, so a failure is reported and the test body still runs.
    EXPECT_EQ(Cal_Triangle(doc(), doc().Results(), progress), 0);
    EXPECT_EQ(Cal_Contour(doc(), doc().m_ContGroup[0], 0, progress), 0);
  }
  CVORN_WINDoc& doc() { return *h_.doc; }
  CContGroup& group() { return doc().m_ContGroup[0]; }
  // Builds a new source and a new drawer at each call and keeps them in members, so the returned
  // reference holds until the next call.
  ResultLayers& Layers() {
    source_ = std::make_unique<ResultLayerSource>(ResultLayerSource{doc(), h_.screen, client_, tool_});
    layers_ = std::make_unique<ResultLayers>(*source_);
    return *layers_;
  }
  // Takes a frame point to world coordinates and then to pixels with the model's own functions, so
  // the expected positions do not come from the layers being tested.
  Point Pixel(CPointD frame) const {
    const CPointD w = cal_frame_to_world(h_.doc->m_CalArea, h_.doc->m_Inf.m_dScreenAngle, frame.x, frame.y);
    int x = 0, y = 0;
    h_.screen.disp_xy(w.x, w.y, x, y);
    return {x, y};
  }
  // Changes a copy of the vertex and stores it back. A plain function pointer is taken, so the
  // lambdas passed here cannot capture.
  void Mark(int line, int vertex, void (*change)(CContPoint&)) {
    CContPoint p = group().PGetContPoint(line, vertex);
    change(p);
    group().PSetContPoint(line, vertex, p);
  }

  Harbour h_ = make_harbour(HarbourSpec{11, 10.0, false, false, 0.1, 0.0});
  // The left half of the area: frame x 0 to 5 m on the scroll space.
  ClientWindow client_{{15000, 14790}, 100, 220};
  ResultToolView tool_;
  // Declared before layers_, so that it is destroyed after the drawer built from it.
  std::unique_ptr<ResultLayerSource> source_;
  std::unique_ptr<ResultLayers> layers_;
  platform::RecordingContext dc_{{30000, 30000, 500, 500, 96, 96, -1, false}};
};

TEST_F(ResultLayersTest, ContourSegmentsInTheWindowAndALabelInPlaceOfItsSegment) {
  ASSERT_GT(group().GetmyCount(), 2);
  // Each of the two marks takes away the segment that starts at its vertex: the label stands in
  // place of segment 1 to 2, and the hidden vertex drops segment 2 to 3.
  Mark(0, 1, [](CContPoint& p) { p.m_nLabel = 1; });
  Mark(0, 2, [](CContPoint& p) { p.m_nVisible = 0; });
  std::size_t expected = 0;
  for (int l = 0; l < group().GetmyCount(); ++l)
    for (int i = 0; i + 1 < group().PGetCount(l); ++i) {
      const CContPoint s = group().PGetContPoint(l, i);
      // Only the start vertex decides; a mark on the end vertex belongs to the next segment.
      if (s.m_nVisible == 0 || s.m_nLabel == 1) continue;
      expected += !client_.BothBeyondOneSide(Pixel(s.m_pt), Pixel(group().PGetContPoint(l, i + 1).m_pt));
    }
  ASSERT_GT(expected, 0u);
  Layers().DrawContour(dc_, -1, 0);
  const std::vector<DrawCall> lines = dc_.segments();
  EXPECT_EQ(lines.size(), expected);
  for (const DrawCall& l : lines) EXPECT_EQ(l.pen.colour, kWhite);
  std::size_t all = 0;
  for (int l = 0; l < group().GetmyCount(); ++l) all += static_cast<std::size_t>(group().PGetCount(l) - 1);
  // The two marked segments alone could bring the count down to all - 2, so only a smaller count
  // shows that the window left segments out.
  EXPECT_LT(expected, all - 2) << "the right half is off the window";

  // The label: "%3.2f" of the level, centred along the segment left to right.
  Point a = Pixel(group().PGetContPoint(0, 1).m_pt), b = Pixel(group().PGetContPoint(0, 2).m_pt);
  // Equal x counts as out of order too, so a segment running straight up the screen is read from
  // its second end to its first.
  if (!(a.x < b.x)) std::swap(a, b);
  char text[32];
  std::snprintf(text, sizeof text, "%3.2f", group().PGetZ(0));
  // 2.5 mm on paper at 1:500 is 1.25 m, and 20 pixels per metre make that 25 pixels.
  const double h = 2.5 * 500 / 1000.0 * 20.0;
  double x = 0, y = 0, angle = 0;
  p_contdrw(a.x, a.y, b.x, b.y, 4, h / 2, -h / 2, &x, &y, &angle);
  // The expected label is written by vkanji on a second context. It records one text call per
  // character, so the comparison below goes character by character.
  platform::RecordingContext reference;
  vkanji(x, y, h, h, text, angle, 7, 0, reference);
  const std::vector<DrawCall> texts = dc_.calls_of(DrawCall::Kind::Text);
  const std::vector<DrawCall> expectedTexts = reference.calls_of(DrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), expectedTexts.size());
  for (std::size_t k = 0; k < texts.size(); ++k) {
    EXPECT_EQ(texts[k].text, expectedTexts[k].text);
    EXPECT_EQ(texts[k].points, expectedTexts[k].points);
    EXPECT_EQ(texts[k].text_colour, kWhite);
  }
}

// Mode 107 turns a segment with a marked start yellow both as the current and as the previous
// mode. Mode 114 does so as the current one, but as the previous one it leaves even a segment with
// both ends marked white.
struct ModeCase {
  int mode, previous;
  bool startMarked, endMarked;
  Rgb colour;
};

TEST_F(ResultLayersTest, DeletionMarksShowYellowInTheDeletionModes) {
  const ModeCase cases[] = {
      {107, 0, true, false, kYellow},  {0, 107, true, false, kYellow}, {108, 0, true, false, kWhite},
      {0, 108, true, true, kYellow},   {114, 0, true, false, kYellow}, {0, 114, true, true, kWhite},
      {0, 0, true, true, kWhite},
  };
  // The run deletion's marks are the view's runs; the area deletion's and
  // the height check's are the document's vertex marks.
  std::vector<ContourRun> runs;
  // The predicate is made while runs is still empty and the cases refill the vector afterwards, so
  // the test relies on it reading this vector when drawing; runs must outlive the drawings.
  tool_.runMarked = marked_by(runs);
  for (const ModeCase& c : cases) {
    group().AreaDelCanSw();
    runs.clear();
    if (c.startMarked) Mark(0, 0, [](CContPoint& p) { p.m_nDelMark = 1; });
    if (c.endMarked) Mark(0, 1, [](CContPoint& p) { p.m_nDelMark = 1; });
    if (c.startMarked) runs.push_back({0, group().PGetId(0), 0, 1});
    tool_.toolMode = c.mode;
    tool_.prevMode = c.previous;
    dc_.clear();
    Layers().DrawContour(dc_, 0, 1);
    const std::vector<DrawCall> lines = dc_.segments();
    ASSERT_FALSE(lines.empty());
    // Makes sure the first recorded segment is the marked one before its colour is judged.
    EXPECT_EQ(lines[0].points[0], Pixel(group().PGetContPoint(0, 0).m_pt));
    EXPECT_EQ(lines[0].pen.colour, c.colour) << c.mode << " " << c.previous;
  }
}

TEST_F(ResultLayersTest, DigitalValuesAsSquaresAndTextsInTheirFlagsColour) {
  CDigitalMap& map = doc().m_DigitalMap;
  // Node 0 lies at x = 0 and node 12 is the second node of the second row of 11, at x = 1 m, hence
  // the values 0.00 and 0.10. Flag 1 gives cyan and flag 2 yellow; the other nodes give no square.
  map.SetDrawFlag(0, 1);
  map.SetDrawFlag(12, 2);
  Layers().DrawDigital(dc_, -1, 1);
  const std::vector<DrawCall> squares = dc_.calls_of(DrawCall::Kind::FillRect);
  ASSERT_EQ(squares.size(), 2u);
  const Point p = Pixel(map.ValueAt(12).GetPoint());
  EXPECT_EQ(squares[1].rect, (platform::Rect{p.x, p.y, p.x + 3, p.y + 3}));
  EXPECT_EQ(squares[0].colour, kCyan);
  EXPECT_EQ(squares[1].colour, kYellow);
  std::string texts;
  for (const DrawCall& t : dc_.calls_of(DrawCall::Kind::Text)) texts += t.text;
  EXPECT_EQ(texts, "0.000.10");
  dc_.clear();
  doc().m_Inf.m_dDigiTextSize = 0.9 / 10.0;  // 0.9 pixels at 1:500 and 20 pixels per metre
  // The drawer built before the change is used again, so the new text size has to be read at
  // drawing time. The squares do not depend on it and stay.
  layers_->DrawDigital(dc_, -1, 1);
  EXPECT_EQ(dc_.calls_of(DrawCall::Kind::FillRect).size(), 2u);
  EXPECT_TRUE(dc_.calls_of(DrawCall::Kind::Text).empty());
}

TEST_F(ResultLayersTest, MeshMarksOnlyFromFivePixelsACell) {
  Layers().DrawAllMesh(dc_, 1);
  // One mark for each of the 11 x 11 nodes, those right of the client window included.
  EXPECT_EQ(dc_.calls_of(DrawCall::Kind::FillRect).size(), 121u);
  EXPECT_EQ(dc_.calls_of(DrawCall::Kind::FillRect)[0].colour, (Rgb{0, 120, 120}));
  dc_.clear();
  // The nodes are 1 m apart, so the scale is also the cell size in pixels: 20 before, 4.9 now,
  // just under the limit.
  h_.screen.SetScale(4.9);
  Layers().DrawAllMesh(dc_, 1);
  EXPECT_TRUE(dc_.calls().empty());
}

TEST_F(ResultLayersTest, AveragesFromHalfAThousandthCentredOnTheirPosition) {
  CAveArea& areas = doc().m_AveArea;
  areas.NewMemAverage();
  areas.NewMemAvePos();
  areas.SetmyCount(2);
  // 0.0004 is left out, while 0.0005 is drawn and rounds up to 0.001 at three decimals.
  areas.SetAverage(0, 0.0004);
  areas.SetAverage(1, 0.0005);
  Layers().DrawAllAverage(dc_, 1);
  std::string texts;
  for (const DrawCall& t : dc_.calls_of(DrawCall::Kind::Text)) texts += t.text;
  EXPECT_EQ(texts, "0.001");
  EXPECT_EQ(dc_.calls_of(DrawCall::Kind::Text)[0].text_colour, (Rgb{0, 255, 0}));
}

TEST_F(ResultLayersTest, PolygonsBeingEnteredWithTheirRubberBand) {
  CPolyLine polygon(CPointD(1, 1));
  polygon.AddPolyLine(CPointD(3, 1));
  tool_.aveRubber = CPointD(3, 1);
  Layers().DrawPolyLine(dc_, &polygon, 1, 2, 0);
  EXPECT_EQ(dc_.calls_of(DrawCall::Kind::Line).size(), 2u) << "cursor on the second point: no closing segment";
  EXPECT_EQ(dc_.calls_of(DrawCall::Kind::Line)[0].mix, platform::Mix::Xor);
  dc_.clear();
  tool_.aveRubber = CPointD(3, 3);
  Layers().DrawPolyLine(dc_, &polygon, 1, 2, 0);
  // Away from the entered points the cursor adds a third line, the one that closes the polygon.
  EXPECT_EQ(dc_.calls_of(DrawCall::Kind::Line).size(), 3u);
  dc_.clear();
  Layers().DrawPolyLine(dc_, &polygon, 1, 2, 1);
  EXPECT_EQ(dc_.calls_of(DrawCall::Kind::Line).size(), 1u) << "deletion cursor unset: the points only";
  EXPECT_EQ(dc_.calls_of(DrawCall::Kind::Line)[0].pen.colour, kYellow);
  // Paints everything and counts only the XOR lines that match the entered edge from end to end.
  // The count must be exactly 1, since a second XOR stroke would wipe out the first.
  auto enteredLines = [&](int mode) {
    tool_.toolMode = mode;
    tool_.avePoly = &polygon;
    dc_.clear();
    Layers().PaintAll(dc_);
    const Point a = Pixel(CPointD(1, 1)), b = Pixel(CPointD(3, 1));
    int found = 0;
    for (const DrawCall& l : dc_.calls_of(DrawCall::Kind::Line))
      found += l.points[0] == a && l.points[1] == b && l.mix == platform::Mix::Xor;
    return found;
  };
  EXPECT_EQ(enteredLines(121), 1) << "the paint draws the averaging polygon being entered";
  EXPECT_EQ(enteredLines(0), 0);
}

}  // namespace
