/*
 * Checks the commands that work on computation results: marking nodes of the digital map,
 * averaging values inside areas, and tracing contours. The tests build a small harbour whose
 * values follow a known slope, so expected nodes, means and levels can be worked out by hand.
 * Selection and averaging are mostly called directly on the document. The commands run through a
 * fixture whose scripted dialogs stand in for the user, while the tool mode they ask for lands in
 * a tool state the test reads back. Scripted answers must be registered before the command that
 * opens the dialog.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "computation/contours/triangulation.h"
#include "computation/contours/work_progress.h"
#include "computation/results/averages.h"
#include "computation/results/contour_command.h"
#include "computation/results/contour_dialog_model.h"
#include "computation/results/contour_edit.h"
#include "computation/results/digital_map_commands.h"
#include "computation/results/digital_map_dialog_model.h"
#include "computation/results/digital_map_select.h"
#include "editing/machine/tool_state_requests.h"
#include "platform/headless/counting_wait_cursor.h"
#include "platform/headless/scripted_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/computation/contours/harbour_fixture.h"
#include "computation/results/contour_check_dialog_model.h"

namespace {

// The view's side of the commands over a tool state of the test's own: the
// mode a command asks for is what the tool state shows.
class ModeRecordingRequests : public ToolStateRequests {
 public:
  // The base class and this class refer to the same tool state, so the state must outlive the
  // requests object and be declared before it.
  explicit ModeRecordingRequests(ToolState& state) : ToolStateRequests(state), state_(state) {}
  void enter_tool_mode(int mode) override { state_.m_nToolMode = mode; }

 private:
  ToolState& state_;
};

// The nodes (column, row) whose digital-map flag is set.
std::set<std::pair<int, int>> shown_nodes(const Harbour& h) {
  std::set<std::pair<int, int>> nodes;
  const CDigitalMap& map = h.doc->m_DigitalMap;
  for (int v = 0; v < map.GetmsCount(); ++v) {
    if (map.GetDrawFlag(v) != 1) continue;
    const CPointD p = map.ValueAt(v).m_pt;
    // Rounding, not truncating, keeps a coordinate that divides to just under a whole number on
    // its own column or row. The set drops duplicates, so two flagged values at one node count
    // once.
    nodes.emplace(static_cast<int>(std::lround(p.x / h.pitch)), static_cast<int>(std::lround(p.y / h.pitch)));
  }
  return nodes;
}

// The base point and the interval are the two inputs of the selection. The same interval goes to
// both directions here, so the expected pattern is the same along x and y.
Harbour seven_by_seven(CPointD base, double interval) {
  Harbour h = make_harbour(HarbourSpec{7, 6.0});
  h.doc->m_DigitalMap.SetKijyunP(base);
  h.doc->m_DigitalMap.SetPitch_T(interval);
  h.doc->m_DigitalMap.SetPitch_Y(interval);
  return h;
}

TEST(DigitalMapSelection, TwoPitchIntervalsFromANodeShowEveryOtherNode) {
  Harbour h = seven_by_seven(CPointD(3.0, 3.0), 2.0);
  ASSERT_TRUE(SetDigitalMap(h.doc->m_DigitalMap, h.doc->m_CalArea));
  const std::set<std::pair<int, int>> nodes = shown_nodes(h);
  // From 3 in steps of 2 the walk meets 1, 3 and 5 on each axis; -1 and 7 fall outside the mesh.
  // Three columns by three rows make nine nodes.
  EXPECT_EQ(nodes.size(), 9u);
  for (auto node : {std::pair{1, 1}, {1, 3}, {3, 1}, {3, 5}, {5, 5}}) EXPECT_TRUE(nodes.count(node)) << node.first << "," << node.second;
  EXPECT_FALSE(nodes.count({2, 3}));
}

TEST(DigitalMapSelection, BaseBetweenNodesShowsTheNodesNearestTheWalkedPoints) {
  Harbour h = seven_by_seven(CPointD(2.4, 2.4), 2.0);
  ASSERT_TRUE(SetDigitalMap(h.doc->m_DigitalMap, h.doc->m_CalArea));
  // The walked coordinates are 0.4, 2.4 and 4.4, whose nearest nodes are 0, 2 and 4. The next one,
  // 6.4, lies beyond the area's edge at 6, so column 6 and row 6 stay unmarked although they would
  // be nearest to it.
  const std::set<std::pair<int, int>> want{{0, 0}, {0, 2}, {0, 4}, {2, 0}, {2, 2}, {2, 4}, {4, 0}, {4, 2}, {4, 4}};
  EXPECT_EQ(shown_nodes(h), want);
}

TEST(DigitalMapSelection, UnsetBaseOrIntervalChangesNothing) {
  Harbour h = seven_by_seven(CPointD(CDigitalMap::kNotSet, CDigitalMap::kNotSet), 2.0);
  // A flag set beforehand shows that a refused selection returns before clearing old marks. Both
  // refusals must leave it: first the unset base, then the zero interval with a valid base.
  h.doc->m_DigitalMap.SetDrawFlag(4, 1);
  EXPECT_FALSE(SetDigitalMap(h.doc->m_DigitalMap, h.doc->m_CalArea));
  h.doc->m_DigitalMap.SetKijyunP(CPointD(1.0, 1.0));
  h.doc->m_DigitalMap.SetPitch_T(0.0);
  EXPECT_FALSE(SetDigitalMap(h.doc->m_DigitalMap, h.doc->m_CalArea));
  EXPECT_EQ(h.doc->m_DigitalMap.GetDrawFlag(4), 1);
}

// A closed square repeats its first corner and so has five points. With closed false it stops
// after three corners, the input for the case of an area with too few points.
std::unique_ptr<CPolyLine> square(double lo, double hi, bool closed = true) {
  auto p = std::make_unique<CPolyLine>(CPointD(lo, lo));
  p->AddPolyLine(CPointD(hi, lo));
  p->AddPolyLine(CPointD(hi, hi));
  if (closed) {
    p->AddPolyLine(CPointD(lo, hi));
    p->AddPolyLine(CPointD(lo, lo));
  }
  return p;
}

// Kd = x / 10 on an 11 x 11 mesh of pitch 1, with two averaging areas.
Harbour with_areas() {
  Harbour h = make_harbour(HarbourSpec{11, 10.0, false, false, 0.1, 0.0});
  CAveArea& areas = h.doc->m_AveArea;
  areas.AddAveArea(square(0.5, 3.5));
  areas.AddAveArea(square(4.5, 5.5));
  // The count is set here to match the areas added; a test that adds a third area raises it to 3
  // itself.
  areas.SetmyCount(2);
  return h;
}

TEST(Averages, AveragingCommandSwitchesMethodZeroToMeanAndTheNextRecomputationFillsTheValues) {
  Harbour h = with_areas();
  CVORN_WINDoc& doc = *h.doc;
  doc.m_Inf.m_nAveMethod = 0;
  cal_ave(doc.m_AveArea, doc);
  // With method 0 the recomputation leaves the average at zero. The command below only switches
  // the method, so the values appear after the second call of cal_ave.
  EXPECT_DOUBLE_EQ(doc.m_AveArea.GetAverage(0), 0.0);
  ToolState tools;
  ModeRecordingRequests view(tools);
  EXPECT_TRUE(OnHeikinSettei(doc, view).redraw);
  EXPECT_EQ(tools.m_nToolMode, kModeAverageAdd);
  EXPECT_EQ(doc.m_Inf.m_nAveMethod, 1);
  cal_ave(doc.m_AveArea, doc);
  // The first area holds columns 1 to 3, with Kd 0.1, 0.2 and 0.3, so the mean is 0.2. The second
  // holds the single node (5, 5), whose value is 0.5.
  EXPECT_DOUBLE_EQ(doc.m_AveArea.GetAverage(0), 0.2);
  EXPECT_DOUBLE_EQ(doc.m_AveArea.GetAverage(1), 0.5);
}

TEST(Averages, RootMeanSquareOfTheValuesInside) {
  Harbour h = with_areas();
  h.doc->m_Inf.m_nAveMethod = 2;
  cal_ave(h.doc->m_AveArea, *h.doc);
  // The squares 0.01, 0.04 and 0.09 average to 0.04667, whose root is 0.21602. The exact
  // comparison with 0.216 means the stored average is rounded to three decimals.
  EXPECT_DOUBLE_EQ(h.doc->m_AveArea.GetAverage(0), 0.216);
}

TEST(Averages, AreaOfThreePointsKeepsItsOldValue) {
  Harbour h = with_areas();
  CAveArea& areas = h.doc->m_AveArea;
  areas.AddAveArea(square(0.5, 3.5, false));
  areas.SetmyCount(3);
  areas.SetAverage(2, 7.5);
  cal_ave(h.doc->m_AveArea, *h.doc);
  // The old value survives because the area is skipped, not set to zero, and the skip does not
  // stop the other areas from being computed.
  EXPECT_DOUBLE_EQ(areas.GetAverage(2), 7.5);
  EXPECT_DOUBLE_EQ(areas.GetAverage(0), 0.2);
}

class ResultCommandTest : public ::testing::Test {
 protected:
  // Runs after each test of the fixture, so a message a test expected but a command never showed
  // fails that test too.
  void TearDown() override { EXPECT_TRUE(prompt.expect_all_used()) << prompt.report(); }

  Harbour h = make_harbour(HarbourSpec{11, 10.0, false, false, 0.1, 0.0});
  // The view's side of the commands: its tool state and the requests
  // answered on it.
  ToolState tools;
  ModeRecordingRequests view{tools};
  platform::ScriptedPrompt prompt;
  platform::ScriptedDialogs scripted;
  NoProgress progress;
};

TEST_F(ResultCommandTest, ContourGenerationTriangulatesTracesAndShowsTheContours) {
  CVORN_WINDoc& doc = *h.doc;
  doc.m_Inf.m_nDispFlag = 1;
  std::string label;
  const auto run = [&](CContrDlg& dialog) {
    label = dialog.field(CContrDlg::kLabelDisp).text;
    EXPECT_EQ(platform::DialogDriver(dialog).shown(CContrDlg::kDispMax), "1.00");
    platform::DialogDriver(dialog).type(CContrDlg::kPitch, "0.25");
    return platform::DialogDriver(dialog).ok();
  };
  scripted.answer<CContrDlg>(run);
  EXPECT_TRUE(OnKontaHassei(doc, view, 0, prompt, scripted, progress).redraw);
  EXPECT_EQ(label, "表示範囲");
  EXPECT_GT(doc.m_Triangles.m_nTriCount, 0);
  EXPECT_EQ(doc.m_ContGroup[0].GetmyCount(), 5) << "levels 0, 0.25, 0.5, 0.75 and 1";
  EXPECT_DOUBLE_EQ(doc.m_ContPara.GetPitch(0), 0.25);
  // Contours take the display flag from 1 to 3, and the digital map takes it from 2 to 3 in a
  // later test: each command adds its own display and keeps the one already on.
  EXPECT_EQ(doc.m_Inf.m_nDispFlag, 3);
  EXPECT_TRUE(doc.IsModified());
}

// A view that notes what the document shows when it is told of a change.
class ShowingView final : public DocumentView {
 public:
  explicit ShowingView(const CVORN_WINDoc& doc) : doc_(doc) {}
  // Reads the flag at the moment of the call, so the list records both how often the view was told
  // and what it would have drawn each time.
  void document_changed(const DocumentChange&) override { shown.push_back(doc_.m_Inf.m_nDispFlag); }
  std::vector<int> shown;

 private:
  const CVORN_WINDoc& doc_;
};

// Every view of the document is told once, with the contours on by then:
// the switch is part of the commit that traced them.
TEST_F(ResultCommandTest, ContourGenerationTellsEveryViewWithTheContoursOn) {
  CVORN_WINDoc& doc = *h.doc;
  doc.m_Inf.m_nDispFlag = 1;
  ShowingView other(doc);
  doc.AttachView(&other);
  scripted.answer<CContrDlg>([](CContrDlg& dialog) { return platform::DialogDriver(dialog).ok(); });
  OnKontaHassei(doc, view, 0, prompt, scripted, progress);
  // The view is a local object while the document belongs to the fixture and lives longer, so it
  // must be detached before the test returns.
  doc.DetachView(&other);
  EXPECT_EQ(other.shown, std::vector<int>{3});
  EXPECT_EQ(doc.m_Inf.m_nDispFlag, 3);
}

// A progress that notes whether the wait cursor shows at each step.
class CursorWatch final : public WorkProgress {
 public:
  explicit CursorWatch(const platform::CountingWaitCursor& cursor) : cursor_(cursor) {}
  void SetRange(int) override {}
  void Step() override { (cursor_.showing() ? with : without) += 1; }
  bool Cancelled() override { return false; }
  int with = 0, without = 0;

 private:
  const platform::CountingWaitCursor& cursor_;
};

TEST_F(ResultCommandTest, ContourGenerationTriangulatesUnderTheWaitCursor) {
  platform::CountingWaitCursor cursor;
  CursorWatch watch(cursor);
  // Starts as true so that the test also fails if the dialog is never opened; only the dialog's
  // answer can turn it false.
  bool dialog_under_wait_cursor = true;
  const auto run = [&](CContrDlg& dialog) {
    dialog_under_wait_cursor = cursor.showing();
    return platform::DialogDriver(dialog).ok();
  };
  scripted.answer<CContrDlg>(run);
  OnKontaHassei(*h.doc, view, 0, prompt, scripted, watch, &cursor);
  EXPECT_FALSE(dialog_under_wait_cursor);
  EXPECT_EQ(cursor.times_shown(), 1);
  EXPECT_GT(h.doc->m_Triangles.m_nTriCount, 0);
  EXPECT_GT(watch.with, 0) << "the triangulation";
  EXPECT_FALSE(cursor.showing());
}

TEST_F(ResultCommandTest, CancelledContourDialogChangesNothing) {
  const auto run = [](CContrDlg&) { return false; };
  h.doc->m_Inf.m_nKind = 1;
  scripted.answer<CContrDlg>(run);
  EXPECT_TRUE(OnKontaHassei(*h.doc, view, 0, prompt, scripted, progress).redraw);
  // The command still asks for a redraw after a cancel, so the proof that nothing happened lies in
  // the document: no triangles, no contours of the chosen kind and no modified mark.
  EXPECT_EQ(h.doc->m_Triangles.m_nTriCount, 0);
  EXPECT_EQ(h.doc->m_ContGroup[1].GetmyCount(), 0);
  EXPECT_FALSE(h.doc->IsModified());
}

TEST_F(ResultCommandTest, NothingToImportEndsTheCommands) {
  int dialogs = 0;
  scripted.answer<CContrDlg>([&](CContrDlg&) { return ++dialogs > 0; });
  // The third argument carries the outcome of the import. A value of -2 ends both commands before
  // a dialog opens, while 0 and -3 let them go on in the other tests.
  EXPECT_FALSE(OnKontaHassei(*h.doc, view, -2, prompt, scripted, progress).redraw);
  scripted.answer<CDGmapDlg>([&](CDGmapDlg&) { return ++dialogs > 0; });
  EXPECT_FALSE(OnDgmapZenkinyum(*h.doc, view, -2, prompt, scripted).redraw);
  EXPECT_EQ(dialogs, 0);
}

TEST_F(ResultCommandTest, PickingModesNeedContoursOnShow) {
  CVORN_WINDoc& doc = *h.doc;
  doc.m_Inf.m_nDispFlag = 1;
  OnKontaMausu(doc, view);
  EXPECT_EQ(tools.m_nToolMode, 0);
  ASSERT_EQ(Cal_Triangle(doc, doc.Results(), progress), 0);
  doc.m_ContPara.SetZ1(0, 0.5);
  doc.m_ContPara.SetZ2(0, 0.5);
  scripted.answer<CContrDlg>([](CContrDlg& d) { return platform::DialogDriver(d).ok(); });
  OnKontaHassei(doc, view, -3, prompt, scripted, progress);
  const std::pair<CommandOutcome (*)(const DocumentDoor&, ResultToolRequests&), int> modes[] = {
      {OnKontaMausu, kModeContourAdd}, {OnKontaKinyu, kModeContourLabel},
      {OnKontaSakujyo, kModeContourRunDelete}, {OnKontaSakujyo2, kModeContourAreaDelete}};
  for (const auto& [command, mode] : modes) {
    // Resetting the mode before each command keeps the previous command's mode from hiding one
    // that asked for nothing.
    tools.m_nToolMode = 0;
    command(doc, view);
    EXPECT_EQ(tools.m_nToolMode, mode);
  }
  int shown = 0;
  scripted.answer<CContrCfm>([&](CContrCfm&) {
    // The check mode lasts only while the dialog is open, so it has to be read from inside the
    // answer; by the time the command returns, the mode is back to 0.
    shown = tools.m_nToolMode;
    return true;
  });
  OnKontaKakunin(doc, view, scripted, prompt, [] {});
  EXPECT_EQ(shown, kModeContourCheck);
  EXPECT_EQ(tools.m_nToolMode, 0);
}

TEST_F(ResultCommandTest, BaseByCoordinatesSetsTheMapAtOnce) {
  CVORN_WINDoc& doc = *h.doc;
  doc.m_Inf.m_nDispFlag = 2;
  const auto run = [](CDGmapDlg& dialog) {
    platform::DialogDriver drive(dialog);
    EXPECT_EQ(drive.shown(CDGmapDlg::kIntervalX), "1.0") << "the pitch while no interval is stored";
    drive.type(CDGmapDlg::kIntervalX, "5");
    drive.type(CDGmapDlg::kIntervalY, "5");
    drive.type(CDGmapDlg::kBaseX, "5");
    drive.type(CDGmapDlg::kBaseY, "5");
    return drive.ok();
  };
  scripted.answer<CDGmapDlg>(run);
  EXPECT_TRUE(OnDgmapZenkinyuz(doc, view, -3, prompt, scripted).redraw);
  // Base 5 and interval 5 on a mesh from 0 to 10 reach 0, 5 and 10 on each axis, edges included,
  // which gives nine nodes.
  EXPECT_EQ(shown_nodes(h), (std::set<std::pair<int, int>>{{0, 0}, {0, 5}, {0, 10}, {5, 0}, {5, 5}, {5, 10}, {10, 0}, {10, 5}, {10, 10}}));
  EXPECT_EQ(doc.m_Inf.m_nDispFlag, 3);
  EXPECT_EQ(tools.m_nToolMode, 0);
  EXPECT_EQ(tools.m_Dgmap.m_nDgmapInput, 1) << "the base by coordinates, handed over in the tool state";
  EXPECT_DOUBLE_EQ(tools.m_Dgmap.m_DgmapAreaUpper.x, 10.0);
  EXPECT_TRUE(OnDgmapKinyu(doc, view).drawMeshPoints);
  EXPECT_EQ(tools.m_nToolMode, kModeDigitalMapToggle);
}

TEST_F(ResultCommandTest, NearestEdgeSearch) {
  ASSERT_EQ(Cal_Triangle(*h.doc, h.doc->Results(), progress), 0);
  // The point lies 0.02 above the middle of the mesh side from (0, 0) to (1, 0), so the nearest
  // edge joins nodes 0 and 1. A point far outside the mesh gives -1, which callers must test
  // before using the result as an index.
  const int e = TriLine_Search(*h.doc, 0.5, 0.02);
  ASSERT_GE(e, 0);
  EXPECT_EQ(h.doc->m_TriLine.m_pTriLine[static_cast<std::size_t>(e)].m_nPointSt, 0);
  EXPECT_EQ(h.doc->m_TriLine.m_pTriLine[static_cast<std::size_t>(e)].m_nPointEd, 1);
  EXPECT_EQ(TriLine_Search(*h.doc, 100.0, 100.0), -1);
}

}  // namespace
