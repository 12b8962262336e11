/*
 * Draws the depth chart into a recording context and checks the recorded calls: their pixels,
 * pens, texts and order. A test fills a document, computes the zones if it needs a curve, calls
 * draw_chart and sorts the calls with the helpers below. The depth scale follows the document's
 * inputs, from tide minus shallowest to tide minus deepest, while the curve and red lines also
 * need a successful CalZone. Frame, titles and C/C0 scale must come out alike with or without a
 * curve, so one shared helper checks them.
 */
#include "depthcalc/chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "depthcalc/ombry_doc.h"
#include "doc_with.h"
#include "platform/headless/recording_context.h"

namespace {

using platform::DrawCall;
using platform::PenStyle;
using platform::Point;
using platform::RecordingContext;
using platform::Rgb;
using Kind = DrawCall::Kind;

// With the chart corner at (20, 160): plot area from x 65 to 765 and
// from y 170 to 470.
constexpr int kLeft = 65, kTop = 170, kBottom = 470;
constexpr Rgb kRed{255, 0, 0};

struct Label {
  std::string text;
  int x, y;
  bool operator==(const Label&) const = default;
};

std::vector<Label> text_labels(const RecordingContext& dc) {
  std::vector<Label> texts;
  for (const DrawCall& call : dc.calls_of(Kind::Text)) {
    texts.push_back({call.text, call.points.at(0).x, call.points.at(0).y});
  }
  return texts;
}

// Labels written on the bottom edge: the depth scale.
std::vector<Label> depth_labels(const RecordingContext& dc) {
  std::vector<Label> labels;
  for (const Label& l : text_labels(dc)) {
    // The 0.0 ratio label sits at y 461 and the depth title at y 495, so y 470 singles out the
    // depth scale.
    if (l.y == kBottom) labels.push_back(l);
  }
  return labels;
}

// Keeps the order of the calls, which the zone line test relies on to pair up lines, and compares
// style and colour but not pen width.
std::vector<DrawCall> lines_with(const RecordingContext& dc, PenStyle style, Rgb colour) {
  std::vector<DrawCall> lines;
  for (const DrawCall& call : dc.calls_of(Kind::Line)) {
    if (call.pen.style == style && call.pen.colour == colour) lines.push_back(call);
  }
  return lines;
}

// Dotted lines of the depth scale run from the top to the bottom.
int depth_grid_lines(const RecordingContext& dc) {
  int count = 0;
  for (const DrawCall& call : lines_with(dc, PenStyle::Dot, {})) {
    // The C/C0 scale uses the same dotted pen, so equal x values are what separate these lines
    // from its horizontal ones.
    if (call.points[0].x == call.points[1].x) ++count;
  }
  return count;
}

// Frame, plot area, titles and the C/C0 scale: present on every chart.
void expect_frame_titles_and_ratio_scale(const RecordingContext& dc) {
  // ASSERT macros return from this helper only, so a calling test goes on after a fatal failure
  // here.
  const auto rects = dc.calls_of(Kind::Rectangle);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].rect, (platform::Rect{20, 160, 775, 515}));
  EXPECT_EQ(rects[0].pen.width, 1);
  EXPECT_EQ(rects[0].brush, platform::Brush::solid({255, 255, 255}));
  EXPECT_EQ(rects[1].rect, (platform::Rect{kLeft, kTop, kLeft + 700, kBottom}));
  EXPECT_EQ(rects[1].pen.width, 2);
  EXPECT_EQ(rects[1].brush.kind, platform::BrushKind::Hollow);

  const auto texts = dc.calls_of(Kind::Text);
  ASSERT_GE(texts.size(), 13u);
  EXPECT_EQ(texts[0].text, "C/C0");
  EXPECT_EQ(texts[0].points[0], (Point{25, 328}));
  EXPECT_EQ(texts[0].font.escapement_tenths, 900);
  EXPECT_EQ(texts[0].font.pixel_height, 10);
  EXPECT_EQ(texts[1].text, "水深　(m)");
  EXPECT_EQ(texts[1].points[0], (Point{kLeft + 350 - 18, kTop + 325}));
  EXPECT_EQ(texts[1].font.escapement_tenths, 0);
  // The plot is 300 pixels high for ratios 0 to 1, so 0.1 takes 30 pixels. k = 10 needs its own
  // text because the concatenation would give "0.10".
  for (int k = 0; k <= 10; ++k) {
    const std::string label = "0." + std::to_string(k);
    EXPECT_EQ(texts[2 + k].text, k == 10 ? "1.0" : label);
    EXPECT_EQ(texts[2 + k].points[0], (Point{50, kBottom - 30 * k - 9}));
  }
  int ratio_lines = 0;
  for (const DrawCall& call : lines_with(dc, PenStyle::Dot, {})) {
    if (call.points[0].y != call.points[1].y) continue;
    ++ratio_lines;
    EXPECT_EQ(call.points[0], (Point{kLeft, kBottom - 30 * ratio_lines}));
    EXPECT_EQ(call.points[1], (Point{kLeft + 700, kBottom - 30 * ratio_lines}));
  }
  // Ratios 0 and 1 coincide with the plot's bottom and top edges, which leaves 0.1 to 0.9 for
  // dotted lines.
  EXPECT_EQ(ratio_lines, 9);
}

TEST(ChartTest, BeforeTheFirstComputationOnlyScalesShow) {
  const COmbryDoc doc;  // dmax 11, dmin 2
  RecordingContext dc;
  draw_chart(dc, doc);
  expect_frame_titles_and_ratio_scale(dc);
  // Unit 1 m: labels 2 to 11 without decimals, centred on their ticks.
  std::vector<Label> expected;
  // Nine metres span 700 pixels and a label shifts left by 2 pixels per character: "3" lands at 65
  // + int(77.78 - 2) = 140 and "11" at 65 + 696 = 761.
  for (int k = 0; k <= 9; ++k) {
    const std::string text = std::to_string(2 + k);
    expected.push_back({text, kLeft + static_cast<int>(k * 700.0 / 9 - 2.0 * text.size()), kBottom});
  }
  EXPECT_EQ(depth_labels(dc), expected);
  EXPECT_EQ(depth_grid_lines(dc), 8);
  EXPECT_TRUE(dc.calls_of(Kind::Polyline).empty());
  EXPECT_TRUE(lines_with(dc, PenStyle::Solid, kRed).empty());
}

TEST(ChartTest, TenSecondsCurveAndZoneLines) {
  COmbryDoc doc = doc_with(10.0, 1.0, -30.0, -1.0, 0.1);
  ASSERT_TRUE(doc.CalZone());
  RecordingContext dc;
  draw_chart(dc, doc);
  expect_frame_titles_and_ratio_scale(dc);

  const auto labels = depth_labels(dc);
  ASSERT_EQ(labels.size(), 30u);  // 2 to 31 m
  EXPECT_EQ(labels.front(), (Label{"2", kLeft - 2, kBottom}));
  EXPECT_EQ(labels.back(), (Label{"31", kLeft + 700 - 4, kBottom}));
  EXPECT_EQ(depth_grid_lines(dc), 28);

  const auto curves = dc.calls_of(Kind::Polyline);
  ASSERT_EQ(curves.size(), 1u);
  const auto& curve = curves[0].points;
  ASSERT_EQ(curve.size(), 141u);
  EXPECT_EQ(curve.front(), (Point{kLeft, kBottom - 84}));  // C/C0 0.280 at 2 m
  for (std::size_t i = 1; i < curve.size(); ++i) {
    EXPECT_NEAR(curve[i].x - curve[i - 1].x, 5, 1) << i;
    EXPECT_LE(curve[i].y, curve[i - 1].y) << i;  // C/C0 grows with the depth
  }
  EXPECT_EQ(curves[0].pen, (platform::Pen{PenStyle::Solid, 1, {}}));

  // One vertical and one horizontal red line per depth line: at the line's
  // depth (scale 29 m over 700 pixels) up to its C/C0.
  const std::vector<Point> corners = {{700, 266}, {453, 236}, {298, 206}, {188, 176},
                                      {107, 146}, {46, 116},  {2, 86},    {0, 84}};
  const auto red = lines_with(dc, PenStyle::Solid, kRed);
  // The second corner is the 20.78 m line: (20.78 - 2) / 29 * 700 = 453 pixels across and 0.787 *
  // 300 = 236 up. Each further line drops 0.1, or 30 pixels, except the last, which marks the
  // shallow end at 2 m with 0.280 * 300 = 84.
  ASSERT_EQ(red.size(), 2 * corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const int x = kLeft + corners[i].x, y = kBottom - corners[i].y;
    EXPECT_EQ(red[2 * i].points, (std::vector<Point>{{x, kBottom}, {x, y}})) << i;
    EXPECT_EQ(red[2 * i + 1].points, (std::vector<Point>{{kLeft, y}, {x, y}})) << i;
  }
}

TEST(ChartTest, ShortDepthsGetOneDecimal) {
  // Depths 1.0 to 1.5 give six labels 0.1 m apart. CalZone isn't called, as the scale needs the
  // inputs only.
  COmbryDoc doc = doc_with(1.0, 1.0, -0.5, 0.0, 0.1);  // dmax 1.5, dmin 1.0
  RecordingContext dc;
  draw_chart(dc, doc);
  const auto labels = depth_labels(dc);
  ASSERT_EQ(labels.size(), 6u);
  EXPECT_EQ(labels.front().text, "1.0");
  EXPECT_EQ(labels.back().text, "1.5");
}

// Inputs whose depth range can't be scaled: the deepest depth is 0, equals the shallowest (6 and 6
// m), or is less than it (6 against 21 m).
struct Undefined {
  const char* what;
  double tide, deepest, shallowest;
};

void PrintTo(const Undefined& u, std::ostream* os) { *os << u.what; }

class ChartWithoutDepthAxis : public testing::TestWithParam<Undefined> {};

// Without a depth extent nothing is scaled: only the frame, the C/C0
// scale and the titles are drawn, even with a zone table.
TEST_P(ChartWithoutDepthAxis, DrawsOnlyFrameRatioScaleAndTitles) {
  const Undefined& u = GetParam();
  COmbryDoc doc = doc_with(10.0, u.tide, u.deepest, u.shallowest, 0.1);
  // The result is ignored, because the chart must leave out the curve and depth scale whether or
  // not this builds a table.
  doc.CalZone();
  RecordingContext dc;
  draw_chart(dc, doc);
  expect_frame_titles_and_ratio_scale(dc);
  EXPECT_EQ(dc.calls_of(Kind::Text).size(), 13u);
  EXPECT_EQ(depth_grid_lines(dc), 0);
  EXPECT_TRUE(dc.calls_of(Kind::Polyline).empty());
  EXPECT_TRUE(lines_with(dc, PenStyle::Solid, kRed).empty());
}

INSTANTIATE_TEST_SUITE_P(Ranges, ChartWithoutDepthAxis,
                         testing::Values(Undefined{"no deepest depth", 0.0, 0.0, 0.0},
                                         Undefined{"empty range", 1.0, -5.0, -5.0},
                                         Undefined{"reversed range", 1.0, -5.0, -20.0}));

// After a refused computation the old curve and zone lines are gone; the
// scales follow the new inputs.
TEST(ChartTest, ARefusedComputationLeavesNoCurve) {
  COmbryDoc doc = doc_with(10.0, 1.0, -30.0, -1.0, 0.1);
  ASSERT_TRUE(doc.CalZone());
  doc.m_dTide = 0.0;
  doc.m_dShallowest = 0.0;
  ASSERT_FALSE(doc.CalZone());
  RecordingContext dc;
  draw_chart(dc, doc);
  EXPECT_EQ(depth_labels(dc).size(), 31u);  // 0 to 30 m
  EXPECT_TRUE(dc.calls_of(Kind::Polyline).empty());
  EXPECT_TRUE(lines_with(dc, PenStyle::Solid, kRed).empty());
}

TEST(ChartTest, PutsTheCallersStateBack) {
  RecordingContext dc;
  // A dashed pen of width 3 differs from the dotted and solid pens checked above, so a leftover
  // drawing pen can't pass for it.
  const platform::Pen pen{PenStyle::Dash, 3, {1, 2, 3}};
  dc.select_pen(pen);
  draw_chart(dc, COmbryDoc{});
  EXPECT_EQ(dc.pen(), pen);
}

}  // namespace
