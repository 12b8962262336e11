/*
 * Draws parts of a sample harbour plan into a recording context and checks the calls that were
 * recorded, so no window is needed. Each test calls one or more of the painter's draw methods on
 * dc_, then picks out the calls by kind, colour or position. World points go through the same
 * transform_ that the painter was given, which lets the expected pixels follow the scale and
 * offset set in the fixture. A test that draws twice clears dc_ in between, since the context
 * keeps adding to its record.
 */
#include "display/plan_painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"
#include "platform/headless/recording_context.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/text.h"
#include "tests/app/core/sample_plan.h"

namespace {

using platform::DrawCall;
using platform::Mix;
using platform::PenStyle;
using platform::Point;
using platform::Rgb;
using Kind = DrawCall::Kind;

constexpr Rgb kWhite{255, 255, 255}, kCyan{0, 255, 255}, kMagenta{255, 0, 255}, kRed{255, 0, 0},
    kBlue{0, 0, 255}, kGreen{0, 255, 0}, kGrey{150, 150, 150}, kBlack{0, 0, 0};

// Members are built in the order they are declared, so prompt_, doc_ and transform_ must stay
// above the members whose constructors take them.
class PlanPainting : public ::testing::Test {
 protected:
  PlanPainting() : doc_(&prompt_), painter_(doc_, transform_) {
    // The painter already exists when the plan and the transform are filled in; the tests count on
    // it seeing these later values.
    build_sample_harbour(doc_);
    transform_.SetZxy(300, 200);
    transform_.SetScale(1.0);
  }
  Point screen(double x, double y) const {
    // Converts its arguments in place, which is why x and y are taken by value. The casts below
    // then drop the fraction.
    transform_.Cnv_K_to_G(x, y);
    return {static_cast<int>(x), static_cast<int>(y)};
  }
  // The lines drawn between two world points, in drawing order.
  std::vector<DrawCall> strokes_near(double x1, double y1, double x2, double y2) const {
    const Point a = screen(x1, y1), b = screen(x2, y2);
    std::vector<DrawCall> out;
    for (const DrawCall& c : dc_.calls_of(Kind::Line)) {
      const Point p = c.points[0], q = c.points[1];
      // One pixel of play lets the shifted strokes of a double stroke match too. Direction counts:
      // a line drawn from b to a is not found.
      if (std::abs(p.x - a.x) <= 1 && std::abs(p.y - a.y) <= 1 && std::abs(q.x - b.x) <= 1 &&
          std::abs(q.y - b.y) <= 1)
        out.push_back(c);
    }
    return out;
  }

  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_;
  CGamen transform_;
  PlanPainter painter_;
  platform::RecordingContext dc_;
};

TEST_F(PlanPainting, OrdinaryLinesAreGreyWhateverTheirType) {
  // The line gets type 3 but flag 0. The flag makes it an ordinary line, and the type must not
  // change its grey.
  const int a = doc_.m_Sokuten.AddSokuten(10, 10, 0, 0, "");
  const int b = doc_.m_Sokuten.AddSokuten(50, 10, 0, 0, "");
  doc_.m_Line.Add_Line(10, 10, 50, 10, 0, 0, 3, 0.0, 0.0, 0, a, b);
  painter_.draw_line_0(dc_);
  const auto lines = strokes_near(10, 10, 50, 10);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pen, (platform::Pen{PenStyle::Solid, 1, kGrey}));
  EXPECT_EQ(lines[0].mix, Mix::Copy);
  EXPECT_EQ(dc_.calls_of(Kind::Line).size(), 1u);  // the sample has no ordinary line
}

TEST_F(PlanPainting, OutlinesTakeTheColourAndStyleOfTheirLineTypeAsADoubleStroke) {
  CLineZokusei coast = doc_.m_Line.GetZokusei(4);  // second line of the bay's head, type 1
  painter_.draw_line_1(dc_);
  const auto cyan = strokes_near(150, 380, 300, 390);
  // One outline gives three strokes: one shifted a pixel in x, one shifted a pixel in y, and last
  // the line in its true place.
  ASSERT_EQ(cyan.size(), 3u);
  EXPECT_EQ(cyan[0].pen, (platform::Pen{PenStyle::Solid, 1, kCyan}));
  EXPECT_EQ(cyan[0].points[0].x, cyan[2].points[0].x + 1);
  EXPECT_EQ(cyan[1].points[0].y, cyan[2].points[0].y + 1);
  // at(0) throws when no stroke matches, so a missing line fails the test instead of reading past
  // the end.
  EXPECT_EQ(strokes_near(0, 400, 150, 380).at(0).pen.colour, kWhite);
  EXPECT_EQ(strokes_near(80, 150, 140, 170).at(0).pen.colour, kMagenta);
  EXPECT_EQ(strokes_near(280, 200, 460, 200).at(0).pen.colour, kRed);

  // coast is a copy; the new type reaches the plan only through SetZokusei.
  coast.SetHtbl(7);
  doc_.m_Line.SetZokusei(4, coast);
  dc_.clear();
  painter_.draw_line_1(dc_);
  const auto dotted = strokes_near(150, 380, 300, 390);
  ASSERT_EQ(dotted.size(), 3u);
  EXPECT_EQ(dotted[0].pen, (platform::Pen{PenStyle::Dot, 1, kMagenta}));
}

TEST_F(PlanPainting, DepthLinesAreCyanDotsAndClosingLinesRedDotsOnBlue) {
  painter_.draw_line_1(dc_);
  const auto depth = strokes_near(0, 300, 600, 300);
  // A single stroke, unlike the three of an outline.
  ASSERT_EQ(depth.size(), 1u);
  EXPECT_EQ(depth[0].pen, (platform::Pen{PenStyle::Dot, 1, kCyan}));
  EXPECT_EQ(depth[0].background_colour, kBlue);
  const auto closing = strokes_near(560, 0, 40, 0);
  ASSERT_EQ(closing.size(), 1u);
  EXPECT_EQ(closing[0].pen.colour, kRed);
  EXPECT_EQ(closing[0].background_colour, kBlue);
  // The blue background must not stay set for whatever is drawn next.
  EXPECT_EQ(dc_.background_colour(), kBlack);
}

TEST_F(PlanPainting, BlockMarksLabelsAndWaterAreaRings) {
  painter_.draw_block(dc_, false);
  // text_in joins all text of one colour in drawing order, so labels of separate blocks run
  // together in the expected strings.
  EXPECT_EQ(dc_.text_in(kRed), "地形");
  EXPECT_EQ(dc_.text_in(kMagenta), "島堤島堤");
  EXPECT_EQ(dc_.text_in(kGreen), "-12.0m<1>-6.0m<2>");
  // The terrain label's first character sits 10 px left of the mark, its
  // baseline 10 px above it.
  const Point mark = screen(200, 395);
  const auto labels = dc_.calls_of(Kind::Text);
  ASSERT_FALSE(labels.empty());
  // The further 12 px lead from the baseline up to the point that is recorded for the text.
  EXPECT_EQ(labels[0].points[0], (Point{mark.x - 10, mark.y - 10 - 12}));
  // The water-area ring's depth line as a double stroke, not the rest of its ring.
  // In both water areas, each along its own ring.
  EXPECT_EQ(strokes_near(0, 300, 600, 300).size(), 3u);
  // The same edge run the other way; strokes_near tells the two rings apart by direction.
  EXPECT_EQ(strokes_near(600, 300, 0, 300).size(), 3u);
  EXPECT_EQ(strokes_near(40, 0, 560, 0).size(), 3u);
  EXPECT_EQ(strokes_near(40, 0, 560, 0)[0].pen.colour, kRed);
  // Chain ends: blue segment (of no length, the ends being the chain's end
  // points) and two circles at each end of the coast.
  EXPECT_EQ(strokes_near(40, 0, 40, 0).at(0).pen.colour, kBlue);
  EXPECT_EQ(strokes_near(560, 0, 560, 0).at(0).pen.colour, kBlue);
  EXPECT_EQ(dc_.calls_of(Kind::Ellipse).size(), 4u);
}

TEST_F(PlanPainting, ReflectionLabelsRunAlongTheirSegments) {
  painter_.draw_block(dc_, true);
  const std::string all = dc_.text_in(kGreen);
  EXPECT_NE(all.find("1.00"), std::string::npos);
  EXPECT_NE(all.find("0.90"), std::string::npos);
  EXPECT_NE(all.find("0.50"), std::string::npos);  // island
  // The breakwater's bottom edge runs left to right: an upright label.
  bool upright = false;
  // Labels are recorded character by character, so one level "0" is enough to show an upright
  // label.
  for (const DrawCall& c : dc_.calls_of(Kind::Text))
    if (c.text_colour == kGreen && c.text == "0" && c.font.pixel_height == 14 &&
        c.font.escapement_tenths == 0)
      upright = true;
  EXPECT_TRUE(upright);
}

TEST_F(PlanPainting, EveryReflectionLabelReadsUprightWhateverItsLinesDirection) {
  painter_.draw_block(dc_, true);
  int labels = 0;
  for (const DrawCall& c : dc_.calls_of(Kind::Text)) {
    // Depth labels are green as well; the 14 px font singles out the reflection labels.
    if (c.text_colour != kGreen || c.font.pixel_height != 14) continue;
    ++labels;
    // The remainder keeps the sign in C++, so a turn is added before the second one: -450 becomes
    // 3150, which is 315 degrees and passes as upright.
    const int tenths = ((c.font.escapement_tenths % 3600) + 3600) % 3600;
    EXPECT_TRUE(tenths <= 900 || tenths >= 2700) << c.text << " at " << tenths / 10 << " degrees";
  }
  // Keeps the test from passing when the loop met no label at all.
  EXPECT_GT(labels, 8);
}

TEST_F(PlanPainting, PointsAreRedSquaresAndTheComputationAreaIsDottedWhite) {
  painter_.draw_point(dc_);
  const auto squares = dc_.calls_of(Kind::FillRect);
  EXPECT_EQ(static_cast<int>(squares.size()), doc_.m_Sokuten.CountInUse());
  const Point p = screen(40, 0);
  EXPECT_EQ(squares[0].rect, (platform::Rect{p.x - 2, p.y - 2, p.x + 2, p.y + 2}));
  EXPECT_EQ(squares[0].colour, kRed);

  dc_.clear();
  painter_.draw_calrect(dc_);
  const auto sides = dc_.calls_of(Kind::Line);
  ASSERT_EQ(sides.size(), 4u);
  for (const DrawCall& side : sides) EXPECT_EQ(side.pen, (platform::Pen{PenStyle::Dot, 1, kWhite}));
  EXPECT_EQ(strokes_near(15, 15, 585, 15).size(), 1u);
  EXPECT_EQ(dc_.text_in(kWhite), "メッシュ数：2204");
}

TEST_F(PlanPainting, NoComputationAreaDrawsNothing) {
  // A mesh count of -1 stands for a plan without a computation area.
  doc_.m_CalArea.SetMeshCountX(-1);
  painter_.draw_calrect(dc_);
  EXPECT_TRUE(dc_.calls().empty());
}

}  // namespace
