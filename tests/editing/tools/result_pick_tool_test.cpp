/*
 * Checks the tools that pick a computed result with one click: showing or hiding a mesh value,
 * switching a contour segment's label, and taking a mesh value as the base point. The fixture
 * writes two values and one contour straight into the document, so no computation runs. Each test
 * enters a mode, clicks at world points turned into client pixels, and reads the document and the
 * tool state back.
 */
#include <gtest/gtest.h>

#include "tests/editing/tools/tool_view_fixture.h"

namespace {

// Two mesh values at (10, 10) shown and (20, 10) hidden, and one Kd contour
// of level 0.5 from (0, -10) to (30, -10); the computation frame is the
// world's.
class ResultPickTool : public ToolView {
 protected:
  // Sizes are set before the memory is made and the entries are written, for the mesh values and
  // for the contour alike.
  ResultPickTool() {
    FixtureWrites writes(doc_);
    doc_.m_Inf.m_nDispFlag = 3;
    CDigitalMap& map = doc_.m_DigitalMap;
    map.SetalCount(2);
    map.SetmsCount(2);
    map.NewMemValue();
    map.NewMemFlag();
    for (int i = 0; i < 2; ++i) {
      CCalValue value;
      value.SetPoint(10.0 + 10.0 * i, 10.0);
      value.SetKD(0.5);
      map.SetValue(i, value);
    }
    // Value 1 gets no draw flag of its own and counts as hidden, which the tests rely on.
    map.SetDrawFlag(0, 1);
    CContGroup& contours = doc_.m_ContGroup[0];
    contours.SetmyIncCnt(10);
    contours.ExtMemPolyLine();
    contours.SetmyCount(1);
    contours.PSetCount(0, 2);
    contours.PNewMemPoint(0);
    contours.PSetZ(0, 0.5);
    for (int j = 0; j < 2; ++j) {
      CContPoint vertex;
      vertex.m_pt = CPointD(30.0 * j, -10.0);
      contours.PSetContPoint(0, j, vertex);
    }
  }
  int flag(int value) const { return doc_.m_DigitalMap.GetDrawFlag(value); }
  int label() const { return doc_.m_ContGroup[0].PGetContPoint(0, 0).m_nLabel; }
};

TEST_F(ResultPickTool, AClickShowsOrHidesTheNearestValue) {
  command(ID_DGMAP_KINYU);
  ASSERT_EQ(tools().m_nToolMode, 104);
  struct Case {
    double x, y;
    int flag0, flag1;
  };
  // The flags carry over from click to click: value 0 goes 1, 0, 1, then value 1 goes 0, 1. The
  // last click is about 20.6 m from both values and changes neither.
  const Case cases[] = {{10.3, 10.3, 0, 0}, {10.0, 9.7, 1, 0}, {19.7, 10.0, 1, 1}, {15.0, 30.0, 1, 1}};
  for (const Case& c : cases) {
    click(client_of(c.x, c.y));
    EXPECT_EQ(flag(0), c.flag0) << c.x << ", " << c.y;
    EXPECT_EQ(flag(1), c.flag1) << c.x << ", " << c.y;
  }
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(tools().m_nToolMode, 104);
}

TEST_F(ResultPickTool, AClickFarFromEveryValueChangesNothing) {
  command(ID_DGMAP_KINYU);
  click(client_of(15.0, 30.0));
  EXPECT_EQ(flag(0), 1);
  EXPECT_EQ(flag(1), 0);
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(ResultPickTool, AClickSwitchesTheLabelOfTheNearestContourSegment) {
  command(ID_KONTA_KINYU);
  ASSERT_EQ(tools().m_nToolMode, 106);
  click(client_of(1.0, -10.3));
  EXPECT_EQ(label(), 1);
  EXPECT_TRUE(doc_.IsModified());
  click(client_of(2.0, -9.7));
  EXPECT_EQ(label(), 0);
  // 30 m above the contour no segment is near enough, so the label keeps the 0 of the click
  // before.
  click(client_of(2.0, 20.0));
  EXPECT_EQ(label(), 0);
}

TEST_F(ResultPickTool, WithoutContoursOnShowTheLabelCommandEntersNoMode) {
  // The value 1 lacks the bit 2 that stands for contours on show.
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_Inf.m_nDispFlag = 1; });
  command(ID_KONTA_KINYU);
  EXPECT_EQ(tools().m_nToolMode, 0);
}

TEST_F(ResultPickTool, AClickTakesTheNearestValueAsTheDigitalMapsBasePoint) {
  view_.enter_tool_mode(103);
  // The click is 0.2 m off in x and y, yet the base point becomes the value's own (20, 10).
  click(client_of(19.8, 10.2));
  EXPECT_EQ(tools().m_nPickMesh, 1);
  EXPECT_DOUBLE_EQ(doc_.m_DigitalMap.GetKijyunP().x, 20.0);
  EXPECT_DOUBLE_EQ(doc_.m_DigitalMap.GetKijyunP().y, 10.0);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_GE(window_.redraws, 1);
  right();
  EXPECT_EQ(tools().m_nPickMesh, -1);
  EXPECT_EQ(tools().m_nToolMode, 0);
}

}  // namespace
