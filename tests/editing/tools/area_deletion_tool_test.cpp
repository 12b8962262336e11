// The area deletions of lines (32879, mode 48) and free points (32880,
// mode 49): a polygon entered by clicks, closed by the right button, and
// what it encloses deleted after the question.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/geometry/polyline.h"
#include "model/plan/line_role.h"
#include "tests/editing/tools/tool_view_fixture.h"

namespace {

using platform::Answer;

// One event of the mouse at a world point.
struct Step {
  enum Kind { Click, Move, Right } kind;
  double x = 0.0, y = 0.0;
};
Step click_at(double x, double y) { return {Step::Click, x, y}; }
Step move_to(double x, double y) { return {Step::Move, x, y}; }
Step right_click() { return {Step::Right}; }

// A square polygon from (-5, -5) to (25, 25), with a click between whose
// side would cross the first side (ignored), closed by the right button.
std::vector<Step> square_with_crossing_click() {
  return {click_at(-5, -5), move_to(10, -5), click_at(25, -5), click_at(25, 25),
          move_to(10, -10), click_at(10, -10), click_at(-5, 25), move_to(-5, 0),  right_click()};
}
std::vector<Step> square_far_away() {
  return {click_at(200, 200), click_at(230, 200), click_at(230, 230), click_at(200, 230), right_click()};
}
std::vector<Step> two_vertices() { return {click_at(-5, -5), click_at(25, -5), right_click()}; }

// Free points A(0, 0), B(10, 0), C(0, 10) and F(60, 0) outside; point D(10,
// 10) with a line to E(50, 50).
class AreaDeletion : public ToolView {
 protected:
  AreaDeletion() {
    a_ = point(0, 0);
    b_ = point(10, 0);
    c_ = point(0, 10);
    f_ = point(60, 0);
    d_ = point(10, 10);
    e_ = point(50, 50);
    line(d_, e_);
  }
  void run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      const platform::Point p = client_of(s.x, s.y);
      if (s.kind == Step::Click) click(p);
      if (s.kind == Step::Move) view_.OnMouseMove(p.x, p.y);
      if (s.kind == Step::Right) right(p);
    }
  }
  void ask(Answer answer) {
    prompt_.expect("削除", "選択したﾃﾞｰﾀを削除します。", answer, platform::Buttons::YesNo);
  }
  std::vector<int> used_points() const {
    std::vector<int> used;
    for (int p = 0; p < doc_.m_Sokuten.GetMaxCount(); ++p)
      if (doc_.m_Sokuten.InUse(p)) used.push_back(p);
    return used;
  }
  std::vector<int> used_lines() const {
    std::vector<int> used;
    for (int l = 0; l < doc_.m_Line.GetMaxCount(); ++l)
      if (doc_.m_Line.InUse(l)) used.push_back(l);
    return used;
  }
  int a_, b_, c_, d_, e_, f_;
};

// What one polygon does, from its mode's command on.
struct AreaCase {
  const char* name;
  int command;
  std::vector<Step> steps;
  // The answer to the question; none: no question.
  std::optional<Answer> answer;
  int mode;
  bool modified;
  // Which of the fixture's points (0 A .. 5 F) and of the lines (0 D-E,
  // then the lines the case adds) are left.
  std::vector<bool> points_left;
  std::vector<bool> lines_left;
};

class AreaDeletionCases : public AreaDeletion, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(AreaDeletionCases, DeleteWhatThePolygonEnclosesAfterTheQuestion) {
  const AreaCase& c = GetParam();
  // Two more lines inside the square for the line cases, A-B and B-C, and a
  // terrain block's line C-A, kept by the line deletion.
  std::vector<int> lines{0};
  if (c.command == ID_SEN_TK_SAKUJYO) {
    lines.push_back(line(a_, b_));
    lines.push_back(line(b_, c_));
    lines.push_back(line(c_, a_));
    const int points[] = {a_, b_, c_, a_};
    const int block_line[] = {lines[3]};
    fixture_write(doc_, [&](CVORN_WINDoc& doc) {
      CLineZokusei terrain = doc.m_Line.GetZokusei(lines[3]);
      terrain.SetFlag(kTerrainLine);
      doc.m_Line.SetZokusei(lines[3], terrain);
      doc.m_Block.Add_Block(3, 3, "地形", kTerrainBlock, -1, 1.0, points, block_line, 4, 1, {0, 0}, {0, 0});
    });
  }
  command(c.command);
  if (c.answer) ask(*c.answer);
  run(c.steps);
  EXPECT_EQ(tools().m_nToolMode, c.mode);
  EXPECT_EQ(tools().m_pDelPoly, nullptr) << "dropped after the closing";
  EXPECT_EQ(tools().m_nSelTen.size() + tools().m_nSelSen.size(), 0u);
  EXPECT_EQ(tools().m_nPickTen, -1);
  EXPECT_EQ(tools().m_nPickSen, -1);
  EXPECT_EQ(doc_.IsModified(), c.modified);
  const int fixture_points[] = {a_, b_, c_, d_, e_, f_};
  for (std::size_t i = 0; i < c.points_left.size(); ++i)
    EXPECT_EQ(doc_.m_Sokuten.InUse(fixture_points[i]), c.points_left[i]) << "point " << i;
  for (std::size_t i = 0; i < c.lines_left.size(); ++i)
    EXPECT_EQ(doc_.m_Line.InUse(lines[i]), c.lines_left[i]) << "line " << i;
  EXPECT_EQ(xor_strokes(), 0u) << "no band left on the screen";
}

const std::vector<bool> kAllPoints(6, true);

INSTANTIATE_TEST_SUITE_P(
    Polygons, AreaDeletionCases,
    ::testing::Values(
        AreaCase{"free_points_yes", ID_TEN_TK_SAKUJYO, square_with_crossing_click(), Answer::Yes, 49, true,
                 {false, false, false, true, true, true}, {true}},
        AreaCase{"free_points_no", ID_TEN_TK_SAKUJYO, square_with_crossing_click(), Answer::No, 49, false, kAllPoints,
                 {true}},
        AreaCase{"points_over_nothing", ID_TEN_TK_SAKUJYO, square_far_away(), std::nullopt, 49, false, kAllPoints,
                 {true}},
        AreaCase{"points_two_vertices", ID_TEN_TK_SAKUJYO, two_vertices(), std::nullopt, 49, false, kAllPoints,
                 {true}},
        AreaCase{"points_right_without_polygon", ID_TEN_TK_SAKUJYO, {right_click()}, std::nullopt, 0, false,
                 kAllPoints, {true}},
        AreaCase{"lines_yes", ID_SEN_TK_SAKUJYO, square_with_crossing_click(), Answer::Yes, 48, true, kAllPoints,
                 {true, false, false, true}},
        AreaCase{"lines_no", ID_SEN_TK_SAKUJYO, square_with_crossing_click(), Answer::No, 48, false, kAllPoints,
                 {true, true, true, true}},
        AreaCase{"lines_over_nothing", ID_SEN_TK_SAKUJYO, square_far_away(), std::nullopt, 48, false, kAllPoints,
                 {true, true, true, true}},
        AreaCase{"lines_two_vertices", ID_SEN_TK_SAKUJYO, two_vertices(), std::nullopt, 48, false, kAllPoints,
                 {true, true, true, true}}),
    [](const ::testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST_F(AreaDeletion, AClickWhoseSideWouldCrossIsIgnored) {
  command(ID_TEN_TK_SAKUJYO);
  std::vector<Step> steps = square_with_crossing_click();
  steps.pop_back();
  run(steps);
  ASSERT_NE(tools().m_pDelPoly, nullptr);
  EXPECT_EQ(tools().m_pDelPoly->GetCount(), 4);
}

TEST_F(AreaDeletion, APointThatALineEndsAtSinceTheModeWasEnteredStays) {
  command(ID_TEN_TK_SAKUJYO);
  line(a_, f_);  // after the adjacency was built: A still counts as free
  ask(Answer::Yes);
  run(square_with_crossing_click());
  EXPECT_TRUE(doc_.m_Sokuten.InUse(a_));
  EXPECT_FALSE(doc_.m_Sokuten.InUse(b_));
  EXPECT_FALSE(doc_.m_Sokuten.InUse(c_));
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(AreaDeletion, AZoomInTheMiddleKeepsThePolygonAndReturnsToItsMode) {
  command(ID_TEN_TK_SAKUJYO);
  run({click_at(-5, -5), click_at(25, -5)});
  view_.OnHjKakudai();
  click(client_of(10, 10));
  EXPECT_EQ(tools().m_nToolMode, 10);
  EXPECT_DOUBLE_EQ(view_.m_Gamen.GetScale(), 1.2 * kScale);
  right();
  EXPECT_EQ(tools().m_nToolMode, 49);
  ASSERT_NE(tools().m_pDelPoly, nullptr);
  EXPECT_EQ(tools().m_pDelPoly->GetCount(), 2);
  ask(Answer::Yes);
  // The world points of the clicks through the zoomed screen.
  for (const CPointD p : {CPointD(25, 25), CPointD(-5, 25)}) {
    int gx = 0, gy = 0;
    view_.m_Gamen.disp_xy(p.x, p.y, gx, gy);
    const platform::Point scroll = window_.scroll_position();
    click({gx - scroll.x, gy - scroll.y});
  }
  right();
  EXPECT_FALSE(doc_.m_Sokuten.InUse(b_));
  EXPECT_EQ(tools().m_nToolMode, 49);
}

}  // namespace
