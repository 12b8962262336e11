/*
 * Plays mouse events and commands of the point tools on a plan of one line and three free points.
 * The table rows check mode, selection, picks, point count and strokes after short gestures given
 * in client pixels; the single tests after them follow longer exchanges, where dialog steps and
 * message answers are queued first and used up during the click or right button that opens them.
 * Several of those also check that a No or Cancel puts the plan back and leaves the document
 * unmodified.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "editing/modes/command_ids.h"
#include "tests/editing/tools/tool_view_fixture.h"

namespace {

using platform::Answer;
using platform::Point;

// The plan: a line from A (0, 0) to B (10, 0) and three free points.
class PointTools : public ToolView {
 protected:
  // Client positions in the rows follow from 3 pixels per metre with (0, 0) at client (400, 300):
  // B is at (430, 300), F2 at (460, 270), F3 at (466, 264) and F4 at (472, 258).
  PointTools() {
    a_ = point(0, 0);
    b_ = point(10, 0);
    l_ = line(a_, b_);
    f2_ = point(20, 10);
    f3_ = point(22, 12);
    f4_ = point(24, 14);
  }
  int a_, b_, l_, f2_, f3_, f4_;
};

// The rows are plain lambdas outside the class, so the protected helpers they call are made public
// here.
class PointToolRows : public PointTools, public ::testing::WithParamInterface<int> {
 public:
  // Points added through here are remembered, because the test adds their number to the row's
  // expected count.
  void add(double x, double y) { extra_.push_back(point(x, y)); }
  // Public for the rows.
  using PointTools::click;
  using PointTools::command;
  using PointTools::drag;
  using PointTools::right;
  std::vector<int> extra_;
  platform::ScriptedPrompt& prompt() { return prompt_; }
  void scroll_by(int dx, int dy) {
    const Point s = window_.scroll_position();
    window_.scroll_to(s.x + dx, s.y + dy);
  }
  void zoom_in() { command(ID_HJ_KAKUDAI); }
  // A press without its release, for rows that interrupt a drag; click() and drag() complete
  // theirs.
  void down(Point p) { view_.OnLButtonDown(p.x, p.y); }
  void move_to(Point p) { view_.OnMouseMove(p.x, p.y); }
};

// One row: a command, what the user does, and what the view and the plan
// show afterwards.
struct Row {
  const char* name;
  int command;
  std::function<void(PointToolRows&)> events;
  int mode;
  std::vector<int> selected;  // by point number
  int pick_line;
  int pair0, pair1;
  // Points in use afterwards, leaving out those the row put in with add(): the five of the fixture
  // plus or minus what the tool did.
  int points;
  bool modified;
  std::size_t xor_strokes;
};

// Point numbers of the fixture: A 0, B 1, F2 2, F3 3, F4 4; rows add from 5.
const Row kRows[] = {
    {"add_two_clicks_one_pixel", ID_TEN_TUIKA, [](PointToolRows& r) {
       r.click({600, 100});
       r.click({600, 100});
     }, 1, {}, -1, -1, -1, 6, true, 0},
    {"add_six_pixels_apart", ID_TEN_TUIKA, [](PointToolRows& r) {
       r.click({600, 100});
       // Six pixels are 2 m and give a second point. In the next row three pixels, 1 m, still
       // count as the first point and add nothing.
       r.click({606, 100});
     }, 1, {}, -1, -1, -1, 7, true, 0},
    {"add_three_pixels_apart", ID_TEN_TUIKA, [](PointToolRows& r) {
       r.click({600, 100});
       r.click({603, 100});
     }, 1, {}, -1, -1, -1, 6, true, 0},
    {"delete_click_nearest_ends_a_line", ID_TEN_SAKUJYO, [](PointToolRows& r) {
       // The added point lies at client x = 404.5 and A at 400. The click at 401 is nearer to A,
       // which ends a line and cannot be selected, and the tool does not fall back on the free
       // point.
       r.add(1.5, 0);
       r.click({401, 300});
     }, 5, {}, -1, -1, -1, 5, false, 0},
    {"delete_narrow_drag_is_a_click", ID_TEN_SAKUJYO, [](PointToolRows& r) {
       // Nine pixels wide, the drag counts as a click where it is released: F3 is about 6.7 pixels
       // from (469, 270) and F2 is 9, so F3 is chosen. As a rectangle it would have held both.
       r.drag({460, 70}, {469, 270});
     }, 5, {3}, -1, -1, -1, 5, false, 0},
    {"delete_rectangle_selects_in_slot_order", ID_TEN_SAKUJYO, [](PointToolRows& r) {
       // Dragged from lower right to upper left, so the corners have to be put in order first. B
       // at x = 430 is left of the rectangle.
       r.drag({540, 320}, {440, 220});
     }, 5, {2, 3, 4}, -1, -1, -1, 5, false, 0},
    {"delete_rectangle_when_scrolled", ID_TEN_SAKUJYO, [](PointToolRows& r) {
       r.scroll_by(50, 40);
       // The rectangle of the other rows, (440, 220) to (540, 320), less the scroll of (50, 40),
       // so it covers the same world area.
       r.drag({390, 180}, {490, 280});
     }, 5, {2, 3, 4}, -1, -1, -1, 5, false, 0},
    {"delete_click_toggles", ID_TEN_SAKUJYO, [](PointToolRows& r) {
       r.click({460, 270});
       r.click({466, 264});
       r.click({460, 270});
     }, 5, {3}, -1, -1, -1, 5, false, 0},
    {"delete_yes", ID_TEN_SAKUJYO, [](PointToolRows& r) {
       r.drag({440, 220}, {540, 320});
       r.prompt().expect("要素削除", "選択した要素を削除します。", Answer::Yes, platform::Buttons::YesNo);
       r.right();
     }, 5, {}, -1, -1, -1, 2, true, 0},
    {"delete_no", ID_TEN_SAKUJYO, [](PointToolRows& r) {
       r.drag({440, 220}, {540, 320});
       r.prompt().expect("要素削除", "選択した要素を削除します。", Answer::No, platform::Buttons::YesNo);
       // After No the tool is left and the selection dropped, whereas Yes in the row above keeps
       // mode 5.
       r.right();
     }, 0, {}, -1, -1, -1, 5, false, 0},
    {"delete_right_while_pressed_is_the_default", ID_TEN_SAKUJYO, [](PointToolRows& r) {
       // The button is never released, so the right click arrives in mid-drag. It resets the mode
       // to 0, and the stroke drawn by the move is still counted afterwards.
       r.down({460, 270});
       r.move_to({480, 290});
       r.right();
     }, 0, {}, -1, -1, -1, 5, false, 1},
    {"move_reference_line_and_points", ID_TEN_IDOU, [](PointToolRows& r) {
       // The click is at world (9.33, -1), by the B end of the line. The near end comes first in
       // the pair: B as 1, then A as 0.
       r.click({428, 303});
       r.click({460, 270});
       r.click({466, 264});
       r.click({460, 270});
     }, 351, {3}, 0, 1, 0, 5, false, 0},
    {"move_zoom_in_keeps_the_tool", ID_TEN_IDOU, [](PointToolRows& r) {
       r.click({428, 303});
       r.click({460, 270});
       r.zoom_in();
       // This click and the right button after it belong to the zoom. The move tool then still has
       // its mode, reference line and F2.
       r.click({400, 300});
       r.right();
     }, 351, {2}, 0, 1, 0, 5, false, 0},
    {"foot_picks_the_base_line", ID_TEN_SUIASI, [](PointToolRows& r) { r.click({415, 302}); },
     382, {}, 0, -1, -1, 5, false, 0},
    {"right_button_default_drops_the_picks", ID_TEN_IDOU, [](PointToolRows& r) {
       // The same right click that ends a zoom above drops the reference line and resets the mode
       // when no zoom is active and no point is selected.
       r.click({428, 303});
       r.right();
     }, 0, {}, -1, -1, -1, 5, false, 0},
};

TEST_P(PointToolRows, EventsLeaveTheModePicksAndPlan) {
  const Row& row = kRows[GetParam()];
  SCOPED_TRACE(row.name);
  command(row.command);
  row.events(*this);
  EXPECT_EQ(tools().m_nToolMode, row.mode);
  EXPECT_EQ(selected(), row.selected);
  EXPECT_EQ(tools().m_nPickSen, row.pick_line);
  EXPECT_EQ(tools().m_nPickPt[0], row.pair0);
  EXPECT_EQ(tools().m_nPickPt[1], row.pair1);
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), row.points + static_cast<int>(extra_.size()));
  EXPECT_EQ(doc_.IsModified(), row.modified);
  EXPECT_EQ(xor_strokes(), row.xor_strokes);
}

INSTANTIATE_TEST_SUITE_P(Rows, PointToolRows, ::testing::Range(0, static_cast<int>(std::size(kRows))),
                         [](const ::testing::TestParamInfo<int>& info) { return kRows[info.param].name; });

TEST_F(PointTools, AnAddedPointIsRoundedToThreeDecimals) {
  command(ID_TEN_TUIKA);
  // 202 pixels right of and above the origin is 202 / 3 = 67.3333... m, stored as 67.333.
  click({602, 98});
  const CPointD p = at(5);
  EXPECT_DOUBLE_EQ(p.x, 67.333);
  EXPECT_DOUBLE_EQ(p.y, 67.333);
}

TEST_F(PointTools, AFullPointTableGivesOneMessageAndTheToolGoesOn) {
  {
    // The block closes this write scope before the tool runs, so the click is not nested in it.
    FixtureWrites writes(doc_);
    // The filler points stand 1 m apart and far from the click, so that the click meets a full
    // table and not a nearby point.
    for (int i = 0; doc_.m_Sokuten.CountInUse() < doc_.m_Sokuten.GetMaxCount(); ++i) point(5000 + i, 5000);
  }
  command(ID_TEN_TUIKA);
  prompt_.expect("Kestrow", "点が登録上限数に達しました", Answer::Ok);
  click({600, 100});
  EXPECT_EQ(tools().m_nToolMode, 1);
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 10000);
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(PointTools, CoordinateEditMovesThePointAndBothLineEndsOrNothing) {
  const int c = point(10, 10);
  // B is now the end of one line and the start of another, so a move has to update both kinds of
  // line end.
  const int l2 = line(b_, c);
  command(ID_TEN_SETTEI);
  // A shift of 0.05 leaves the point and the modified flag alone; the 0.2 that follows is carried
  // out.
  point_steps_.push_back(typed_step<CTen_Tuika>(CTen_Tuika::kIdX, "10.05"));
  click(client_of(10, 0));
  EXPECT_DOUBLE_EQ(at(b_).x, 10.0);
  EXPECT_FALSE(doc_.IsModified());

  point_steps_.push_back(typed_step<CTen_Tuika>(CTen_Tuika::kIdX, "10.2"));
  click(client_of(10, 0));
  EXPECT_DOUBLE_EQ(at(b_).x, 10.2);
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(l_).GetPointEd().x, 10.2);
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(l2).GetPointSt().x, 10.2);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(tools().m_nPickTen, -1);
  EXPECT_EQ(tools().m_nToolMode, 101);

  // "nan" is refused by the dialog itself; the user then cancels.
  point_steps_.push_back([this](CTen_Tuika&, platform::DialogDriver& d) {
    d.type(CTen_Tuika::kIdX, "nan");
    prompt_.expect("点座標編集", "数値を入力してください。", Answer::Ok);
    EXPECT_FALSE(d.ok());
    d.cancel();
    return false;
  });
  // Queued ahead of the message the step itself queues, since the step runs only during the click
  // below; the script holds two in all.
  prompt_.expect("点座標編集", "数値を入力してください。", Answer::Ok);
  click(client_of(10, 0));
  EXPECT_DOUBLE_EQ(at(b_).x, 10.2);
}

TEST_F(PointTools, MoveAsksAgainAfterNoMovesOnYesAndCancelPutsAllBack) {
  // Reference line from E (the near end, east) to W; the points move east.
  const int e = point(30, -20), w = point(20, -20);
  const int ref = line(w, e);
  // F3 would land on (32, 12), 0.05 from this point, and is therefore left in place while the
  // others move.
  const int blocker = point(32.05, 12);
  const int tail = point(15, 10);
  // Line records carry their own end coordinates, so the end at F2 has to follow when F2 moves.
  const int with_line = line(tail, f2_);
  command(ID_TEN_IDOU);
  click(client_of(29, -20));
  ASSERT_EQ(tools().m_nPickSen, ref);
  ASSERT_EQ(tools().m_nPickPt[0], e);
  for (int p : {f2_, f3_, f4_}) click(client_of(at(p).x, at(p).y));

  // One distance for each round: the No below takes the first move back and opens the dialog
  // again, and the Yes keeps the second. F2 thus ends at 30, not 40.
  distance_steps_.push_back(typed_step<CTen_idou>(CTen_idou::kIdDistance, "10"));
  distance_steps_.push_back(typed_step<CTen_idou>(CTen_idou::kIdDistance, "10"));
  prompt_.expect("測点移動", "選択した測点要素を移動します。", Answer::No, platform::Buttons::YesNo);
  prompt_.expect("測点移動", "選択した測点要素を移動します。", Answer::Yes, platform::Buttons::YesNo);
  right();
  EXPECT_DOUBLE_EQ(at(f2_).x, 30.0);
  EXPECT_DOUBLE_EQ(at(f3_).x, 22.0);  // its target lies beside the blocker
  EXPECT_DOUBLE_EQ(at(f4_).x, 34.0);
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(with_line).GetPointEd().x, 30.0);
  EXPECT_DOUBLE_EQ(at(blocker).x, 32.05);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(tools().m_nToolMode, 350);
  EXPECT_TRUE(selected().empty());
  EXPECT_EQ(tools().m_nPickPt[0], -1);

  // Cleared so that the flag can show that the second, cancelled move leaves no change behind.
  doc_.SetModifiedFlag(false);
  click(client_of(29, -20));
  click(client_of(at(f2_).x, at(f2_).y));
  distance_steps_.push_back(typed_step<CTen_idou>(CTen_idou::kIdDistance, "5"));
  // Cancelling the dialog that returns after No ends the exchange, with F2 back at 30 and not at
  // 35.
  distance_steps_.push_back(cancelled_step<CTen_idou>());
  prompt_.expect("測点移動", "選択した測点要素を移動します。", Answer::No, platform::Buttons::YesNo);
  right();
  EXPECT_DOUBLE_EQ(at(f2_).x, 30.0);
  EXPECT_DOUBLE_EQ(doc_.m_Line.GetZokusei(with_line).GetPointEd().x, 30.0);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(tools().m_nToolMode, 350);
}

TEST_F(PointTools, ExtensionInsideTheLineAndZeroShowsTheDialogAgain) {
  const int s = point(50, 0), e = point(55, 0);
  line(s, e);
  command(ID_TEN_SINSYUKU);
  distance_steps_.push_back([](CTen_idou& d, platform::DialogDriver& driver) {
    EXPECT_EQ(d.caption(), "伸縮計算");
    driver.type(CTen_idou::kIdDistance, "0");
    return driver.ok();
  });
  // The distance counts outward from the end nearest the click, E at x = 55, so -2 falls inside
  // the line at 53.
  distance_steps_.push_back(typed_step<CTen_idou>(CTen_idou::kIdDistance, "-2"));
  prompt_.expect("伸縮点", "伸縮点を追加します。", Answer::Ok, platform::Buttons::OkCancel);
  click(client_of(54.5, 0.5));
  const int added = doc_.m_Sokuten.ChkSokuten(53, 0);
  // A negative number means no point was found there; stopping here keeps it from being used to
  // look one up.
  ASSERT_GE(added, 0);
  EXPECT_DOUBLE_EQ(at(added).x, 53.0);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(tools().m_nToolMode, 380);
  EXPECT_EQ(tools().m_nPickSen, -1);
}

TEST_F(PointTools, AngleAndDistanceNinetyDegreesFromAStartEastOfItsEnd) {
  // From S the line runs west, and 90 degrees anticlockwise from west is south, so a distance of 1
  // gives (65, 29).
  const int s = point(65, 30), e = point(60, 30);
  line(s, e);
  command(ID_TEN_KAKUHANA);
  angle_steps_.push_back([](CKaku_Idou&, platform::DialogDriver& d) {
    d.type(CKaku_Idou::kIdDistance, "1");
    d.type(CKaku_Idou::kIdAngle, "90");
    return d.ok();
  });
  prompt_.expect("角度・距離指定", "新しい測点要素を追加します。", Answer::Cancel, platform::Buttons::OkCancel);
  // Declining the new point brings the angle dialog back, so a second step is needed to leave it.
  angle_steps_.push_back(cancelled_step<CKaku_Idou>());
  click(client_of(64.5, 30.4));
  EXPECT_LT(doc_.m_Sokuten.ChkSokuten(65, 29), 0);  // cancelled: taken back
  EXPECT_FALSE(doc_.IsModified());

  angle_steps_.push_back([](CKaku_Idou&, platform::DialogDriver& d) {
    d.type(CKaku_Idou::kIdDistance, "1");
    d.type(CKaku_Idou::kIdAngle, "90");
    return d.ok();
  });
  prompt_.expect("角度・距離指定", "新しい測点要素を追加します。", Answer::Ok, platform::Buttons::OkCancel);
  click(client_of(64.5, 30.4));
  const int added = doc_.m_Sokuten.ChkSokuten(65, 29);
  ASSERT_GE(added, 0);
  EXPECT_DOUBLE_EQ(at(added).x, 65.0);
  EXPECT_DOUBLE_EQ(at(added).y, 29.0);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(PointTools, PerpendicularFootOfAnOffLinePointAndNothingForAPointOnIt) {
  command(ID_TEN_SUIASI);
  // Picks AB as the base line from 3 pixels off it. It stays picked after a foot is added, so the
  // later click needs no new pick.
  click(client_of(5, 1));
  const int off = point(4, 7);
  prompt_.expect("垂直点", "垂直点を追加します", Answer::Ok, platform::Buttons::OkCancel);
  click(client_of(4, 7));
  const int foot = doc_.m_Sokuten.ChkSokuten(4, 0);
  ASSERT_GE(foot, 0);
  EXPECT_NE(foot, off);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(tools().m_nToolMode, 382);
  const int count = doc_.m_Sokuten.CountInUse();
  // The foot just added lies on the base line and would be its own foot, so nothing is asked and
  // the count stays.
  click(client_of(4, 0));
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), count);
}

TEST_F(PointTools, AddByCoordinatesRegistersApartAndMarksTheDocument) {
  point_steps_.push_back([](CTen_Tuika& dlg, platform::DialogDriver& d) {
    EXPECT_EQ(dlg.caption(), "点追加");
    d.type(CTen_Tuika::kIdX, "10");
    d.type(CTen_Tuika::kIdY, "20");
    // A false result means the dialog is still open: OK registers the point and waits for more.
    // The repeated OK and y = 20.05 are too close to the first point, so only one is added.
    EXPECT_FALSE(d.ok());
    EXPECT_FALSE(d.ok());
    d.type(CTen_Tuika::kIdY, "20.05");
    EXPECT_FALSE(d.ok());
    return !d.cancel();
  });
  // Set by hand so that the fall back to mode 0 after the command can be seen.
  view_.tool_state.m_nToolMode = 101;
  command(ID_TEN_ZAHYOU);
  EXPECT_EQ(tools().m_nToolMode, 0);
  EXPECT_EQ(doc_.m_Sokuten.CountInUse(), 6);
  EXPECT_GE(doc_.m_Sokuten.ChkSokuten(10, 20), 0);
  EXPECT_TRUE(doc_.IsModified());
}

}  // namespace

namespace {

// The reference line and its signs are part of the repaint in mode 351,
// also while a zoom command interrupts the tool.
TEST_F(PointTools, TheRepaintShowsTheReferenceLineAlsoWhileZooming) {
  command(ID_TEN_IDOU);
  click({428, 303});
  for (const int zoom : {0, 1}) {
    if (zoom) command(ID_HJ_KAKUDAI);
    // A new context for each pass, so that the signs counted come from that one repaint.
    platform::RecordingContext dc;
    view_.OnDraw(dc);
    std::size_t signs = 0;
    for (const platform::DrawCall& c : dc.calls_of(platform::DrawCall::Kind::Text))
      signs += c.text == "＋" || c.text == "－";
    EXPECT_EQ(signs, 2u) << zoom;
  }
}

}  // namespace
