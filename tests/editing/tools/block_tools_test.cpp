// The line-flag and block tools on the headless view: clicks, right clicks
// and the water-area dialog, with the modes, blocks, line flags and
// candidates they leave.
#include <gtest/gtest.h>

#include <deque>

#include "app/core/view_tool_families.h"
#include "editing/edits/suisin_dialog.h"
#include "editing/modes/command_ids.h"
#include "platform/text.h"
#include "tests/editing/tools/tool_view_fixture.h"

namespace {

using platform::Answer;
using platform::Buttons;

// A bay on screen: the coast C0 (-60, -60) up to C2 (-60, 60), across to
// C3 (60, 60) and down to C5 (60, -60), lines 0 to 4 with the land on their
// left; the depth line 5 from C1 (-60, 20) to C4 (60, 20); the sea line 6
// from C5 to C0; the island ring 7 to 10 of (-20, -40) (0, -40) (0, -20)
// (-20, -20), counter-clockwise.
class BlockTools : public ToolView {
 protected:
  // The tests name points and lines by number, so the order of creation matters: the coast takes
  // points 0 to 5, the island 6 to 9, and a test that adds points starts at 10.
  BlockTools() {
    for (CPointD p : {CPointD{-60, -60}, {-60, 20}, {-60, 60}, {60, 60}, {60, 20}, {60, -60}}) point(p.x, p.y);
    for (int k = 0; k < 5; ++k) line(k, k + 1);
    line(1, 4);
    line(5, 0);
    for (CPointD p : {CPointD{-20, -40}, {0, -40}, {0, -20}, {-20, -20}}) point(p.x, p.y);
    for (int k = 0; k < 4; ++k) line(6 + k, 6 + (k + 1) % 4);
    // Each dialog that opens uses up one queued step, in order. A step has to be queued before the
    // right click that opens its dialog.
    dialogs_.answer<Suisin>([this](Suisin& d) {
      // A dialog without a queued step fails the test and is answered like a cancelled one, so the
      // tool can still return.
      if (suisin_steps_.empty()) {
        ADD_FAILURE() << "unexpected dialog";
        return false;
      }
      // Read before the step types anything, so these are the values the tool offered and not the
      // ones the test enters.
      shown_height_ = d.field(Suisin::kIdGroundHeight).text;
      shown_order_ = d.field(Suisin::kIdOrder).text;
      auto step = std::move(suisin_steps_.front());
      suisin_steps_.pop_front();
      platform::DialogDriver driver(d);
      return step(d, driver);
    });
    equip_tool_families(view_, kBlockFamilies, {.dialogs = dialogs_});
  }
  void TearDown() override {
    ToolView::TearDown();
    // A step left over means that a dialog the test counted on never opened.
    EXPECT_TRUE(suisin_steps_.empty()) << "dialog steps left";
  }

  void at(double x, double y) { click(client_of(x, y)); }
  int flag(int l) const { return doc_.m_Line.GetZokusei(l).GetFlag(); }
  int shape(int l) const { return doc_.m_Line.GetZokusei(l).GetLineShape(); }
  // Both ends are included: flags(7, 10) gives the four island lines.
  std::vector<int> flags(int first, int last) const {
    std::vector<int> out;
    for (int l = first; l <= last; ++l) out.push_back(flag(l));
    return out;
  }
  CBlockZokusei block(int b) const { return doc_.m_Block.GetZokusei(b); }
  // The stored name is in code page 932 and is converted so that it compares with the UTF-8
  // literals of the tests.
  std::string name(int b) const { return platform::cp932_to_utf8(block(b).GetString()); }
  // Counts what waits for the right button: a depth line chain in the depth line tool, water areas
  // in the water area tool.
  int candidates() const { return view_.tool_state.m_BlockWork.GetCount(); }
  void answer_water(std::string height, std::string order) {
    // The strings are captured by value because the step runs later, when the dialog opens.
    suisin_steps_.push_back([=](Suisin&, platform::DialogDriver& d) {
      d.type(Suisin::kIdGroundHeight, height);
      d.type(Suisin::kIdOrder, order);
      return d.ok();
    });
  }
  void cancel_water() {
    suisin_steps_.push_back([](Suisin&, platform::DialogDriver& d) {
      d.cancel();
      return false;
    });
  }

  // The depth line and the sea line set by the tools.
  void depth_and_sea_lines() {
    // Both lines have to be set before the coast is recognised. An ordinary sea line would let the
    // coast's chain run on through it into a ring.
    command(ID_SEN_ZOKUSEI_REN);
    at(0, 21);
    // The question is raised inside right(), so its answer has to be registered first.
    prompt_.expect("属性変更", "属性を水深線に変更します", Answer::Ok, Buttons::OkCancel);
    right();
    command(ID_BLOCK_TOJI_SET);
    at(0, -61);
    prompt_.expect("属性変更", "属性を水深ブロック閉じ線に変更します", Answer::Yes, Buttons::YesNo);
    right();
  }
  // The depth line and the sea line set, the coast and the island
  // recognised, by the tools.
  void lines_and_land() {
    depth_and_sea_lines();
    command(ID_TOOL_BLOCK_K);
    // Five units to the land side of the coast at x = -60, which makes the terrain block 0. The
    // next click, just inside the island's lower side, makes block 1.
    at(-65, 0);
    at(-10, -38);
  }
  // Both water areas: the deep one of ground -12.0 and order 1, the
  // shallow one of -6.0 and order 2.
  void water_areas() {
    // Needs the lines and land first. Each area is confirmed by its own right click, so that each
    // gets its own dialog values; the deep one becomes block 2 and the shallow one block 3.
    command(ID_TOOL_BLOCK_S);
    at(30, -50);
    answer_water("-12.0", "1");
    right();
    at(30, 50);
    answer_water("-6.0", "2");
    right();
  }

  std::deque<std::function<bool(Suisin&, platform::DialogDriver&)>> suisin_steps_;
  std::string shown_height_, shown_order_;
};

// Row is only declared here, since its events take a BlockToolRows and each type needs the other.
// The using declarations make the protected helpers public, because the events are lambdas outside
// the class.
class BlockToolRows : public BlockTools, public ::testing::WithParamInterface<struct Row> {
 public:
  using BlockTools::at;
  using BlockTools::command;
  using BlockTools::lines_and_land;
  using BlockTools::right;
  using BlockTools::water_areas;
  using BlockTools::answer_water;
  using BlockTools::cancel_water;
  // Gives the rows access to the protected prompt. A row calls it before the click that raises the
  // message.
  void expect(const char* caption, const char* text, Answer answer, Buttons buttons = Buttons::Ok) {
    prompt_.expect(caption, text, answer, buttons);
  }
  // The flags of lines 0 to 10, one digit each.
  std::string flag_digits() const {
    std::string out;
    // One character per line holds only for flags 0 to 9; the rows use 0 to 3. The position in the
    // string is the line number.
    for (int l = 0; l <= 10; ++l) out += static_cast<char>('0' + flag(l));
    return out;
  }
};

// One row: a command, what the user does, and what the view and the plan
// show afterwards. Lines: coast 0 to 4, depth line 5, sea line 6, island
// 7 to 10.
struct Row {
  const char* name;
  // 0 when the events give their commands themselves, as the rows do that need several tools.
  int command;
  std::function<void(BlockToolRows&)> events;
  int mode;
  int selected_lines;
  // Index of the block picked for editing, or -1 for none.
  int pick_block;
  int candidates;
  int blocks;
  const char* flags;
  bool modified;
  std::size_t xor_strokes;
};

constexpr char kDepthText[] = "属性を水深線に変更します";
constexpr char kClosingText[] = "属性を水深ブロック閉じ線に変更します";

const Row kRows[] = {
    {"depth_chain_stops_at_three_way_points", ID_SEN_ZOKUSEI_REN, [](BlockToolRows& r) { r.at(0, 21); },
     400, 0, -1, 1, 0, "00000000000", false, 0},
    {"depth_second_click_takes_the_chain_back", ID_SEN_ZOKUSEI_REN, [](BlockToolRows& r) {
       r.at(0, 21);
       // One unit below the line where the first click was one above it: both find the same chain,
       // and the second click removes it.
       r.at(0, 19);
     }, 400, 0, -1, 0, 0, "00000000000", false, 0},
    {"depth_cancel_drops_the_chain_and_leaves", ID_SEN_ZOKUSEI_REN, [](BlockToolRows& r) {
       r.at(0, 21);
       r.expect("属性変更", kDepthText, Answer::Cancel, Buttons::OkCancel);
       r.right();
     }, 0, 0, -1, 0, 0, "00000000000", false, 0},
    {"depth_ok_sets_the_chain", ID_SEN_ZOKUSEI_REN, [](BlockToolRows& r) {
       r.at(0, 21);
       r.expect("属性変更", kDepthText, Answer::Ok, Buttons::OkCancel);
       // Only digit 5, the depth line, turns to 3, and the mode stays for the next chain. Cancel
       // in the row above ends the mode instead.
       r.right();
     }, 400, 0, -1, 0, 0, "00000300000", true, 0},
    {"depth_right_without_a_chain_is_the_default", ID_SEN_ZOKUSEI_REN, [](BlockToolRows& r) { r.right(); },
     0, 0, -1, 0, 0, "00000000000", false, 0},
    {"closing_yes", ID_BLOCK_TOJI_SET, [](BlockToolRows& r) {
       r.at(0, -61);
       r.expect("属性変更", kClosingText, Answer::Yes, Buttons::YesNo);
       r.right();
     }, 0, 0, -1, 0, 0, "00000030000", true, 0},
    {"closing_no", ID_BLOCK_TOJI_SET, [](BlockToolRows& r) {
       r.at(0, -61);
       r.expect("属性変更", kClosingText, Answer::No, Buttons::YesNo);
       r.right();
     }, 0, 0, -1, 0, 0, "00000000000", false, 0},
    {"closing_second_click_unselects", ID_BLOCK_TOJI_SET, [](BlockToolRows& r) {
       r.at(0, -61);
       r.at(0, -59);
     }, 510, 0, -1, 0, 0, "00000000000", false, 0},
    {"closing_release", ID_BLOCK_TOJI_SET, [](BlockToolRows& r) {
       r.at(0, -61);
       r.expect("属性変更", kClosingText, Answer::Yes, Buttons::YesNo);
       r.right();
       r.command(ID_BLOCK_TOJI_RSET);
       r.at(0, -61);
       r.expect("属性解除", "水深ブロック閉じ線の属性を解除します", Answer::Yes, Buttons::YesNo);
       r.right();
     }, 0, 0, -1, 0, 0, "00000000000", true, 0},
    {"terrain_and_island", 0, [](BlockToolRows& r) { r.lines_and_land(); },
     60, 0, -1, 0, 2, "11111332222", true, 0},
    {"water_candidate_taken_back", 0, [](BlockToolRows& r) {
       r.lines_and_land();
       r.command(ID_TOOL_BLOCK_S);
       r.at(30, -50);
       // Another point of the same water area as the first click, so the candidate is dropped and
       // not doubled.
       r.at(35, -45);
     }, 65, 0, -1, 0, 2, "11111332222", true, 0},
    {"water_cancel_drops_and_leaves", 0, [](BlockToolRows& r) {
       r.lines_and_land();
       r.command(ID_TOOL_BLOCK_S);
       r.at(30, -50);
       r.cancel_water();
       r.right();
     }, 0, 0, -1, 0, 2, "11111332222", true, 0},
    {"water_out_of_range", 0, [](BlockToolRows& r) {
       r.lines_and_land();
       r.command(ID_TOOL_BLOCK_S);
       // This message comes from the click itself, not from the right button, so it is expected
       // before at(). The point (64, 0) lies beyond the coast at x = 60.
       r.expect("ブロック認識", "水域ブロック中心点が範囲を越えて指定されました！", Answer::Ok);
       r.at(64, 0);
     }, 65, 0, -1, 0, 2, "11111332222", true, 0},
    {"land_release_refused_for_its_water_areas", 0, [](BlockToolRows& r) {
       r.lines_and_land();
       r.water_areas();
       r.command(ID_TOOL_BLOCK_R);
       // The water areas are built on the coast's lines, so the terrain stays as long as they
       // exist: all 4 blocks are left.
       r.expect("ブロック解除", "水域ブロックで使用されているため解除できません", Answer::Ok);
       r.at(-65, 0);
     }, 90, 0, -1, 0, 4, "11111332222", true, 0},
    {"water_release_nearest_a_terrain_block_does_nothing", 0, [](BlockToolRows& r) {
       r.lines_and_land();
       r.water_areas();
       r.command(ID_TOOL_BLOCK_MR);
       r.at(-65, 0);
     }, 91, 0, -1, 0, 4, "11111332222", true, 0},
    {"depth_release_leaves_the_water_areas_lines", 0, [](BlockToolRows& r) {
       r.lines_and_land();
       r.water_areas();
       r.command(ID_SEN_ZOKUSEI_TAN);
       // The depth line bounds both water areas, so digit 5 stays 3 and no question is asked.
       r.at(0, 21);
     }, 401, 0, -1, 0, 4, "11111332222", true, 0},
    {"closing_release_leaves_the_water_areas_lines", 0, [](BlockToolRows& r) {
       r.lines_and_land();
       r.water_areas();
       r.command(ID_BLOCK_TOJI_RSET);
       r.at(0, -61);
     }, 515, 0, -1, 0, 4, "11111332222", true, 0},
    {"water_then_land_released", 0, [](BlockToolRows& r) {
       r.lines_and_land();
       r.water_areas();
       r.command(ID_TOOL_BLOCK_MR);
       r.at(30, 50);
       r.at(30, -50);
       r.command(ID_TOOL_BLOCK_R);
       r.at(-65, 0);
     }, 90, 0, -1, 0, 1, "00000332222", true, 0},
    {"water_edit_picks_the_block", 0, [](BlockToolRows& r) {
       r.lines_and_land();
       r.water_areas();
       r.command(ID_TOOL_BLOCK_H);
       r.at(30, -50);
     }, 411, 4, 2, 0, 4, "11111332222", true, 0},
    {"water_edit_outline_ok", 0, [](BlockToolRows& r) {
       r.lines_and_land();
       r.water_areas();
       r.command(ID_TOOL_BLOCK_H);
       r.at(30, -50);
       // The second click sets the new reference point inside the picked area. The right button
       // then opens the dialog, and on OK the tool goes back to picking, mode 410.
       r.at(50, -40);
       r.answer_water("-11.0", "1");
       r.right();
     }, 410, 0, -1, 0, 4, "11111332222", true, 0},
    {"water_edit_pick_ignores_land_blocks", 0, [](BlockToolRows& r) {
       r.lines_and_land();
       r.command(ID_TOOL_BLOCK_H);
       r.at(-65, 0);
     }, 410, 0, -1, 0, 2, "11111332222", true, 0},
};

TEST_P(BlockToolRows, ModeSelectionCandidatesBlocksAndFlags) {
  const Row& row = GetParam();
  // The command comes before the events, so a row's clicks already go to its tool.
  if (row.command != 0) command(row.command);
  row.events(*this);
  EXPECT_EQ(tools().m_nToolMode, row.mode);
  EXPECT_EQ(static_cast<int>(tools().m_nSelSen.size()), row.selected_lines);
  EXPECT_EQ(tools().m_nPickBlk, row.pick_block);
  EXPECT_EQ(candidates(), row.candidates);
  EXPECT_EQ(doc_.m_Block.GetCount(), row.blocks);
  EXPECT_EQ(flag_digits(), row.flags);
  EXPECT_EQ(doc_.IsModified(), row.modified);
  EXPECT_EQ(xor_strokes(), row.xor_strokes);
}

INSTANTIATE_TEST_SUITE_P(Rows, BlockToolRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockTools, DepthChainDrawnBoldYellowInTheRepaint) {
  command(ID_SEN_ZOKUSEI_REN);
  at(0, 21);
  // A context of its own, so that only the strokes of this repaint are counted and not what the
  // click drew.
  platform::RecordingContext repaint;
  view_.OnDraw(repaint);
  std::size_t yellow = 0;
  for (const platform::DrawCall& c : repaint.calls_of(platform::DrawCall::Kind::Line))
    if (c.pen.colour == platform::Rgb{255, 255, 0}) ++yellow;
  EXPECT_EQ(yellow, 3u);  // one line, stroked three times
}

// From C0 up to C1 the land at x < -60 is on the left, so a click there keeps the points in
// ascending order.
TEST_F(BlockTools, TerrainFromTheLandSideRunsWithTheLandOnItsLeft) {
  lines_and_land();
  ASSERT_EQ(doc_.m_Block.GetCount(), 2);
  EXPECT_EQ(name(0), "地形");
  EXPECT_EQ(block(0).GetFlag(), 1);
  EXPECT_EQ(block(0).PointNumbers(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(block(0).LineNumbers(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(flags(0, 4), std::vector<int>(5, 1));
  EXPECT_EQ(tools().m_nToolMode, 60);
}

// The click at x = -55 lies in the bay. Running from C5 back to C0 puts that side on the left, so
// both the points and the lines come out reversed.
TEST_F(BlockTools, TerrainFromTheSeaSideIsTheReversedChain) {
  depth_and_sea_lines();
  command(ID_TOOL_BLOCK_K);
  at(-55, 0);
  ASSERT_EQ(doc_.m_Block.GetCount(), 1);
  EXPECT_EQ(name(0), "地形");
  EXPECT_EQ(block(0).PointNumbers(), (std::vector<int>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(block(0).LineNumbers(), (std::vector<int>{4, 3, 2, 1, 0}));
}

// The same click as in the test before, but with the sea line not set, which alone changes the
// result from terrain to island.
TEST_F(BlockTools, ACoastClosedByAnOrdinaryLineIsARing) {
  command(ID_SEN_ZOKUSEI_REN);
  at(0, 21);
  prompt_.expect("属性変更", "属性を水深線に変更します", Answer::Ok, Buttons::OkCancel);
  right();
  command(ID_TOOL_BLOCK_K);
  at(-55, 0);
  ASSERT_EQ(doc_.m_Block.GetCount(), 1);
  // The sea line is still an ordinary line, so the chain runs on through it
  // into a ring around the click: an island.
  EXPECT_EQ(block(0).GetFlag(), 2);
}
TEST_F(BlockTools, IslandInsideItsRingOutsideRefused) {
  lines_and_land();
  EXPECT_EQ(name(1), "島堤");
  EXPECT_EQ(block(1).GetFlag(), 2);
  // A ring repeats its first point at the end, so 4 lines give 5 point numbers.
  EXPECT_EQ(block(1).PointNumbers(), (std::vector<int>{6, 7, 8, 9, 6}));
  EXPECT_EQ(flags(7, 10), std::vector<int>(4, 2));
  // The island is released first, so that its lines are ordinary again and the next click is
  // refused for its position alone.
  command(ID_TOOL_BLOCK_R);
  at(-10, -38);
  EXPECT_EQ(flags(7, 10), std::vector<int>(4, 0));
  command(ID_TOOL_BLOCK_K);
  prompt_.expect("ブロック認識", "島堤ブロック中心点が海側になりました！", Answer::Ok);
  // Two units below the ring's lower side, so outside it.
  at(-10, -42);
  EXPECT_EQ(doc_.m_Block.GetCount(), 1);
  EXPECT_EQ(flags(7, 10), std::vector<int>(4, 0));
}

TEST_F(BlockTools, WaterAreasConfirmedTogetherWithTheLastValuesNextTime) {
  lines_and_land();
  command(ID_TOOL_BLOCK_S);
  at(30, -50);
  EXPECT_EQ(candidates(), 1);
  at(35, -45);
  EXPECT_EQ(candidates(), 0);
  at(30, -50);
  at(30, 50);
  ASSERT_EQ(candidates(), 2);
  // One dialog serves both candidates. The height is rounded to one decimal, -3.46 to -3.5, for
  // the name as well as for the depth.
  answer_water("-3.46", "2");
  right();
  EXPECT_EQ(shown_height_, "0.0");
  EXPECT_EQ(shown_order_, "1");
  ASSERT_EQ(doc_.m_Block.GetCount(), 4);
  for (int b : {2, 3}) {
    EXPECT_EQ(name(b), "-3.5m");
    EXPECT_EQ(block(b).GetNS_no(), 2);
    EXPECT_DOUBLE_EQ(block(b).GetDep(), -3.5);
    EXPECT_EQ(block(b).GetFlag(), 3);
  }
  EXPECT_EQ(tools().m_nToolMode, 65);
  command(ID_TOOL_BLOCK_S);
  at(30, -50);  // inside a water area already: refused
  EXPECT_EQ(candidates(), 0);
}

TEST_F(BlockTools, WaterAreaDialogShowsTheLastValues) {
  lines_and_land();
  command(ID_TOOL_BLOCK_S);
  at(30, -50);
  answer_water("-3.5", "2");
  right();
  at(30, 50);
  answer_water("-3.5", "2");
  right();
  // These are the values of the second dialog, which offers what was confirmed in the first.
  EXPECT_EQ(shown_height_, "-3.5");
  EXPECT_EQ(shown_order_, "2");
}

TEST_F(BlockTools, WaterAreaOrderOutsideItsRangeIsRefusedByTheDialog) {
  lines_and_land();
  command(ID_TOOL_BLOCK_S);
  at(30, -50);
  suisin_steps_.push_back([this](Suisin&, platform::DialogDriver& d) {
    d.type(Suisin::kIdOrder, "100");
    // Registered inside the step because d.ok() raises the message. The refused dialog is still
    // open afterwards and has to be cancelled, which drops the candidate and ends the mode.
    prompt_.expect("設定", "1 から 99 の整数を入力してください。", Answer::Ok);
    EXPECT_FALSE(d.ok());
    d.cancel();
    return false;
  });
  right();
  EXPECT_EQ(doc_.m_Block.GetCount(), 2);
  EXPECT_EQ(tools().m_nToolMode, 0);
}

TEST_F(BlockTools, RingOfDepthLinesOnlyIsRefusedSilently) {
  for (CPointD p : {CPointD{80, -80}, {100, -80}, {100, -60}, {80, -60}}) point(p.x, p.y);
  for (int k = 0; k < 4; ++k) {
    const int l = line(10 + k, 10 + (k + 1) % 4);
    CLineZokusei record = doc_.m_Line.GetZokusei(l);
    // Flag 3 on all four sides leaves the ring without any coast line. No prompt is registered,
    // since the refusal shows none.
    record.SetFlag(3);
    fixture_write(doc_, [&](CVORN_WINDoc& doc) { doc.m_Line.SetZokusei(l, record); });
  }
  command(ID_TOOL_BLOCK_S);
  at(90, -70);
  EXPECT_EQ(candidates(), 0);
}

TEST_F(BlockTools, WaterAreaEditNewOutlineMovesTheBlockToTheEnd) {
  lines_and_land();
  water_areas();
  command(ID_TOOL_BLOCK_H);
  at(30, -50);
  EXPECT_EQ(tools().m_nToolMode, 411);
  EXPECT_EQ(tools().m_nPickBlk, 2);
  EXPECT_EQ(tools().m_nSelSen.size(), 4u);
  at(50, -40);
  EXPECT_EQ(candidates(), 1);
  answer_water("-11.0", "1");
  right();
  EXPECT_EQ(tools().m_nToolMode, 410);
  ASSERT_EQ(doc_.m_Block.GetCount(), 4);
  // The edited block is taken out and added again at the end: it moves from 2 to 3, and the
  // shallow area moves down from 3 to 2.
  EXPECT_EQ(name(3), "-11.0m");
  // A click falls on a whole pixel, so the world point can differ a little from the one asked for.
  EXPECT_NEAR(block(3).GetPoint().x, 50.0, 0.5);
  EXPECT_NEAR(block(3).GetPoint().y, -40.0, 0.5);
  EXPECT_EQ(name(2), "-6.0m");
  EXPECT_EQ(candidates(), 0);
}

TEST_F(BlockTools, WaterAreaEditCancelKeepsTheReferencePoint) {
  lines_and_land();
  water_areas();
  // Taken before the edit starts, as the click at (50, -40) proposes a new reference point that
  // the cancel must not leave behind.
  const CPointD before = block(2).GetPoint();
  command(ID_TOOL_BLOCK_H);
  at(30, -50);
  at(50, -40);
  cancel_water();
  right();
  // Cancelling an edit goes back to picking, whereas cancelling a new water area ends its mode.
  EXPECT_EQ(tools().m_nToolMode, 410);
  EXPECT_DOUBLE_EQ(block(2).GetPoint().x, before.x);
  EXPECT_DOUBLE_EQ(block(2).GetPoint().y, before.y);
  EXPECT_EQ(name(2), "-12.0m");
  EXPECT_EQ(candidates(), 0);
  EXPECT_EQ(tools().m_nSelSen.size(), 0u);
}

TEST_F(BlockTools, WaterAreaToggleHasItsCheckMark) {
  EXPECT_FALSE(view_.commands().query(ID_DSP_SUISIN).checked);
  command(ID_DSP_SUISIN);
  EXPECT_TRUE(view_.commands().query(ID_DSP_SUISIN).checked);
  EXPECT_EQ(tools().m_bDspSuisin, 1);
}

}  // namespace
