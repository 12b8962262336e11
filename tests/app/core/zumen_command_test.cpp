/*
 * Runs the drawing-settings command from dispatch to its effects. The command opens the dialog
 * through dialogs_, which hands it to the test's own user function; that function works the fields
 * and returns whether the dialog ended with OK. Tests then look at the document, the view's angle,
 * the results file beside the plan and the count of redraws. Document and view each hold the
 * screen angle, so a test that needs a certain angle sets both.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <limits>
#include <fstream>
#include <functional>

#include "app/core/sys_zumen_dialog.h"
#include "editing/modes/command_ids.h"
#include "app/core/view.h"
#include "app/core/view_commands_conditions.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/headless/recording_view_window.h"
#include "platform/headless/scripted_dialogs.h"
#include "tests/fixture_writes.h"

namespace {

using Z = CSys_Zumen;
namespace fs = std::filesystem;
using User = std::function<bool(Z&, platform::DialogDriver&)>;

class ZumenCommand : public ::testing::Test {
 protected:
  ZumenCommand() : doc_(&prompt_), view_(doc_, prompt_) {
    view_.set_window(&window_);
    folder_ = fs::path(TEST_OUTPUT_DIR) / "app_conditions" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    doc_.SetPathName((folder_ / "plan.kvx").string());
    // Stands in for the results of an earlier calculation, so a test can see whether the command
    // deletes them.
    std::ofstream(folder_ / "plan.YNO") << "YT\r\n";
    // Registered once, but it looks up user_ at the time of the call, so each run() brings its own
    // behaviour.
    dialogs_.answer<Z>([this](Z& dialog) {
      platform::DialogDriver driver(dialog);
      return user_(dialog, driver);
    });
    bind_view_condition_commands(view_, prompt_, ConditionCommandHost{.dialogs = dialogs_, .defaults = &defaults_});
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  void run(User user) {
    // Must be stored before the dispatch, which calls it. A failed ASSERT leaves only this helper,
    // not the test that called it.
    user_ = std::move(user);
    ASSERT_TRUE(view_.commands().dispatch(ID_SYS_ZUMEN));
  }
  // The document read with screen angle `angle`, its view showing it.
  void screen_angle_read(double angle) {
    fixture_write(doc_, [angle](CVORN_WINDoc& doc) { doc.m_Inf.m_dScreenAngle = angle; }, &view_);
    // Writing the document's angle is not relied on to turn the view, so the view is set to the
    // same angle.
    view_.m_Gamen.SetAngle(angle);
  }
  double view_angle() const {
    double angle = 0.0;
    view_.m_Gamen.GetAngle(angle);
    return angle;
  }

  platform::ScriptedDialogs dialogs_;
  platform::ScriptedPrompt prompt_;
  CVorn_Inf defaults_;
  CVORN_WINDoc doc_;
  CVORN_WINView view_;
  platform::RecordingViewWindow window_;
  fs::path folder_;
  User user_;
};

TEST_F(ZumenCommand, TheRotationShowsTheScreenAngleNegatedAndTurnsTheScreenOnOk) {
  screen_angle_read(30.0);
  run([](Z&, platform::DialogDriver& driver) {
    EXPECT_EQ(driver.shown(Z::kRotation), "-30");
    // 330 is within the dialog's range of 0 to 359; it is stored negated as it is, -330, and not
    // reduced to the equal angle 30.
    driver.type(Z::kRotation, "330");
    return driver.ok();
  });
  EXPECT_DOUBLE_EQ(view_angle(), -330.0);
  EXPECT_DOUBLE_EQ(doc_.m_Inf.m_dScreenAngle, -330.0);
  // No results were set in the document, so the turn leaves the file in place.
  EXPECT_TRUE(fs::exists(folder_ / "plan.YNO"));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(window_.redraws, 1);
}

TEST_F(ZumenCommand, ANegativeAngleIsTruncatedTowardZero) {
  screen_angle_read(-30.7);
  run([](Z&, platform::DialogDriver& driver) {
    // -30.7 is negated to 30.7 and its fraction cut off.
    EXPECT_EQ(driver.shown(Z::kRotation), "30");
    driver.cancel();
    return false;
  });
  // Cancel must not write the truncated number back: the angle keeps its .7.
  EXPECT_DOUBLE_EQ(view_angle(), -30.7);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(window_.redraws, 1);
}

// Paper and direction are indexes into the dialog's lists, the margins are as typed, and height
// and width are the frame expected from them.
struct FrameCase {
  int paper, direction, top, bottom, right, left;
  int height, width;
};

TEST_F(ZumenCommand, OkDerivesTheFrameFromPaperAndMargins) {
  const FrameCase cases[] = {
      {4, 1, 10, 10, 15, 15, 257, 180},  // Ａ４ portrait
      {4, 0, 10, 10, 10, 10, 170, 277},  // Ａ４ landscape
      {0, 0, 500, 500, 10, 10, 0, 1169},  // Ａ０, margins past the paper
  };
  for (const FrameCase& c : cases) {
    // The rounds share one document and each opens with what the last OK stored, so every value
    // the frame depends on is entered anew.
    run([&c](Z&, platform::DialogDriver& driver) {
      driver.select(Z::kPaperSize, c.paper);
      driver.select(Z::kOrientation, c.direction);
      driver.type(Z::kMarginTop, std::to_string(c.top));
      driver.type(Z::kMarginBottom, std::to_string(c.bottom));
      driver.type(Z::kMarginRight, std::to_string(c.right));
      driver.type(Z::kMarginLeft, std::to_string(c.left));
      return driver.ok();
    });
    EXPECT_EQ(doc_.m_Inf.m_nFrameHeight, c.height) << c.paper << "/" << c.direction;
    EXPECT_EQ(doc_.m_Inf.m_nFrameWidth, c.width) << c.paper << "/" << c.direction;
  }
}

TEST_F(ZumenCommand, TheDisplaySwitchesGoThroughTheDisplayFlag) {
  fixture_write(doc_, [](CVORN_WINDoc& doc) {
    // The colour map starts at 5 to show that any nonzero value reads as on and is written back as
    // 1, although its check is not touched.
    doc.m_Inf.m_nDispFlag = 2;
    doc.m_Inf.m_nColorMap = 5;
    doc.m_Inf.m_nTerrainLines = 0;
  }, &view_);
  run([](Z&, platform::DialogDriver& driver) {
    // With the terrain lines off the depth choice opens disabled; this has to be read before the
    // click below turns them on.
    EXPECT_FALSE(driver.enabled(Z::kDepthOn));
    driver.click(Z::kDigitalMap);
    driver.click(Z::kTerrainMap);
    return driver.ok();
  });
  // Clicking the digital map check on adds 1 to the flag and keeps the 2 that was there.
  EXPECT_EQ(doc_.m_Inf.m_nDispFlag, 3);
  EXPECT_EQ(doc_.m_Inf.m_nColorMap, 1);
  EXPECT_EQ(doc_.m_Inf.m_nTerrainLines, 1);
}

TEST_F(ZumenCommand, SetDefaultsThenCancelKeepsTheDefaultsAndLeavesTheDocument) {
  // A copy, to compare with after the command.
  const CVorn_Inf before = doc_.m_Inf;
  run([](Z&, platform::DialogDriver& driver) {
    driver.type(Z::kMouseTolerance, "9");
    driver.click(Z::kSetDefaults);
    driver.cancel();
    return false;
  });
  // The button stores at once, so the later Cancel does not take the defaults back, while the
  // document keeps its old value.
  EXPECT_EQ(defaults_.m_nMouseTol, 9);
  EXPECT_EQ(doc_.m_Inf.m_nMouseTol, before.m_nMouseTol);
  EXPECT_FALSE(doc_.IsModified());
}

}  // namespace

namespace {

// Turning the screen moves the computation area: with results the command
// asks first; Yes turns and discards them, No keeps the rotation and the
// results while the other values are taken.
TEST_F(ZumenCommand, ATurnWithResultsAsksAndNoKeepsTheRotationAndTheResults) {
  // No has to come first: it leaves plan.YNO in place for the second round, whereas Yes deletes it
  // and nothing here writes it again.
  for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
    // A nonzero count is what makes the document have results; the Yes round brings it down to 0.
    fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_DigitalMap.SetalCount(4); }, &view_);
    // Cleared in each round, or the flag from the first would still be up in the second.
    doc_.SetModifiedFlag(false);
    fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_Inf.m_nScale = 500; }, &view_);
    screen_angle_read(-30.0);
    prompt_.expect("Kestrow", "画面を回転すると計算結果は破棄されます。回転しますか？", answer,
                   platform::Buttons::YesNo);
    run([](Z&, platform::DialogDriver& driver) {
      driver.type(Z::kRotation, "45");
      driver.type(Z::kScale, "1000");
      return driver.ok();
    });
    const bool yes = answer == platform::Answer::Yes;
    EXPECT_DOUBLE_EQ(view_angle(), yes ? -45.0 : -30.0);
    // The new scale is taken with either answer; only the rotation depends on it.
    EXPECT_EQ(doc_.m_Inf.m_nScale, 1000);
    EXPECT_EQ(doc_.m_DigitalMap.GetalCount(), yes ? 0 : 4);
    EXPECT_EQ(fs::exists(folder_ / "plan.YNO"), !yes);
    EXPECT_TRUE(doc_.IsModified());
  }
}

TEST_F(ZumenCommand, WithResultsAndTheSameRotationNothingIsAsked) {
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_DigitalMap.SetalCount(4); }, &view_);
  screen_angle_read(-30.0);
  // The dialog opens with 30 and returns 30, which is the -30 the view already has, so there is no
  // turn to ask about. OK still marks the document modified.
  run([](Z&, platform::DialogDriver& driver) { return driver.ok(); });
  EXPECT_EQ(doc_.m_DigitalMap.GetalCount(), 4);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(ZumenCommand, HugeOrNaNNumbersAreHeldToTheWholeNumbersTheDialogHolds) {
  fixture_write(doc_, [](CVORN_WINDoc& doc) { doc.m_Inf.m_dTabletTol = 1e300; }, &view_);
  screen_angle_read(std::numeric_limits<double>::quiet_NaN());
  run([](Z& d, platform::DialogDriver& driver) {
    // Converting a double outside the range of int, or a NaN, is undefined in C++, so the values
    // are limited first: 1e300 becomes INT_MAX and NaN becomes 0.
    EXPECT_EQ(d.m_nTabletTolerance, INT_MAX);
    EXPECT_EQ(d.m_nRotation, 0);
    driver.cancel();
    return false;
  });
}

}  // namespace
