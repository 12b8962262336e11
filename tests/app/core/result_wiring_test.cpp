// Contour generation and the full digital map by coordinates dispatched
// through the view's command table: the result import first, the dialog,
// the contour notice during the triangulation and tracing, and the view's
// members and redraw afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/core/view.h"
#include "editing/modes/command_ids.h"
#include "app/core/view_commands_computation.h"
#include "app/core/view_commands_results.h"
#include "computation/results/contour_dialog_model.h"
#include "computation/results/digital_map_dialog_model.h"
#include "platform/dialog_model.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/test_folder.h"
#include "tests/computation/contours/harbour_fixture.h"
#include "platform/headless/scripted_dialogs.h"
#include "tests/fixture_writes.h"

namespace {

// A notice that records its life and answers presses from a count.
class FakeNotice final : public ContourNotice {
 public:
  FakeNotice(std::vector<std::string>& events, int& presses) : events_(events), presses_(presses) {
    events_.push_back("notice");
  }
  ~FakeNotice() override { events_.push_back("notice closed"); }
  // Each true uses up one press from the fixture's count, so a count of 1 answers the first poll
  // with true and later polls with false, and the cancel question comes up once.
  bool take_cancel_press() override {
    if (presses_ == 0) return false;
    --presses_;
    return true;
  }
  void show(int, int range) override { lastRange = range; }
  int lastRange = 0;

 private:
  std::vector<std::string>& events_;
  int& presses_;
};

// Open water of 11 x 11 nodes with Kd = 0.1 x, its results imported before
// (the status file says "RT"), in a view with its result commands bound.
class ResultWiring : public ::testing::Test {
 protected:
  ResultWiring() {
    // Saving comes first because it gives the document its path, and the status file written next
    // must share its folder and base name. EXPECT is used since the fatal ASSERT form cannot
    // return from a constructor.
    EXPECT_TRUE(doc().OnSaveDocument((folder_ / "harbour.kvx").string()));
    std::ofstream(folder_ / "harbour.YNO", std::ios::binary) << "RT\r\n";
    view_.m_Gamen = h_.screen;
    view_.set_window(&window_);
    auto computation = bind_view_computation_commands(view_, prompt_, {});
    ViewResultHost host{.dialogs = dialogs_};
    // The pitch is typed even when answer_ is false. OK is then never pressed, because the &&
    // stops before it, and the false result stands for a cancelled dialog.
    dialogs_.answer<CContrDlg>([this](CContrDlg& dialog) {
      events_.push_back("contour dialog");
      platform::DialogDriver(dialog).type(CContrDlg::kPitch, "0.25");
      return answer_ && platform::DialogDriver(dialog).ok();
    });
    dialogs_.answer<CDGmapDlg>([this](CDGmapDlg& dialog) {
      events_.push_back("digital map dialog");
      platform::DialogDriver drive(dialog);
      // Read before anything is typed, so it shows the state in which the command opened the
      // dialog.
      baseFieldsEnabled_ = drive.enabled(CDGmapDlg::kBaseX) && drive.enabled(CDGmapDlg::kBaseY);
      for (const int id : {CDGmapDlg::kIntervalX, CDGmapDlg::kIntervalY, CDGmapDlg::kBaseX, CDGmapDlg::kBaseY})
        drive.type(id, "5");
      return answer_ && drive.ok();
    });
    host.contourNotice = [this] { return std::make_unique<FakeNotice>(events_, presses_); };
    // The computation commands must be bound before this call, because their binding is moved into
    // the result commands here. The host's lambdas hold this fixture, so it must outlive the
    // commands.
    bind_view_result_commands(view_, prompt_, std::move(computation), std::move(host));
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  CVORN_WINDoc& doc() { return *h_.doc; }
  // A failed ASSERT leaves only this helper. The test goes on with its own checks.
  void Dispatch(int id) { ASSERT_TRUE(view_.commands().dispatch(id)) << id; }

  Harbour h_ = make_harbour(HarbourSpec{11, 10.0, false, false, 0.1, 0.0});
  std::filesystem::path folder_ = fresh_test_folder();
  platform::ScriptedDialogs dialogs_;
  platform::ScriptedPrompt prompt_;
  // Members are built in declaration order, so h_ and prompt_ must stay above the view that is
  // constructed from them.
  CVORN_WINView view_{*h_.doc, prompt_};
  platform::RecordingViewWindow window_;
  std::vector<std::string> events_;
  int presses_ = 0;
  bool answer_ = true;
  bool baseFieldsEnabled_ = false;
};

TEST_F(ResultWiring, ContourGenerationTracesUnderTheNoticeAndSwitchesTheContoursOn) {
  fixture_write(doc(), [](CVORN_WINDoc& doc) { doc.m_Inf.m_nDispFlag = 1; }, &view_);
  Dispatch(ID_KONTA_HASSEI);
  EXPECT_EQ(events_, (std::vector<std::string>{"contour dialog", "notice", "notice closed"}));
  EXPECT_GT(doc().m_Triangles.m_nTriCount, 0) << "no triangles yet: triangulated";
  // Kd = 0.1 x runs from 0 to 1 over the nodes, and 1 / 0.25 gives 4 steps, hence 5 levels with
  // both ends counted.
  EXPECT_EQ(doc().m_ContGroup[0].GetmyCount(), 5) << "levels 0, 0.25, 0.5, 0.75 and 1";
  // Contours take the flag from 1 to 3, while the digital map tests take it from 2 to 3. The two
  // displays are thus separate bits, 2 for the contours and 1 for the map, and switching one on
  // must keep the other.
  EXPECT_EQ(doc().m_Inf.m_nDispFlag, 3);
  EXPECT_TRUE(doc().IsModified());
  EXPECT_EQ(window_.redraws, 1);
}

TEST_F(ResultWiring, AConfirmedCancelPressStopsTheGenerationWithoutContours) {
  fixture_write(doc(), [](CVORN_WINDoc& doc) { doc.m_Inf.m_nDispFlag = 1; }, &view_);
  presses_ = 1;
  prompt_.expect("中断", "処理を中断します", platform::Answer::Ok, platform::Buttons::OkCancel);
  Dispatch(ID_KONTA_HASSEI);
  EXPECT_EQ(doc().m_ContGroup[0].GetmyCount(), 0);
  EXPECT_EQ(doc().m_Inf.m_nDispFlag, 1);
  // The notice has to close on the cancelled path too, after the question has been answered.
  EXPECT_EQ(events_.back(), "notice closed");
}

TEST_F(ResultWiring, ACancelledContourDialogShowsNoNoticeAndRedraws) {
  answer_ = false;
  Dispatch(ID_KONTA_HASSEI);
  EXPECT_EQ(events_, std::vector<std::string>{"contour dialog"});
  EXPECT_EQ(doc().m_Triangles.m_nTriCount, 0);
  EXPECT_FALSE(doc().IsModified());
  // A cancelled contour dialog still redraws once, unlike the cancelled digital map dialog, which
  // does not redraw at all.
  EXPECT_EQ(window_.redraws, 1);
}

TEST_F(ResultWiring, WithoutResultsNoneOfTheCommandsOpensItsDialog) {
  std::filesystem::remove(folder_ / "harbour.YNO");
  for (const int id : {ID_KONTA_HASSEI, ID_DGMAP_ZENKINYUM, ID_DGMAP_ZENKINYUZ}) {
    // One message is queued for each command just before its dispatch, so a command that skipped
    // the check would leave it unused and fail in TearDown.
    prompt_.expect("YNO", "計算結果ファイルがありません", platform::Answer::Ok);
    Dispatch(id);
  }
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(window_.redraws, 0);
}

TEST_F(ResultWiring, DigitalMapByCoordinatesSetsTheMapAndKeepsTheToolMode) {
  fixture_write(doc(), [](CVORN_WINDoc& doc) { doc.m_Inf.m_nDispFlag = 2; }, &view_);
  view_.tool_state.m_nToolMode = 82;
  // A value other than -1, so that the reset to -1 checked below can be seen.
  view_.tool_state.m_nPickMesh = 7;
  Dispatch(ID_DGMAP_ZENKINYUZ);
  EXPECT_EQ(events_, std::vector<std::string>{"digital map dialog"});
  EXPECT_EQ(doc().m_Inf.m_nDispFlag, 3);
  EXPECT_TRUE(doc().IsModified());
  EXPECT_EQ(view_.tool_state.m_nToolMode, 82);
  EXPECT_EQ(view_.tool_state.m_nPickMesh, -1);
  EXPECT_EQ(window_.redraws, 1);
  int shown = 0;
  // The comparison adds 1 for each node that is drawn. An interval of 5 from base 5 reaches 0, 5
  // and 10 on each axis of 11 nodes, so 3 x 3 = 9 nodes are expected.
  for (int v = 0; v < doc().m_DigitalMap.GetmsCount(); ++v) shown += doc().m_DigitalMap.GetDrawFlag(v) == 1;
  EXPECT_EQ(shown, 9) << "every fifth node from (5, 5) in both directions";
}

TEST_F(ResultWiring, DigitalMapByMouseAsksTheIntervalsThenWaitsForTheBasePointClick) {
  fixture_write(doc(), [](CVORN_WINDoc& doc) { doc.m_Inf.m_nDispFlag = 2; }, &view_);
  view_.tool_state.m_nPickMesh = 7;
  Dispatch(ID_DGMAP_ZENKINYUM);
  EXPECT_EQ(events_, std::vector<std::string>{"digital map dialog"});
  // The member starts as false, so this check means something only because the event above proves
  // that the dialog was opened.
  EXPECT_FALSE(baseFieldsEnabled_) << "the base point comes from the click";
  EXPECT_EQ(view_.tool_state.m_nToolMode, 103);
  EXPECT_EQ(view_.tool_state.m_nPickMesh, -1);
  EXPECT_EQ(doc().m_Inf.m_nDispFlag, 3);
  EXPECT_DOUBLE_EQ(doc().m_DigitalMap.GetPitch_Y(), 5.0);
  EXPECT_EQ(window_.redraws, 1);
}

TEST_F(ResultWiring, ACancelledDigitalMapDialogLeavesTheToolMode) {
  answer_ = false;
  view_.tool_state.m_nToolMode = 82;
  Dispatch(ID_DGMAP_ZENKINYUM);
  EXPECT_EQ(events_, std::vector<std::string>{"digital map dialog"});
  EXPECT_EQ(view_.tool_state.m_nToolMode, 82);
  EXPECT_EQ(window_.redraws, 0);
}

}  // namespace
