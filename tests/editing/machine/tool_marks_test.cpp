/*
 * Checks the highlight drawing of lines, direction signs and point marks by reading back the calls
 * it leaves in a recording context. Each test draws from one small plan, two points joined by a
 * line, and compares pens, colours and pixel positions with values worked out by hand. The context
 * keeps earlier calls, so a test clears it before a second drawing.
 */
#include <gtest/gtest.h>

#include "editing/machine/tool_marks.h"
#include "model/geometry/gamen.h"
#include "platform/headless/recording_context.h"
#include "tests/editing/plan_builder.h"

namespace {

using platform::DrawCall;
using platform::PenStyle;
using platform::Rgb;

class ToolMarks : public ::testing::Test {
 protected:
  ToolMarks() {
    doc_.OnNewDocument();
    // Scale 1 about the world origin: world (x, y) is screen (15000 + x, 15000 - y).
    a_ = add_plan_point(doc_, 10, 20);
    b_ = add_plan_point(doc_, 110, 20);
    line_ = add_plan_line(doc_, a_, b_);
  }
  CVORN_WINDoc doc_;
  CGamen gamen_;
  platform::RecordingContext dc_;
  int a_ = -1, b_ = -1, line_ = -1;
};

TEST_F(ToolMarks, EachHighlightStyleDrawsItsPen) {
  struct Case {
    int style;
    std::size_t strokes;
    PenStyle pen;
    Rgb colour;
  };
  const Case cases[] = {
      {kLineBoldYellow, 3, PenStyle::Solid, {255, 255, 0}},
      {kLineThinYellow, 1, PenStyle::Solid, {255, 255, 0}},
      {kLineDottedRed, 1, PenStyle::Dot, {255, 0, 0}},
      {kLineThinGrey, 1, PenStyle::Solid, {150, 150, 150}},
      {7, 1, PenStyle::Solid, {150, 150, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    dc_.clear();
    line_select(dc_, gamen_, doc_.m_Line, line_, c.style);
    const std::vector<DrawCall> lines = dc_.calls_of(DrawCall::Kind::Line);
    // Stops the test on a wrong count, so back() below is never called on an empty vector.
    ASSERT_EQ(lines.size(), c.strokes);
    for (const DrawCall& l : lines) {
      EXPECT_EQ(l.pen.style, c.pen);
      EXPECT_EQ(l.pen.colour, c.colour);
      EXPECT_EQ(l.mix, platform::Mix::Copy);
    }
    // The last stroke has to lie on the line itself: world (10, 20) gives 15000 + 10 and 15000 -
    // 20.
    EXPECT_EQ(lines.back().points[0], (platform::Point{15010, 14980}));
    EXPECT_EQ(lines.back().points[1], (platform::Point{15110, 14980}));
  }
  dc_.clear();
  line_select(dc_, gamen_, doc_.m_Line, -1, kLineBoldYellow);
  EXPECT_TRUE(dc_.calls().empty());
}

TEST_F(ToolMarks, DirectionSignsNeedBothPairPoints) {
  // The end point comes first, so the plus sign belongs to b_ and the minus sign to a_.
  const int pair[2] = {b_, a_};
  line_muki(dc_, gamen_, doc_.m_Sokuten, pair);
  const std::vector<DrawCall> texts = dc_.calls_of(DrawCall::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "＋");
  EXPECT_EQ(texts[1].text, "－");
  EXPECT_EQ(texts[0].text_colour, (Rgb{255, 255, 0}));
  EXPECT_LT(texts[0].points[0].x - 15110, 30);
  EXPECT_LT(texts[1].points[0].x - 15010, 30);

  dc_.clear();
  const int half[2] = {b_, -1};
  line_muki(dc_, gamen_, doc_.m_Sokuten, half);
  EXPECT_TRUE(dc_.calls().empty());
}

TEST_F(ToolMarks, APointMarkIsAFourPixelSquare) {
  point_mark(dc_, gamen_, doc_.m_Sokuten, a_, kMarkYellow);
  const std::vector<DrawCall> fills = dc_.calls_of(DrawCall::Kind::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  // The centre (15010, 14980) less and plus 2 pixels on each axis.
  EXPECT_EQ(fills[0].rect, (platform::Rect{15008, 14978, 15012, 14982}));
  EXPECT_EQ(fills[0].colour, kMarkYellow);
}

}  // namespace
