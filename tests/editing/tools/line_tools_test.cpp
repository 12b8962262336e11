/*
 * Drives the line tools through a view the way a user would, one table row per case. A row's
 * command is dispatched first, then its events play on the small plan the fixture builds, and the
 * shared test body compares mode, selection, picks, line count, modified flag and xor strokes
 * before the row takes its own look at the plan. Answers to message boxes and dialogs are
 * scripted, so a row must queue them before the click or right button that asks for them.
 */
#include <gtest/gtest.h>

#include "app/core/view_tool_families.h"
#include "editing/edits/hansya_dialog.h"
#include "editing/edits/line_edits.h"
#include "editing/modes/command_ids.h"
#include "model/plan/model_messages.h"
#include "tests/editing/tools/tool_view_fixture.h"

namespace {

using platform::Answer;
using platform::Point;

// The plan: A(0,0) B(30,0) C(60,0) on lines AB 0 and BC 1, DE 2 from
// D(0,30) to E(30,30) (parallel to AB), GH 3 from G(45,10) to H(45,20)
// (its extension crosses AB's at (45,0)), and a free point F(15,3).
class LineToolRows : public ToolView, public ::testing::WithParamInterface<int> {
 public:
  // The order of these calls fixes the numbers the rows use as literals: A to E are points 0 to 4,
  // G 5, H 6 and F 7. A point or line inserted here would shift the expected picks and the numbers
  // of everything the tools add.
  LineToolRows() {
    a_ = point(0, 0);
    b_ = point(30, 0);
    c_ = point(60, 0);
    d_ = point(0, 30);
    e_ = point(30, 30);
    g_ = point(45, 10);
    h_ = point(45, 20);
    f_ = point(15, 3);
    line(a_, b_);
    line(b_, c_);
    line(d_, e_);
    line(g_, h_);
    dialogs_.answer<CHansya>([this](CHansya& d) { return answer_hansya(d); });
    equip_tool_families(view_, kLineFamilies, {.dialogs = dialogs_});
  }

  // An island ring K1(100,0) K2(130,0) K3(130,30) K4(100,30) of lines
  // 4, 5, 6, 7 (in list order) as a block of `flag`.
  void ring(int flag) {
    // The direct writes to lines and block all happen while this object lives. Rows that call
    // ring() still expect an unmodified document, so the setup must not count as a user's change.
    FixtureWrites writes(doc_);
    // On the bare plan these become points 8 to 11; a row below joins its own line to K1 by the
    // literal 8.
    const int k1 = point(100, 0), k2 = point(130, 0), k3 = point(130, 30), k4 = point(100, 30);
    // K1 stands at both ends to close the ring, which is why the block gets five points but four
    // lines.
    const int points[] = {k1, k2, k3, k4, k1};
    int lines[4];
    const int ends[][2] = {{k1, k2}, {k2, k3}, {k3, k4}, {k4, k1}};
    for (int i = 0; i < 4; ++i) {
      lines[i] = line(ends[i][0], ends[i][1]);
      // The record is a local copy, so the new flag reaches the document only through SetZokusei.
      CLineZokusei record = doc_.m_Line.GetZokusei(lines[i]);
      record.SetFlag(flag);
      doc_.m_Line.SetZokusei(lines[i], record);
    }
    doc_.m_Block.Add_Block(115, 15, flag == 1 ? "地形" : "島堤", flag, -1, 1.0, points, lines, 5, 4, {0, 0}, {0, 0});
  }
  // Leaves `free` slots of the line table.
  // In one commit: the lines' own commits, nested in it, check nothing.
  void fill_lines(int free) {
    FixtureWrites writes(doc_);
    while (doc_.m_Line.CountInUse() < doc_.m_Line.GetMaxCount() - free) line(g_, h_);
  }
  // A click on world point (x, y).
  void at(double x, double y) { click(client_of(x, y)); }
  void move_to(double x, double y) {
    const Point p = client_of(x, y);
    view_.OnMouseMove(p.x, p.y);
  }
  // Steps answer the line-type dialog in the order queued, one for each time it opens. A step left
  // over fails the test in TearDown.
  void hansya(std::function<bool(CHansya&, platform::DialogDriver&)> step) { hansya_steps_.push_back(std::move(step)); }

  using ToolView::client_of;
  using ToolView::command;
  using ToolView::line;
  using ToolView::point;
  using ToolView::drag;
  using ToolView::right;
  CVORN_WINDoc& doc() { return doc_; }
  platform::ScriptedPrompt& prompt() { return prompt_; }
  const ToolState& state() const { return tools(); }
  std::size_t strokes() const { return xor_strokes(); }
  bool joined(int p, int q) const { return points_joined(doc_, p, q); }
  void TearDown() override {
    ToolView::TearDown();
    EXPECT_TRUE(hansya_steps_.empty()) << "dialog steps left";
  }

  int a_, b_, c_, d_, e_, g_, h_, f_;

 private:
  // Called whenever the line-type dialog comes up. With no step queued the test fails and the
  // dialog is answered false; otherwise the step's own result is the answer.
  bool answer_hansya(CHansya& dialog) {
    if (hansya_steps_.empty()) {
      ADD_FAILURE() << "unexpected line-type dialog";
      return false;
    }
    // The step leaves the queue before it runs, so a dialog opened again meanwhile would meet the
    // next step and not this one.
    auto step = std::move(hansya_steps_.front());
    hansya_steps_.pop_front();
    platform::DialogDriver driver(dialog);
    return step(dialog, driver);
  }
  std::deque<std::function<bool(CHansya&, platform::DialogDriver&)>> hansya_steps_;
};

// One row: a command, what the user does, what the view shows afterwards
// and what the plan holds.
struct Row {
  const char* name;
  // Dispatched before the events, so whatever an event lambda sets up, such as a ring, appears
  // with the tool already active.
  int command;
  std::function<void(LineToolRows&)> events;
  int mode;
  std::vector<int> selected;  // lines
  // Compared with m_nPickSen, -1 when no line is held. pair0 is m_nPickPt[0] and is independent of
  // it: after a split the line is dropped while pair0 still reads 0.
  int pick_line;
  int pair0;
  int lines;  // in use
  bool modified;
  std::size_t xor_strokes;
  // Called without a test for emptiness, so the default must be a callable that does nothing; an
  // empty std::function would throw.
  std::function<void(LineToolRows&)> plan = [](LineToolRows&) {};
};

const Row kRows[] = {
    {"add_four_clicks_three_lines_then_close", ID_SEN_TUIKA, [](LineToolRows& r) {
       r.at(0, 60); r.at(30, 60); r.at(30, 90); r.at(0, 90);
       r.at(0, 60);
       // Points 8 and 9 are already joined, so this sixth click adds no line and the start stays
       // at 8, where the fourth line closed.
       r.at(30, 60);
     }, 201, {}, -1, 8, 8, true, 0, [](LineToolRows& r) {
       // Points 8 to 11; lines 4 to 7, the fourth closing at the first point.
       const int ends[][2] = {{8, 9}, {9, 10}, {10, 11}, {11, 8}};
       for (int i = 0; i < 4; ++i) {
         const CLineZokusei l = r.doc().m_Line.GetZokusei(4 + i);
         EXPECT_EQ(l.GetPnoSt(), ends[i][0]);
         EXPECT_EQ(l.GetPnoEd(), ends[i][1]);
         EXPECT_EQ(l.GetPenNo(), 0);
         EXPECT_EQ(l.GetLineShape(), 0);
         EXPECT_EQ(l.GetHtbl(), 0);
         EXPECT_EQ(l.GetFlag(), 0);
         // A line record keeps the coordinates of its ends beside the point numbers, and the two
         // have to agree.
         EXPECT_EQ(l.GetPointSt().x, r.doc().m_Sokuten.GetZokusei(ends[i][0]).GetPoint().x);
       }
       EXPECT_EQ(r.doc().m_Sokuten.CountInUse(), 12);
     }},
    {"add_right_restarts_then_leaves", ID_SEN_TUIKA, [](LineToolRows& r) {
       r.at(0, 60); r.move_to(10, 70); r.move_to(20, 70);
       // Two moves leave one stroke, because the earlier rubber line is taken off before the next
       // is drawn.
       EXPECT_EQ(r.strokes(), 1u);
       // The first right click only ends the chain, going from mode 201 back to 200; the second
       // leaves the tool. The point of the first click stays, hence the modified flag.
       r.right();
       EXPECT_EQ(r.state().m_nToolMode, 200);
       EXPECT_FALSE(r.state().rubber_set());
       r.right();
     }, 0, {}, -1, -1, 4, true, 0},
    {"add_first_point_alone_marks_modified", ID_SEN_TUIKA, [](LineToolRows& r) { r.at(0, 60); },
     201, {}, -1, 8, 4, true, 0},
    {"add_rubber_shows_one_stroke", ID_SEN_TUIKA, [](LineToolRows& r) {
       // The click falls on A, which is reused, so the document stays unmodified although a chain
       // has begun.
       r.at(0, 0); r.move_to(5, 5); r.move_to(10, 5); r.move_to(15, 5);
     }, 201, {}, -1, 0, 4, false, 1},
    {"connect_start_again_adds_nothing", ID_SEN_KESSEN, [](LineToolRows& r) {
       r.at(0, 30); r.at(0, 30);
     }, 3, {}, -1, 3, 4, false, 0},
    {"connect_joined_points_keep_the_start", ID_SEN_KESSEN, [](LineToolRows& r) {
       r.at(0, 30); r.at(30, 30);
     }, 3, {}, -1, 3, 4, false, 0},
    {"connect_chains_from_the_end", ID_SEN_KESSEN, [](LineToolRows& r) {
       // Each joined end becomes the next start: D to A, then A to F. Two lines are added and
       // pair0 ends as 7, the number of F.
       r.at(0, 30); r.at(0, 0); r.at(15, 3);
     }, 3, {}, -1, 7, 6, true, 0, [](LineToolRows& r) {
       EXPECT_TRUE(r.joined(r.d_, r.a_));
       EXPECT_TRUE(r.joined(r.a_, r.f_));
     }},
    {"delete_block_line_not_selected", ID_SEN_SAKUJYO, [](LineToolRows& r) {
       r.ring(1);
       r.at(115, 0);
     }, 44, {}, -1, -1, 8, false, 0},
    {"delete_rectangle_selects_two_lines", ID_SEN_SAKUJYO, [](LineToolRows& r) {
       // The rectangle spans -5 to 35 both ways and holds AB and DE whole. BC runs from x = 30 to
       // 60 and is only partly inside, so it is not selected.
       r.drag(LineToolRows::client_of(-5, 35), LineToolRows::client_of(35, -5));
     }, 44, {0, 2}, -1, -1, 4, false, 0},
    {"delete_click_toggles", ID_SEN_SAKUJYO, [](LineToolRows& r) {
       r.at(15, 0); r.at(45, 0); r.at(15, 0);
     }, 44, {1}, -1, -1, 4, false, 0},
    {"delete_yes_keeps_the_points", ID_SEN_SAKUJYO, [](LineToolRows& r) {
       r.drag(LineToolRows::client_of(-5, 35), LineToolRows::client_of(35, -5));
       r.prompt().expect("要素削除", "選択した要素を削除します。", Answer::Yes, platform::Buttons::YesNo);
       r.right();
     }, 44, {}, -1, -1, 2, true, 0, [](LineToolRows& r) {
       EXPECT_EQ(r.doc().m_Sokuten.CountInUse(), 8);
       EXPECT_FALSE(r.doc().m_Line.InUse(0));
     }},
    {"split_at_a_point_off_the_line", ID_SEN_BUNKATU, [](LineToolRows& r) {
       // Type and coefficient are set to values a new line would not have by itself, to show that
       // both halves inherit them.
       CLineZokusei ab = r.doc().m_Line.GetZokusei(0);
       ab.SetHtbl(5);
       ab.SetRf(0.6);
       fixture_write(r.doc(), [&](CVORN_WINDoc& doc) { doc.m_Line.SetZokusei(0, ab); });
       r.at(10, 0); r.at(15, 3);
     }, 300, {}, -1, 0, 5, true, 0, [](LineToolRows& r) {
       // AB gives way to two lines in new slots, 4 and 5, so the count goes from 4 to 5 and slot 0
       // is free.
       EXPECT_FALSE(r.doc().m_Line.InUse(0));
       EXPECT_TRUE(r.joined(r.a_, r.f_));
       EXPECT_TRUE(r.joined(r.f_, r.b_));
       EXPECT_EQ(r.doc().m_Line.GetZokusei(4).GetHtbl(), 5);
       EXPECT_DOUBLE_EQ(r.doc().m_Line.GetZokusei(5).GetRf(), 0.6);
     }},
    {"split_with_one_free_slot_leaves_the_plan", ID_SEN_BUNKATU, [](LineToolRows& r) {
       // With 9999 lines in use one slot is free. A split needs two new lines while AB still holds
       // its own slot, so it is refused and AB remains.
       r.fill_lines(1);
       r.at(10, 0);
       r.prompt().expect(kModelCaption, "線分が登録上限数に達しました", Answer::Ok);
       r.at(15, 3);
     }, 300, {}, -1, 0, 9999, false, 0, [](LineToolRows& r) {
       EXPECT_TRUE(r.doc().m_Line.InUse(0));
       EXPECT_FALSE(r.joined(r.a_, r.f_));
     }},
    {"split_block_line_not_picked", ID_SEN_BUNKATU, [](LineToolRows& r) {
       r.ring(1);
       r.at(115, 0);
     }, 300, {}, -1, -1, 8, false, 0},
    {"merge_collinear_lines", ID_SEN_GOUSEI, [](LineToolRows& r) {
       r.at(10, 0); r.at(50, 0);
     }, 310, {}, -1, 0, 3, true, 0, [](LineToolRows& r) {
       EXPECT_TRUE(r.joined(r.a_, r.c_));
       // Merging removes the two lines but not the point between them.
       EXPECT_TRUE(r.doc().m_Sokuten.InUse(r.b_));
     }},
    {"merge_refuses_a_second_block_line", ID_SEN_GOUSEI, [](LineToolRows& r) {
       r.ring(1);
       const int k = r.point(100, -20);
       r.line(k, 8);  // line 8 from (100,-20) to K1
       r.at(100, -10);
       r.prompt().expect("線合成", "ブロックで使用されている線分は合成できません", Answer::Ok);
       r.at(115, 0);
     }, 311, {}, 8, 12, 9, false, 0},
    {"crossing_of_parallel_lines_adds_nothing", ID_TEN_KOUTEN, [](LineToolRows& r) {
       r.at(10, 0); r.at(10, 30);
     }, 315, {0}, -1, 0, 4, false, 0, [](LineToolRows& r) { EXPECT_EQ(r.doc().m_Sokuten.CountInUse(), 8); }},
    {"crossing_of_extensions_after_ok", ID_TEN_KOUTEN, [](LineToolRows& r) {
       r.at(10, 0);
       r.prompt().expect("交点追加", "２線分の交点を追加します", Answer::Ok, platform::Buttons::OkCancel);
       // AB ends at x = 30 and GH at y = 10, so (45, 0) lies on neither, only on their extensions.
       // BC passes through it but is not split: the line count stays 4.
       r.at(45, 15);
     }, 315, {}, -1, -1, 4, true, 0, [](LineToolRows& r) {
       EXPECT_EQ(r.doc().m_Sokuten.CountInUse(), 9);
       EXPECT_DOUBLE_EQ(r.doc().m_Sokuten.GetZokusei(8).GetPoint().x, 45.0);
       EXPECT_DOUBLE_EQ(r.doc().m_Sokuten.GetZokusei(8).GetPoint().y, 0.0);
     }},
    {"crossing_cancelled", ID_TEN_KOUTEN, [](LineToolRows& r) {
       r.at(10, 0);
       r.prompt().expect("交点追加", "２線分の交点を追加します", Answer::Cancel, platform::Buttons::OkCancel);
       r.at(45, 15);
     }, 315, {}, -1, -1, 4, false, 0, [](LineToolRows& r) { EXPECT_EQ(r.doc().m_Sokuten.CountInUse(), 8); }},
    {"re_end_to_a_point_ending_a_line_refused", ID_SEN_TANTEN, [](LineToolRows& r) {
       // B is picked, but D already ends line DE and is refused as the new end. The tool stays in
       // mode 321, waiting for another point.
       r.at(30, 0); r.at(0, 30);
     }, 321, {}, -1, -1, 4, false, 0},
    {"re_end_to_a_free_point", ID_SEN_TANTEN, [](LineToolRows& r) {
       r.at(30, 0); r.at(15, 3);
     }, 320, {}, -1, -1, 4, true, 0, [](LineToolRows& r) {
       // Both lines that met at B now meet at F; re-ending moves every line end at the picked
       // point in this plan, not just one.
       EXPECT_TRUE(r.joined(r.a_, r.f_));
       EXPECT_TRUE(r.joined(r.f_, r.c_));
       EXPECT_EQ(r.state().m_nPickTen, -1);
     }},
    {"type_of_one_island_line", ID_TOOL_HANSYA1, [](LineToolRows& r) {
       r.ring(2);
       // The dialog is filled from the document's coefficient for each type, shown with two
       // decimals, so 0.5 must read "0.50".
       fixture_write(r.doc(), [](CVORN_WINDoc& doc) { doc.m_Inf.m_dReflect[3] = 0.5; });
       r.hansya([](CHansya& d, platform::DialogDriver& driver) {
         EXPECT_EQ(d.m_nLineType, 0);
         EXPECT_EQ(d.field(CHansya::kCoefficientIds[3]).text, "0.50");
         driver.click(CHansya::kFirstRadio + 3);
         driver.type(CHansya::kCoefficientIds[3], "0.35");
         return driver.ok();
       });
       r.at(115, 0);
     }, 205, {}, -1, -1, 8, true, 0, [](LineToolRows& r) {
       EXPECT_EQ(r.doc().m_Line.GetZokusei(4).GetHtbl(), 3);
       EXPECT_DOUBLE_EQ(r.doc().m_Line.GetZokusei(4).GetRf(), 0.35);
       // The typed coefficient is stored twice, in the clicked line and as the document's value
       // for type 3.
       EXPECT_DOUBLE_EQ(r.doc().m_Inf.m_dReflect[3], 0.35);
       EXPECT_EQ(r.doc().m_Line.GetZokusei(5).GetHtbl(), 0);
     }},
    {"type_of_an_ordinary_line_not_taken", ID_TOOL_HANSYA1, [](LineToolRows& r) { r.at(10, 0); },
     205, {}, -1, -1, 4, false, 0},
    {"type_of_a_run_passes_the_ring_end", ID_TOOL_HANSYA2, [](LineToolRows& r) {
       r.ring(1);
       // The step below picks type 6 without typing a coefficient, so the 0.8 expected in the
       // lines can only come from this value.
       fixture_write(r.doc(), [](CVORN_WINDoc& doc) { doc.m_Inf.m_dReflect[6] = 0.8; });
       r.hansya([](CHansya&, platform::DialogDriver& driver) {
         driver.click(CHansya::kFirstRadio + 6);
         return driver.ok();
       });
       r.at(115, 30);  // line 6, the third of the ring
       r.at(115, 0);   // line 4, the first
     }, 330, {}, -1, 6, 8, true, 0, [](LineToolRows& r) {
       for (int l : {6, 7, 4}) {
         EXPECT_EQ(r.doc().m_Line.GetZokusei(l).GetHtbl(), 6) << l;
         EXPECT_DOUBLE_EQ(r.doc().m_Line.GetZokusei(l).GetRf(), 0.8) << l;
       }
       EXPECT_EQ(r.doc().m_Line.GetZokusei(5).GetHtbl(), 0);
       EXPECT_EQ(r.state().m_nPickBlk, -1);
     }},
    {"type_dialog_cancelled_changes_nothing", ID_TOOL_HANSYA1, [](LineToolRows& r) {
       r.ring(2);
       r.hansya([](CHansya&, platform::DialogDriver& driver) {
         driver.cancel();
         return false;
       });
       r.at(115, 0);
     }, 205, {}, -1, -1, 8, false, 0},
};

TEST_P(LineToolRows, Row) {
  const Row& row = kRows[GetParam()];
  SCOPED_TRACE(row.name);
  command(row.command);
  row.events(*this);
  EXPECT_EQ(tools().m_nToolMode, row.mode);
  EXPECT_EQ(tools().m_nSelSen.numbers(),
            row.selected);
  EXPECT_EQ(tools().m_nPickSen, row.pick_line);
  EXPECT_EQ(tools().m_nPickPt[0], row.pair0);
  EXPECT_EQ(doc_.m_Line.CountInUse(), row.lines);
  // GetCount and CountInUse must agree even after deletions have left free slots.
  EXPECT_EQ(doc_.m_Line.GetCount(), row.lines);
  EXPECT_EQ(doc_.IsModified(), row.modified);
  EXPECT_EQ(xor_strokes(), row.xor_strokes);
  row.plan(*this);
}

// The range follows the table's size, so a new row runs without further change. Row names become
// test names and must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Tools, LineToolRows, ::testing::Range(0, static_cast<int>(std::size(kRows))),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kRows[info.param].name); });

}  // namespace
