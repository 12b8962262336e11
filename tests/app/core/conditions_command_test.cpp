/*
 * Drives the calculation-conditions command of a view through a scripted dialog and checks what
 * reaches the document, whether the results file beside the plan survives and how often the window
 * redraws. The fixture loads the document with known conditions, writes a results file, and
 * registers an answer that passes the K dialog to the lambda given to run(). That lambda reads or
 * types field texts and closes the dialog with ok or cancel, and its return value becomes the
 * dialog's answer. Checks on the document come after run() returns, when the command has finished.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/core/sys_keisan_dialog.h"
#include "editing/modes/command_ids.h"
#include "app/core/view.h"
#include "app/core/view_commands_conditions.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/text.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_dialogs.h"
#include "tests/fixture_writes.h"

namespace {

using K = CSys_Keisan;
namespace fs = std::filesystem;

class ConditionsCommand : public ::testing::Test {
 protected:
  ConditionsCommand() : doc_(&prompt_), view_(doc_, prompt_) {
    view_.set_window(&window_);
    // The cancel test expects an unmodified document and exactly one redraw, so this setup must
    // leave neither a modified flag nor a counted redraw behind.
    FixtureWrites writes(doc_, &view_);
    CVorn_Inf& inf = doc_.m_Inf;
    inf.m_nWaveType = 0;
    inf.m_dWaveHeight = 1.5;
    inf.m_dPeriod = 7.0;
    inf.SetTideAndGround(0.0, -6.0);
    // The fraction is deliberate input: the dialog holds this value as a whole number, so 25.7 is
    // shown as 25 and comes back as 25.0 on OK.
    inf.m_dSmax = 25.7;
    inf.m_nFreqDivisions = 10;
    inf.m_nDirDivisions = 8;
    inf.m_strDirection16 = platform::utf8_to_cp932("南");
    doc_.m_CalArea.SetMeshPitch(10.0);
    doc_.m_CalArea.SetMeshCountX(57);
    doc_.m_CalArea.SetMeshCountY(35);
    doc_.m_CalArea.SetPoint(100.0, 200.0);
    folder_ = fs::path(TEST_OUTPUT_DIR) / "app_conditions" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The folder is named after the running test, so tests do not share files, and clearing it
    // stops a results file from an earlier run from deciding results_kept().
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    doc_.SetPathName((folder_ / "plan.kvx").string());
    // The file has the plan's stem and folder, which is where results_kept() looks. The temporary
    // stream closes at the end of the statement, so the file is complete before a command runs.
    std::ofstream(folder_ / "plan.YNO") << "YT\r\n";
    // Registered once, but user_ is looked up at the time the dialog runs, so successive run()
    // calls can swap the lambda. With no lambda set, the dialog is confirmed as it stands.
    dialogs_.answer<K>([this](K& dialog) {
      ++runs_;
      platform::DialogDriver driver(dialog);
      return user_ ? user_(dialog, driver) : driver.ok();
    });
    bind_view_condition_commands(view_, prompt_, ConditionCommandHost{.dialogs = dialogs_, .defaults = nullptr});
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  void run(std::function<bool(K&, platform::DialogDriver&)> user) {
    user_ = std::move(user);
    // A failed ASSERT here leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(view_.commands().dispatch(ID_KEISAN_SET));
  }
  bool results_kept() const { return fs::exists(folder_ / "plan.YNO"); }

  platform::ScriptedDialogs dialogs_;
  // Members are built in declaration order, so prompt_ must stay before doc_, and doc_ before
  // view_, because the constructors take them.
  platform::ScriptedPrompt prompt_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  platform::RecordingViewWindow window_;
  fs::path folder_;
  int runs_ = 0;
  std::function<bool(K&, platform::DialogDriver&)> user_;
};

TEST_F(ConditionsCommand, TheDialogShowsTheDocumentsConditions) {
  K* seen = nullptr;
  run([&](K& d, platform::DialogDriver& driver) {
    seen = &d;
    EXPECT_EQ(driver.shown(K::kPeriod), "7.00");
    EXPECT_EQ(driver.shown(K::kGroundHeight), "-6.00");
    EXPECT_EQ(driver.shown(K::kSmax), "25");
    EXPECT_EQ(driver.shown(K::kFreqDivisions), "10");
    EXPECT_EQ(driver.shown(K::kMeshCountX), "57");
    EXPECT_EQ(driver.shown(K::kOriginY), "200.000");
    EXPECT_EQ(driver.shown(K::kDirection16), "南");
    EXPECT_EQ(driver.shown(K::kDivRatioRegular), "8");
    driver.cancel();
    return false;
  });
  // The expectations inside the lambda would pass unnoticed if the dialog never opened; these two
  // checks prove it ran, and ran once.
  EXPECT_NE(seen, nullptr);
  EXPECT_EQ(runs_, 1);
}

TEST_F(ConditionsCommand, CancelChangesNothingButRedraws) {
  run([](K&, platform::DialogDriver& driver) {
    driver.type(K::kMeshPitch, "5");
    driver.type(K::kPeriod, "9");
    driver.cancel();
    return false;
  });
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_DOUBLE_EQ(doc_.m_CalArea.GetMeshPitch(), 10.0);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dPeriod, 7.0);
  EXPECT_TRUE(results_kept());
  // The command redraws once after a cancel too, just as it does after OK.
  EXPECT_EQ(window_.redraws, 1);
}

TEST_F(ConditionsCommand, OkStoresEveryValue) {
  run([](K&, platform::DialogDriver& driver) {
    driver.click(K::kIrregular);
    driver.type(K::kWaveHeight, "2.345");
    driver.type(K::kTideLevel, "1.8");
    driver.type(K::kGroundHeight, "-8");
    driver.type(K::kSmax, "75");
    driver.type(K::kFreqDivisions, "12.5");
    driver.type(K::kDivRatioIrregular, "5");
    driver.type(K::kDirection16, "ＳＳＷ");
    return driver.ok();
  });
  const CVorn_Inf& inf = doc_.m_Inf;
  EXPECT_EQ(inf.m_nWaveType, 1);
  // 2.345 is stored to two decimals, rounded up to 2.35.
  EXPECT_DOUBLE_EQ(inf.m_dWaveHeight, 2.35);
  EXPECT_DOUBLE_EQ(inf.m_dTideLevel, 1.8);
  EXPECT_DOUBLE_EQ(inf.m_dGroundHeight, -8.0);
  // The depth is not typed but follows from tide level minus ground height: 1.8 - (-8.0) = 9.8.
  EXPECT_DOUBLE_EQ(inf.m_dDepth, 9.8);
  EXPECT_DOUBLE_EQ(inf.m_dSmax, 75.0);
  // The count is a whole number, so the typed 12.5 ends up as 12.
  EXPECT_EQ(inf.m_nFreqDivisions, 12);
  EXPECT_EQ(inf.m_nDivIrregular, 5);
  EXPECT_EQ(inf.m_strDirection16, platform::utf8_to_cp932("ＳＳＷ"));
  EXPECT_TRUE(doc_.IsModified());
  // None of the fields typed above belongs to the mesh, so the results stay.
  EXPECT_TRUE(results_kept());
  EXPECT_EQ(window_.redraws, 1);
}

TEST_F(ConditionsCommand, OkWithoutAChangeStillMarksTheDocumentModified) {
  run([](K&, platform::DialogDriver& driver) { return driver.ok(); });
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_TRUE(results_kept());
  // OK stores what the dialog holds, not only edited fields, so the untouched 25.7 loses its
  // fraction.
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dSmax, 25.0);
}

struct MeshCase {
  const char* what;
  int id;
  const char* text;  // entered and confirmed with Enter
  bool discarded;
};

// The cases bracket the tolerance of the comparison: an origin move of 0.00002 m discards the
// results while 0.000005 m does not, and a pitch off by 0.00005 m still counts as the same mesh.
TEST_F(ConditionsCommand, ResultsAreDiscardedOnlyWhenTheMeshChanges) {
  const MeshCase cases[] = {
      {"direction text", K::kDirection16, "北北東", false},
      {"period", K::kPeriod, "9.00", false},
      {"origin x by 0.00002 m", K::kOriginX, "100.00002", true},
      {"origin y by 0.000005 m", K::kOriginY, "200.000005", false},
      {"pitch by 0.00005 m", K::kMeshPitch, "10.00005", false},
      {"pitch", K::kMeshPitch, "10.5", true},
      {"count x", K::kMeshCountX, "58", true},
      {"count y", K::kMeshCountY, "34", true},
  };
  for (const MeshCase& c : cases) {
    // A case may change the mesh and remove the results file, so both are put back first.
    // Otherwise a leftover pitch of 10.5 would make the next case look like a mesh change.
    fixture_write(doc_, [](CVORN_WINDoc& doc) {
      doc.m_CalArea.SetMeshPitch(10.0);
      doc.m_CalArea.SetMeshCountX(57);
      doc.m_CalArea.SetMeshCountY(35);
      doc.m_CalArea.SetPoint(100.0, 200.0);
    }, &view_);
    std::ofstream(folder_ / "plan.YNO") << "YT\r\n";
    run([&c](K& d, platform::DialogDriver& driver) {
      d.field(c.id).text = c.text;
      return driver.ok();
    });
    EXPECT_EQ(!results_kept(), c.discarded) << c.what;
    EXPECT_TRUE(doc_.IsModified()) << c.what;
  }
  // The later rounds restored the origin after the 200.000005 case, and their OK stored it
  // unchanged.
  EXPECT_DOUBLE_EQ(doc_.m_CalArea.GetPoint().y, 200.0);
}

TEST_F(ConditionsCommand, ASmallOriginMoveIsStoredThoughTheResultsStay) {
  run([](K& d, platform::DialogDriver& driver) {
    d.field(K::kOriginY).text = "200.000005";
    return driver.ok();
  });
  EXPECT_TRUE(results_kept());
  // The full value is stored, not the three decimals in which the dialog shows the origin.
  EXPECT_DOUBLE_EQ(doc_.m_CalArea.GetPoint().y, 200.000005);
}

TEST_F(ConditionsCommand, ARefusedDepthKeepsTheDialogOpenAndTheDocumentUnchanged) {
  prompt_.expect("計算条件", "計算水深(設計潮位－地盤高)は正数となるように指定して下さい。", platform::Answer::Ok);
  run([](K&, platform::DialogDriver& driver) {
    driver.type(K::kGroundHeight, "0.5");
    // Tide 0.0 minus ground 0.5 gives a depth of -0.5, which is refused. The dialog is then still
    // open, so the lambda has to close it with cancel.
    EXPECT_FALSE(driver.ok());
    driver.cancel();
    return false;
  });
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dGroundHeight, -6.0);
}

}  // namespace

namespace {

TEST_F(ConditionsCommand, AHugeSmaxIsHeldToTheWholeNumbersTheDialogHolds) {
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_Inf.m_dSmax = 1e300; }, &view_);
  run([](K& d, platform::DialogDriver& driver) {
    // 1e300 does not fit an int, and converting it directly would be undefined behaviour, so the
    // dialog's value is held at INT_MAX.
    EXPECT_EQ(d.m_nSmax, INT_MAX);
    driver.cancel();
    return false;
  });
}

}  // namespace
