/*
 * Drives the tool machine through a real view: commands are dispatched, mouse events sent in
 * client pixels, and then the tool state, the document and the recorded window are checked. The
 * machine hands events and mode entries to the family that owns the current mode, so the tests add
 * stub families or the program's own ones as they need. The first fixture fixes scale and scroll,
 * so that pixels convert to metres by hand; the later ones build on ToolView. Documents are
 * prepared through fixture_write, which keeps the set-up apart from the changes the tools make.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/core/view.h"
#include "computation/area_node_bound.h"
#include "editing/modes/command_ids.h"
#include "editing/modes/tool_modes.h"
#include "editing/tools/area_tool.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/fixture_writes.h"

namespace {

// A plain view at 5 pixels per metre, scrolled so that client point
// (400, 300) shows world (0, 0), with a mesh pitch of 2 m.
class ToolMachineView : public ::testing::Test {
 protected:
  static constexpr double kScale = 5.0;

  ToolMachineView() : doc_(&prompt_), view_(doc_, prompt_) {
    doc_.OnNewDocument();
    // An area unlike those the drags produce, so a kept area can be told from a replaced one. At 5
    // pixels a metre, the 2 m pitch is 10 pixels wide.
    fixture_write(doc_, [](CVORN_WINDoc& doc) {
      doc.m_CalArea.SetMeshPitch(2.0);
      doc.m_CalArea.SetPoint(1.0, 2.0);
      doc.m_CalArea.SetMeshCountX(3);
      doc.m_CalArea.SetMeshCountY(4);
    });
    view_.set_window(&window_);
    view_.OnSize(800, 600);
    view_.m_Gamen.SetScale(kScale);
    // World (0, 0) lies at (15000, 15000) in scroll space; taking off the scroll of (14600, 14700)
    // leaves client (400, 300). World y grows upwards, client y downwards.
    window_.scroll_to(15000 - 400, 15000 - 300);
  }
  // A box that a test expected and that did not come fails here.
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  void press(int x, int y) { view_.OnLButtonDown(x, y); }
  void move(int x, int y) { view_.OnMouseMove(x, y); }
  void release(int x, int y) { view_.OnLButtonUp(x, y); }
  // Goes through the midpoint, so the tool sees at least two moves and has to replace its first
  // rubber rectangle before the release.
  void drag(int x1, int y1, int x2, int y2) {
    press(x1, y1);
    move((x1 + x2) / 2, (y1 + y2) / 2);
    move(x2, y2);
    release(x2, y2);
  }
  // One result value, so that the document holds results.
  void give_results() {
    fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_DigitalMap.SetalCount(4); });
  }
  bool has_results() const { return doc_.m_DigitalMap.GetalCount() > 0; }
  const ToolState& tools() const { return view_.tool_state; }
  // An XOR stroke drawn a second time erases itself, so these are the strokes still visible, not
  // all that were drawn.
  std::size_t xor_strokes() const { return window_.screen.shown_xor().size(); }
  // The XOR rectangles on screen.
  std::vector<platform::Rect> xor_rectangles() const {
    std::vector<platform::Rect> shown;
    for (const platform::DrawCall& call : window_.screen.shown_xor())
      if (call.kind == platform::DrawCall::Kind::Rectangle) shown.push_back(call.rect);
    return shown;
  }

  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  platform::RecordingViewWindow window_;
};

// --- the computation area (32802, modes 80 to 82) ---

struct AreaCase {
  const char* name;
  int width, height;  // the drag from client (400, 300), pixels
  bool results;
  std::optional<platform::Answer> answer;  // to the question before discarding results
  bool changed;                            // the area replaced
  // Looked at only when changed is true; the other cases leave 0. Nodes are pitches plus one: 100
  // pixels are 10 pitches, so 11 nodes.
  int nodes_x, nodes_y;
};

class ComputationAreaDrag : public ToolMachineView, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(ComputationAreaDrag, SetsTheAreaFromTheSnappedRectangle) {
  const AreaCase c = GetParam();
  if (c.results) give_results();
  // Cases without an answer expect no box, so a question asked where there are no results to lose
  // would be one too many.
  if (c.answer)
    prompt_.expect(kAreaDiscardsResultsCaption, kAreaDiscardsResultsText, *c.answer, platform::Buttons::YesNo);
  ASSERT_TRUE(view_.commands().dispatch(ID_TOOL_KEISAN));
  EXPECT_EQ(tools().m_nToolMode, kModeComputationArea);
  drag(400, 300, 400 + c.width, 300 + c.height);

  // The tool waits for the next drag after the release, whether the area was taken, declined or
  // too small.
  EXPECT_EQ(tools().m_nToolMode, kModeComputationArea) << c.name;
  EXPECT_EQ(tools().m_rcDrag[1], platform::Rect{}) << c.name;
  EXPECT_EQ(xor_strokes(), 0u) << c.name;
  const CCalArea& area = doc_.m_CalArea;
  EXPECT_EQ(doc_.IsModified(), c.changed) << c.name;
  // Results belong to the area they were computed for, so they go when it is replaced and stay
  // when the answer is No.
  EXPECT_EQ(has_results(), c.results && !c.changed) << c.name;
  if (c.changed) {
    // The lower-left corner of the snapped rectangle: client (400, 300 +
    // its height), world (0, minus its height in metres).
    EXPECT_DOUBLE_EQ(area.GetPoint().x, 0.0) << c.name;
    // For 6 nodes: 5 pitches of 2 m reach 10 m below the start, so y is -10.
    EXPECT_DOUBLE_EQ(area.GetPoint().y, -(c.nodes_y - 1) * 2.0) << c.name;
    EXPECT_EQ(area.GetMeshCountX(), c.nodes_x) << c.name;
    EXPECT_EQ(area.GetMeshCountY(), c.nodes_y) << c.name;
  } else {
    // The area the fixture set up is still there.
    EXPECT_DOUBLE_EQ(area.GetPoint().x, 1.0) << c.name;
    EXPECT_EQ(area.GetMeshCountX(), 3) << c.name;
    EXPECT_EQ(area.GetMeshCountY(), 4) << c.name;
  }
}

// The 9-pixel drag is less than one 10-pixel pitch high and changes nothing, without a box. 104 x
// 57 is cut to 100 x 50 and so gives the same 11 x 6 nodes as the first case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputationAreaDrag,
    ::testing::Values(AreaCase{"100 x 50", 100, 50, false, std::nullopt, true, 11, 6},
                      AreaCase{"results, yes", 100, 50, true, platform::Answer::Yes, true, 11, 6},
                      AreaCase{"results, no", 100, 50, true, platform::Answer::No, false, 0, 0},
                      AreaCase{"9 pixels high", 100, 9, false, std::nullopt, false, 0, 0},
                      AreaCase{"snapped to whole pitches", 104, 57, false, std::nullopt, true, 11, 6}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "100 x 50" becomes 100___50
      // with its x kept: 100_x_50. The cast is needed because isalnum is undefined for negative
      // char values.
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(ToolMachineView, TheAreaOriginIsRoundedToThreeDecimals) {
  view_.m_Gamen.SetScale(3.0);  // a third of a metre a pixel: 6 pixels a pitch
  ASSERT_TRUE(view_.commands().dispatch(ID_TOOL_KEISAN));
  // Client x 401 is 1 pixel right of the origin, 1/3 m, kept as 0.333; the lower edge 329 is 29
  // pixels below it, -9.6667 m, kept as -9.667. The 60 x 30 pixels are 10 x 5 pitches.
  drag(401, 299, 461, 329);
  EXPECT_DOUBLE_EQ(doc_.m_CalArea.GetPoint().x, 0.333);
  EXPECT_DOUBLE_EQ(doc_.m_CalArea.GetPoint().y, -9.667);
  EXPECT_EQ(doc_.m_CalArea.GetMeshCountX(), 11);
  EXPECT_EQ(doc_.m_CalArea.GetMeshCountY(), 6);
}

TEST_F(ToolMachineView, TheDragRectangleFollowsWholeMeshPitchesAndThePromptCountsItsNodes) {
  ASSERT_TRUE(view_.commands().dispatch(ID_TOOL_KEISAN));
  EXPECT_EQ(view_.OnUpdateStatus(), "計算領域－ドラッグして領域指定");
  press(400, 300);
  EXPECT_EQ(tools().m_nToolMode, kModeComputationAreaPressed);
  EXPECT_EQ(view_.OnUpdateStatus(), "準備できてます・・・・");
  move(423, 317);  // 10 pixels a pitch: 23 -> 20, 17 -> 10
  EXPECT_EQ(tools().m_nToolMode, kModeComputationAreaDragged);
  EXPECT_EQ(tools().m_rcDrag[1], (platform::Rect{400, 300, 420, 310}));
  // 20 x 10 pixels are 2 x 1 pitches, so 3 x 2 nodes.
  EXPECT_EQ(view_.OnUpdateStatus(), "メッシュ数：6");
  ASSERT_EQ(xor_strokes(), 1u);
  // The rectangle is stored with its smaller corner first even when the pointer goes up and left
  // of the start.
  move(389, 281);  // up and left: trunc(-1 x 10 + 0.5) = -9 for -11 and -19
  EXPECT_EQ(tools().m_rcDrag[1], (platform::Rect{391, 291, 400, 300}));
  // Still one stroke: the earlier rectangle was erased when the new one was drawn.
  EXPECT_EQ(xor_strokes(), 1u);
}

TEST_F(ToolMachineView, APointerFarOutsideEveryScreenIsHeldWithinItsReach) {
  // A zoom drag from one end of the int range to the other: the positions
  // are held within the pointer's reach, so the rectangle's sides and its
  // scroll-space corners stay within an int.
  ASSERT_TRUE(view_.commands().dispatch(ID_HJ_KAKUDAI));
  // The midpoint that drag() works out does not overflow here, since the smallest and the largest
  // int add up to -1.
  drag(std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
       std::numeric_limits<int>::max());
  // The zoom keeps its rectangle in slot 0, the computation area in slot 1.
  EXPECT_EQ(tools().m_rcDrag[0], (platform::Rect{-platform::kPointerReach, -platform::kPointerReach,
                                                 platform::kPointerReach, platform::kPointerReach}));
  // Client position and scroll are each held before they are added, so x comes to twice the reach.
  // The -7 lies within the reach and passes unchanged.
  const platform::ViewEvent far =
      platform::make_view_event(platform::ViewEvent::Kind::Move, {std::numeric_limits<int>::max(), -7},
                                {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()});
  EXPECT_EQ(far.client, (platform::Point{platform::kPointerReach, -7}));
  EXPECT_EQ(far.scrolled, (platform::Point{2 * platform::kPointerReach, -7 - platform::kPointerReach}));
}

TEST_F(ToolMachineView, AnAreaOverTheNodeBoundIsRefusedWithItsMessage) {
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_CalArea.SetMeshPitch(0.02); });  // a tenth of a pixel a pitch: 6001 x 4001 nodes
  prompt_.expect(kAreaTooLargeCaption, kAreaTooLargeText, platform::Answer::Ok);
  ASSERT_TRUE(view_.commands().dispatch(ID_TOOL_KEISAN));
  // 600 x 400 pixels at a tenth of a pixel a pitch make 6001 x 4001, about 24 million nodes. The
  // refusal comes at the release, and the tool stays ready for a smaller drag.
  drag(100, 100, 700, 500);
  EXPECT_EQ(tools().m_nToolMode, kModeComputationArea);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(doc_.m_CalArea.GetMeshCountX(), 3);
}

// An empty plan fitted to points two thousand kilometres apart shows about
// 3e-7 pixels a metre: a drag spans billions of mesh pitches. The snapping,
// the node count on the status bar and the refusal stay within the whole
// numbers they are taken as.
TEST_F(ToolMachineView, AtAScaleOfMillionthsOfAPixelAMetreTheDragIsRefusedAndNoCountLeavesItsRange) {
  view_.m_Gamen.SetScale(3e-7);
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_CalArea.SetMeshPitch(1.0); });
  ASSERT_TRUE(view_.commands().dispatch(ID_TOOL_KEISAN));
  press(50, 50);
  move(790, 590);  // 740 pixels: 2.47e9 pitches
  // A pitch is far smaller than a pixel at this scale, so the snapping leaves the rectangle as it
  // was dragged.
  EXPECT_EQ(tools().m_rcDrag[1], (platform::Rect{50, 50, 790, 590}));
  EXPECT_EQ(view_.OnUpdateStatus(), "メッシュ数：" + std::to_string(drag_mesh_count(740, 540, 1.0, 3e-7)));
  // About 2.47e9 by 1.8e9 pitches, or 4.4e18 nodes, which still fits a 64-bit long. The 2e9-pixel
  // drag on the next line would reach some 4e31 and is held at the largest long instead.
  EXPECT_GT(drag_mesh_count(740, 540, 1.0, 3e-7), 4'000'000'000'000'000'000L);
  EXPECT_EQ(drag_mesh_count(2'000'000'000, 2'000'000'000, 1.0, 3e-7), std::numeric_limits<long>::max());
  // Expected only now, because the drag itself merely counts nodes; the box belongs to the
  // release.
  prompt_.expect(kAreaTooLargeCaption, kAreaTooLargeText, platform::Answer::Ok);
  release(790, 590);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(doc_.m_CalArea.GetMeshCountX(), 3);
}

TEST_F(ToolMachineView, ARightClickWhileTheButtonIsHeldTakesTheDefault) {
  ASSERT_TRUE(view_.commands().dispatch(ID_TOOL_KEISAN));
  press(400, 300);
  // The left button is still down here: the right click ends the tool altogether instead of going
  // back to waiting for a drag.
  view_.OnRButtonDown(400, 300);
  EXPECT_EQ(tools().m_nToolMode, kModeNone);
}

// --- entering a mode is data: the table's command, what it clears ---

// A family that only answers for its modes with the machine's defaults.
class QuietFamily final : public ToolFamilyHandler {
 public:
  // The family is given from outside, so the one class can stand in for the owner of whichever
  // mode a case enters.
  explicit QuietFamily(ToolFamily family) : family_(family) {}
  ToolFamily family() const override { return family_; }
  void entered(int mode) override { entered_.push_back(mode); }
  std::vector<int> entered_;

 private:
  ToolFamily family_;
};

// A family that keeps the world point of every event it is given.
class WorldRecordingFamily final : public ToolFamilyHandler {
 public:
  ToolFamily family() const override { return ToolFamily::Points; }
  ToolAnswer left_down(const platform::ViewEvent& e) override { return keep(e); }
  ToolAnswer move(const platform::ViewEvent& e) override { return keep(e); }
  ToolAnswer left_up(const platform::ViewEvent& e) override { return keep(e); }
  std::vector<std::pair<double, double>> seen_;

 private:
  // Answers Handled, so the machine does not go on to its default for the event.
  ToolAnswer keep(const platform::ViewEvent& e) {
    seen_.emplace_back(e.world.x, e.world.y);
    return ToolAnswer::Handled;
  }
};

TEST_F(ToolMachineView, EveryEventReachesTheFamilyWithItsWorldPoint) {
  auto family = std::make_unique<WorldRecordingFamily>();
  // The machine takes ownership of the family; this reference stays good as long as the machine
  // keeps it.
  WorldRecordingFamily& recording = *family;
  view_.machine().add(std::move(family), &view_.commands());
  view_.machine().enter(kModePointAdd);
  press(410, 290);
  move(390, 310);
  // Scrolls 50 pixels to the right between two events, without a mouse move. The release at client
  // (400, 300) then lies at world x = 10, which shows that the world point is worked out anew for
  // each event.
  window_.scroll_to(15000 - 400 + 50, 15000 - 300);
  release(400, 300);
  // 10 pixels are 2 m: (410, 290) is right of and above the origin, (390, 310) left of and below
  // it.
  const std::vector<std::pair<double, double>> expected{{2.0, 2.0}, {-2.0, -2.0}, {10.0, 0.0}};
  ASSERT_EQ(recording.seen_.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(recording.seen_[k].first, expected[k].first, 1e-9) << k;
    EXPECT_NEAR(recording.seen_[k].second, expected[k].second, 1e-9) << k;
  }
}

struct EnterCase {
  int command;
  int mode;
  // Each flag says that the item is cleared on entering the mode; false means it must survive.
  bool selected_points, selected_lines, pair_points, picked_point, picked_line, deletion_polygon;
};

class EnteringAMode : public ToolMachineView, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnteringAMode, SetsItsModeAndClearsWhatItsRowSays) {
  const EnterCase c = GetParam();
  auto family = std::make_unique<QuietFamily>(tool_family(c.mode));
  QuietFamily& quiet = *family;
  view_.machine().add(std::move(family), &view_.commands());
  ToolState& t = view_.tool_state;
  // Fills everything a mode entry may clear, so that both a missing and an unwanted clearing show
  // up below.
  for (const int n : {0, 1}) t.m_nSelTen.add(n);
  for (const int n : {0, 1, 2}) t.m_nSelSen.add(n);
  t.m_nPickPt[0] = t.m_nPickPt[1] = 4;
  t.m_nPickTen = 5;
  t.m_nPickSen = 6;
  t.m_pDelPoly = std::make_unique<CPolyLine>(CPointD(1, 1));
  ASSERT_TRUE(view_.commands().dispatch(c.command));
  EXPECT_EQ(t.m_nToolMode, c.mode);
  // The family is told of the new mode exactly once.
  EXPECT_EQ(quiet.entered_, std::vector<int>{c.mode});
  // Empty has to match the flag both ways: a selection lost where the row says keep fails just as
  // one left behind.
  EXPECT_EQ(t.m_nSelTen.empty(), c.selected_points) << c.command;
  EXPECT_EQ(t.m_nSelSen.empty(), c.selected_lines) << c.command;
  EXPECT_EQ(t.m_nPickPt[0] == -1 && t.m_nPickPt[1] == -1, c.pair_points) << c.command;
  EXPECT_EQ(t.m_nPickTen == -1, c.picked_point) << c.command;
  EXPECT_EQ(t.m_nPickSen == -1, c.picked_line) << c.command;
  EXPECT_EQ(t.m_pDelPoly == nullptr, c.deletion_polygon) << c.command;
  // Nothing drawn by a tool was on the screen, so entering asks for no repaint.
  EXPECT_EQ(window_.redraws, 0);
}

// Modes 2 and 90 clear nothing; between them the other rows clear each of the six items at least
// once.
INSTANTIATE_TEST_SUITE_P(Commands, EnteringAMode,
                         ::testing::Values(EnterCase{ID_SEN_KESSEN, 2, false, false, false, false, false, false},
                                           EnterCase{ID_SEN_SAKUJYO, 44, false, true, false, false, false, false},
                                           EnterCase{ID_SEN_TK_SAKUJYO, 48, false, true, false, false, true, true},
                                           EnterCase{ID_TEN_KOUTEN, 315, false, true, true, false, false, false},
                                           EnterCase{ID_SEN_TUIKA, 200, false, false, true, false, false, false},
                                           EnterCase{ID_TEN_TK_SAKUJYO, 49, true, false, false, true, false, true},
                                           EnterCase{ID_TOOL_BLOCK_R, 90, false, false, false, false, false, false}));

TEST_F(ToolMachineView, EnteringACandidateModeDropsTheCandidateBlocksAndRepaints) {
  view_.machine().add(std::make_unique<QuietFamily>(ToolFamily::LineFlags), &view_.commands());
  // Puts one candidate block into the working set by hand, since the stub family builds none.
  view_.tool_state.m_BlockWork.Add_Block(0.0, 0.0, "", 3, 1, 0.0, nullptr, nullptr, 0, 0, CPointD(), CPointD());
  ASSERT_EQ(view_.tool_state.m_BlockWork.GetCount(), 1);
  ASSERT_TRUE(view_.commands().dispatch(ID_SEN_ZOKUSEI_REN));
  EXPECT_EQ(view_.tool_state.m_BlockWork.GetCount(), 0);
  // The candidates were part of the picture, so dropping them needs a repaint; the second command
  // below finds none and asks for no further one.
  EXPECT_EQ(window_.redraws, 1);
  ASSERT_TRUE(view_.commands().dispatch(ID_SEN_ZOKUSEI_TAN));
  EXPECT_EQ(window_.redraws, 1) << "no candidates, no repaint";
}

TEST_F(ToolMachineView, TheDisplayTogglesShowTheirCheckMarks) {
  for (const int id : {ID_DSP_HANSYA, ID_DSP_SUISIN}) {
    // The mark is read through the command query, as a menu would do, before and after the toggle.
    EXPECT_FALSE(view_.commands().query(id).checked) << id;
    ASSERT_TRUE(view_.commands().dispatch(id));
    EXPECT_TRUE(view_.commands().query(id).checked) << id;
  }
  EXPECT_EQ(tools().m_bDspHansya, 1);
  EXPECT_EQ(tools().m_bDspSuisin, 1);
  EXPECT_EQ(window_.redraws, 2);
}

// --- the repaint shows the tool state ---

TEST_F(ToolMachineView, ARepaintShowsThePickedAndSelectedPointsAndLines) {
  int a = -1, b = -1, line = -1;
  fixture_write(doc_, [&](CVORN_WINDoc& doc) {
    a = doc.m_Sokuten.AddSokuten(0.0, 0.0, 0, 0, "");
    b = doc.m_Sokuten.AddSokuten(20.0, 0.0, 0, 0, "");
    line = doc.m_Line.Add_Line(0.0, 0.0, 20.0, 0.0, 0, 0, 0, 0.0, 0.0, 0, a, b);
  });
  ToolState& t = view_.tool_state;
  t.m_nPickTen = a;
  t.m_nSelTen.add(b);
  t.m_nSelSen.add(line);
  // The selected line is bold yellow, thin yellow in mode 44.
  std::vector<std::size_t> yellow_lines;
  for (const int mode : {5, 44}) {
    // Set directly instead of through the command: entering mode 44 clears the selected lines, and
    // there would be nothing left to compare.
    t.m_nToolMode = mode;
    platform::RecordingContext dc;
    view_.OnDraw(dc);
    std::vector<platform::Rect> squares;
    for (const platform::DrawCall& call : dc.calls_of(platform::DrawCall::Kind::FillRect))
      if (call.colour == platform::Rgb{255, 255, 0}) squares.push_back(call.rect);
    // Point a lies at (15000, 15000) in scroll space and point b 20 m, or 100 pixels, to its
    // right. The picked and the selected point get the same square, 2 pixels to each side.
    EXPECT_EQ(squares, (std::vector<platform::Rect>{{14998, 14998, 15002, 15002}, {15098, 14998, 15102, 15002}}))
        << mode;
    std::size_t yellow = 0;
    // The comparison counts as 0 or 1, so this adds up the yellow strokes. A bold line shows as
    // more strokes than a thin one.
    for (const platform::DrawCall& call : dc.calls_of(platform::DrawCall::Kind::Line))
      yellow += call.pen.colour == platform::Rgb{255, 255, 0};
    yellow_lines.push_back(yellow);
  }
  EXPECT_GT(yellow_lines[0], yellow_lines[1]);
  EXPECT_GT(yellow_lines[1], 0u);
}

TEST_F(ToolMachineView, ARepaintDuringADragKeepsTheDragRectangleOnScreen) {
  ASSERT_TRUE(view_.commands().dispatch(ID_HJ_KAKUDAI));
  press(100, 100);
  move(200, 180);
  ASSERT_EQ(xor_rectangles().size(), 1u);
  // The repaint draws into a fresh screen: the rectangle is drawn again,
  // so the next move finds it there and erases it.
  window_.screen.clear();
  view_.OnDraw(window_.screen);
  // Scroll-space rectangles: the scroll of (14600, 14700) added to the client corners, so (100,
  // 100) becomes (14700, 14800). The zoom rectangle is not snapped to the mesh.
  const platform::Rect before{14700, 14800, 14800, 14880}, after{14700, 14800, 14850, 14900};
  auto shown = [this](const platform::Rect& r) { return std::ranges::count(xor_rectangles(), r); };
  EXPECT_EQ(shown(before), 1);
  // XOR erases only what is there. If the repaint had not drawn the rectangle again, this move
  // would put the old one on the screen instead of taking it off.
  move(250, 200);
  EXPECT_EQ(shown(before), 0);
  EXPECT_EQ(shown(after), 1);
}

}  // namespace

#include "app/core/view_tool_families.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/queued_poster.h"
#include "tests/editing/tools/tool_view_fixture.h"

namespace {

using InterruptedTool = ToolView;

TEST_F(InterruptedTool, AZoomDuringThePointMoveReturnsToItWithTheSelection) {
  const int e = point(30, -20), w = point(20, -20);
  const int reference = line(w, e);
  const int moving = point(10, 10);
  command(ID_TEN_IDOU);
  // The click is on the line, 1 m from e and 9 m from w, so it picks the line and e as its nearer
  // end. The tool then goes on to mode 351, where points are selected.
  click(client_of(29, -20));
  ASSERT_EQ(tools().m_nToolMode, 351);
  click(client_of(10, 10));
  ASSERT_EQ(selected(), std::vector<int>{moving});

  command(ID_HJ_KAKUDAI);
  EXPECT_EQ(tools().m_nToolMode, kModeZoomIn);
  const double scale = view_.m_Gamen.GetScale();
  // A click zooms by 1.2 and stays in the zoom mode, so several can follow; only the right click
  // goes back to the interrupted tool.
  click({200, 200});
  EXPECT_NEAR(view_.m_Gamen.GetScale(), scale * 1.2, 1e-12);
  EXPECT_EQ(tools().m_nToolMode, kModeZoomIn);
  right();
  EXPECT_EQ(tools().m_nToolMode, 351);
  EXPECT_EQ(selected(), std::vector<int>{moving});
  // Beyond the selection, the reference line and its end point have to survive too, or the move
  // would have to be started again.
  EXPECT_EQ(tools().m_nPickSen, reference);
  EXPECT_EQ(tools().m_nPickPt[0], e);
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(InterruptedTool, AToolChosenDuringAZoomLeavesNoInterruptedModeWhenItEnds) {
  command(ID_TEN_IDOU);
  command(ID_HJ_KAKUDAI);
  ASSERT_EQ(tools().m_nPrevMode, kModePointMoveLine);
  // A newly chosen tool replaces the zoom for good. It also has to drop the remembered point move,
  // which would otherwise be taken up again when some later mode ends.
  command(ID_TEN_SAKUJYO);
  ASSERT_EQ(tools().m_nToolMode, kModePointDelete);
  view_.enter_mode(kModeNone, ModeEntry::Step);
  EXPECT_EQ(tools().m_nToolMode, kModeNone);
  EXPECT_EQ(tools().m_nPrevMode, kModeNone) << "the zoom's interrupted tool is no tool of the ended one";
}

// A tool chosen while a rubber band of another is on the screen (the rubber
// line of a line being added or of a rotation, the band of a polygon being
// entered, of an area deletion or an averaging area) repaints: the band
// does not stay behind in the mode entered.
class BandTool : public ToolView {
 protected:
  BandTool() { equip_tool_families(view_, kLineFamilies, {.dialogs = dialogs_}); }
};

TEST_F(BandTool, AToolChosenDuringARubberBandTakesTheBandOffTheScreen) {
  // Gives the line and the rotation tool a point to start from; the two polygon tools take free
  // corners.
  point(0, 0);
  struct Band {
    int command;
    std::vector<platform::Point> clicks;
  };
  const std::vector<Band> bands = {{ID_SEN_TUIKA, {client_of(0, 0)}},
                                   {ID_HJ_KAITEN, {client_of(0, 0)}},
                                   {ID_TEN_TK_SAKUJYO, {client_of(-20, -20), client_of(20, -20)}},
                                   {ID_HEIKIN_SETTEI, {client_of(-20, -20), client_of(20, -20)}}};
  for (const Band& band : bands) {
    command(band.command);
    for (const platform::Point p : band.clicks) click(p);
    // The clicks set the fixed end of the band; this move stretches it, so that there is something
    // on the screen to be left behind.
    view_.OnMouseMove(500, 100);
    ASSERT_GT(xor_strokes(), 0u) << band.command << ": a band on the screen";
    // The recorded screen does not clear itself. It is cleared below only if the command asked for
    // a repaint, so a missing repaint leaves the strokes there and fails the check.
    const int redraws = window_.redraws;
    command(ID_TEN_TUIKA);
    // A repaint starts from a clean screen; the point tool draws no band.
    if (window_.redraws > redraws) window_.screen.clear();
    EXPECT_EQ(xor_strokes(), 0u) << band.command;
    EXPECT_EQ(tools().m_nToolMode, kModePointAdd);
    // Ends the point tool and empties the screen, so the next band is not mixed up with this one's
    // strokes.
    right();
    window_.screen.clear();
  }
}

// A mode that the computation code asks for comes through the same door:
// the rubber line of a line being added leaves the screen when the
// averaging areas' command enters its mode.
TEST_F(BandTool, AModeAskedForByTheResultCommandsTakesTheBandOffTheScreen) {
  point(0, 0);
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_Inf.m_nAveMethod = 1; });  // no repaint of the command's own
  command(ID_SEN_TUIKA);
  click(client_of(0, 0));
  view_.OnMouseMove(500, 100);
  ASSERT_GT(xor_strokes(), 0u);
  const int redraws = window_.redraws;
  command(ID_HEIKIN_SETTEI);
  EXPECT_EQ(tools().m_nToolMode, kModeAverageAdd);
  // The count must go up: it is the repaint that takes the rubber line off the screen.
  EXPECT_GT(window_.redraws, redraws);
}

TEST_F(BandTool, ANumberThatIsNoModeIsRefused) {
  command(ID_SEN_TUIKA);
  // Refused both as a new tool and as a step; the line tool stays in its mode, 200.
  view_.machine().enter(9999);
  view_.machine().enter(9999, ModeEntry::Step);
  EXPECT_EQ(tools().m_nToolMode, 200);
}

// A view with every tool of the program plugged in.
class EveryTool : public ToolView {
 protected:
  EveryTool() {
    equip_tool_families(view_, kLineFamilies, {.dialogs = dialogs_});
    equip_tool_families(view_, kBlockFamilies, {.dialogs = dialogs_});
    // No port maker is given: the digitiser tools are plugged in but have no port to open.
    equip_tool_families(view_, kDigitiserFamilies, {.dialogs = dialogs_, .digitiser = {.make_port = {}, .poster = &poster_, .port_settings = {}}, .profile = &profile_});
  }
  platform::QueuedPoster poster_;
  platform::MemoryProfile profile_;
};

TEST_F(EveryTool, EveryModeOfTheTableIsAnsweredByTheOneObjectOfItsFamily) {
  for (const ToolModeRow& row : tool_mode_rows()) {
    const ToolFamilyHandler* object = view_.machine().family_of(row.mode);
    if (row.family == ToolFamily::None) {
      // Modes without a family must have no object; the continue keeps them away from the
      // dereference below.
      EXPECT_EQ(object, nullptr) << row.mode;
      continue;
    }
    ASSERT_NE(object, nullptr) << "no object answers mode " << row.mode;
    // Several modes may share one object, so the check is that its family is the one in the row.
    EXPECT_EQ(object->family(), row.family) << row.mode;
  }
}

// Every family, told of an event in a mode of another family, answers
// with the machine's default and changes nothing: it answers only the
// modes the table gives it.
TEST_F(EveryTool, AFamilyAnswersNoModeOfAnotherFamily) {
  // A point and a line right under the events, so a family that wrongly answered would have
  // something to pick.
  const int a = point(0, 0), b = point(10, 0);
  line(a, b);
  // Makes sure that a modified mark seen later comes from a family and not from this set-up.
  doc_.SetModifiedFlag(false);
  const auto event_at_origin = [](platform::ViewEvent::Kind kind, platform::MouseButton button) {
    platform::ViewEvent e = platform::make_view_event(kind, client_of(0, 0), {15000 - 400, 15000 - 300}, button);
    // The events go straight to the families, past the machine that would work out the world
    // point, so it is set by hand.
    e.world = {0.0, 0.0};
    return e;
  };
  const platform::ViewEvent down = event_at_origin(platform::ViewEvent::Kind::Press, platform::kLeftButton);
  const platform::ViewEvent over = event_at_origin(platform::ViewEvent::Kind::Move, platform::kNoButton);
  const platform::ViewEvent up = event_at_origin(platform::ViewEvent::Kind::Release, platform::kLeftButton);
  ToolState& t = view_.tool_state;
  std::vector<ToolFamilyHandler*> objects;
  std::vector<ToolFamily> families;
  for (const ToolModeRow& row : tool_mode_rows()) {
    // Collects the distinct families of the table and, below, the distinct objects; equal counts
    // mean one object for each family.
    if (row.family != ToolFamily::None && std::find(families.begin(), families.end(), row.family) == families.end())
      families.push_back(row.family);
    ToolFamilyHandler* object = view_.machine().family_of(row.mode);
    if (object != nullptr && std::find(objects.begin(), objects.end(), object) == objects.end()) objects.push_back(object);
  }
  ASSERT_EQ(objects.size(), families.size());
  for (ToolFamilyHandler* object : objects) {
    for (const ToolModeRow& other : tool_mode_rows()) {
      if (other.family == object->family()) continue;
      // Written directly, because entering the mode would clear state and tell its own family.
      t.m_nToolMode = other.mode;
      EXPECT_EQ(object->left_down(down), ToolAnswer::Default) << static_cast<int>(object->family()) << " in " << other.mode;
      EXPECT_EQ(object->move(over), ToolAnswer::Default) << static_cast<int>(object->family()) << " in " << other.mode;
      EXPECT_EQ(object->left_up(up), ToolAnswer::Default) << static_cast<int>(object->family()) << " in " << other.mode;
      // Nothing is reset between the calls apart from the mode, so a change made by one family
      // would also fail the checks of those after it.
      EXPECT_EQ(t.m_nToolMode, other.mode) << static_cast<int>(object->family()) << " in " << other.mode;
      EXPECT_FALSE(doc_.IsModified()) << static_cast<int>(object->family()) << " in " << other.mode;
      EXPECT_EQ(t.m_nSelTen.size() + t.m_nSelSen.size(), 0u) << static_cast<int>(object->family()) << " in " << other.mode;
      // An empty pick is -1, so the three add up to -3 only while none of them holds a number from
      // 0 up.
      EXPECT_EQ(t.m_nPickTen + t.m_nPickSen + t.m_nPickBlk, -3) << static_cast<int>(object->family()) << " in " << other.mode;
    }
  }
}

// A family that counts, outside itself, the modes it is told were entered.
class CountingFamily final : public ToolFamilyHandler {
 public:
  // The counter lives in the test, because the object is handed over to add() and need not exist
  // after a refusal.
  CountingFamily(ToolFamily family, int& entered) : family_(family), entered_(entered) {}
  ToolFamily family() const override { return family_; }
  void entered(int) override { ++entered_; }

 private:
  ToolFamily family_;
  int& entered_;
};

TEST_F(EveryTool, ASecondObjectOfAFamilyIsRefusedAndGetsNoCommand) {
  const struct {
    int command, mode;
  } cases[] = {{ID_TEN_TUIKA, kModePointAdd}, {ID_SEN_SAKUJYO, kModeLineDelete}, {ID_JIHOKU_SETTEI, kModeNorthMark}};
  for (const auto& c : cases) {
    const ToolFamilyHandler* first = view_.machine().family_of(c.mode);
    int entered = 0;
    // The command table is passed along as for a real family: the refused object must not have
    // taken over the commands of the first.
    EXPECT_FALSE(view_.machine().add(std::make_unique<CountingFamily>(tool_family(c.mode), entered),
                                     &view_.commands()))
        << c.mode;
    EXPECT_EQ(view_.machine().family_of(c.mode), first) << c.mode;
    // Dispatched after the refusal: the mode is entered as before, and the count of 0 shows that
    // the second object was not told.
    command(c.command);
    EXPECT_EQ(tools().m_nToolMode, c.mode);
    EXPECT_EQ(entered, 0) << c.mode;
  }
}

}  // namespace
