// Under the offscreen platform: the commands of the built parts exist in
// the main window, are enabled, and reach their handlers; the busy notice
// box is shown while its step runs.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/core/view.h"
#include "editing/modes/command_ids.h"
#include "app/core/view_commands_computation.h"
#include "app/qt/busy_notice_box.h"
#include "app/qt/child_frame.h"
#include "app/qt/contour_notice_box.h"
#include "app/qt/main_frame.h"
#include "app/qt/qt_shell.h"
#include "computation/pipeline_texts.h"
#include "computation/results/contour_notice_progress.h"
#include "editing/imports/import_commands.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/start_folder.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

// The commands that must exist as an action of the main window and also have a handler in the
// view; an id added here is checked for both.
constexpr int kWiredCommands[] = {ID_DXF_OPEN,      ID_CSV_OPEN,       ID_OLDFILE_OPEN,    ID_KEISAN_KEISAN,
                                  ID_KEISAN_CALDATA, ID_KONTA_HASSEI, ID_DGMAP_ZENKINYUM, ID_DGMAP_ZENKINYUZ};

// Starts a main window with one new, untitled plan for each test. The prompt and the profile are
// declared before the shell that is given them, and the start folder before all of these, so it
// outlives them.
class WiredWindow : public ::testing::Test {
 protected:
  // The folder is named after the running test, which keeps the tests apart. qt_test_app() runs
  // only after the members are built, so creating the window has to wait for SetUp.
  WiredWindow() : folder_(::testing::UnitTest::GetInstance()->current_test_info()->name()) { qt_test_app(); }
  void SetUp() override {
    // A failed ASSERT in SetUp skips the test body, so the tests can use frame_ without checking
    // it.
    ASSERT_TRUE(shell_.create_main_frame());
    frame_ = shell_.frame();
    ASSERT_TRUE(frame_->OnFileNew());
  }

  TemporaryStartFolder folder_;
  platform::ScriptedPrompt prompt_;
  platform::MemoryProfile profile_;
  QtShell shell_{prompt_, profile_};
  CMainFrame* frame_ = nullptr;
};

TEST_F(WiredWindow, TheBuiltCommandsExistAreEnabledAndBoundByTheView) {
  // Brings the enabled states up to date with the open plan before they are read.
  frame_->actions().refresh();
  const CVORN_WINView& view = frame_->active_child()->view();
  for (const int id : kWiredCommands) {
    // Fatal, because the next line dereferences the action.
    ASSERT_TRUE(frame_->actions().has_action(id)) << id;
    EXPECT_TRUE(frame_->actions().action(id)->isEnabled()) << id;
    EXPECT_TRUE(view.commands().has(id)) << id;
  }
}

// The plan has no file yet, so both commands stop at the request to save first. Each trigger needs
// its own expectation, queued beforehand, since the prompt is answered inside trigger().
TEST_F(WiredWindow, ComputationCommandsReachThePipeline) {
  // An untitled plan: the pipeline, not the placeholder, answers.
  prompt_.expect(pipeline_text::kSaveCaption, pipeline_text::kSaveFirst, platform::Answer::Ok);
  frame_->actions().action(ID_KEISAN_CALDATA)->trigger();
  prompt_.expect(pipeline_text::kSaveCaption, pipeline_text::kSaveFirst, platform::Answer::Ok);
  frame_->actions().action(ID_KEISAN_KEISAN)->trigger();
  EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report();
  // A refused start must not leave the view marked as computing.
  EXPECT_FALSE(frame_->active_child()->view().computation_running());
}

// Finds a visible dialog by its title among the top-level widgets, or returns nullptr. The notice
// objects do not hand out their dialog, so the tests look for it on the screen, and search again
// after the notice is gone instead of using the old pointer.
QDialog* shown_notice(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QDialog*>(w);
    if (box && box->isVisible() && box->windowTitle() == title) return box;
  }
  return nullptr;
}

TEST_F(WiredWindow, TheBusyNoticeIsShownForTheLifeOfItsObject) {
  const QString title = QString::fromUtf8(pipeline_text::kNoticeTitle);
  {
    // The factory is given the parent frame and returns a callable that makes the box from a title
    // and a text. The box lives as long as notice, so the end of this block must take it off the
    // screen.
    auto notice = busy_notice_box_factory(frame_)(pipeline_text::kNoticeTitle, pipeline_text::kNoticeText);
    ASSERT_NE(notice, nullptr);
    QDialog* box = shown_notice(title);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isModal());
    const QLabel* label = box->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(pipeline_text::kNoticeText));
  }
  EXPECT_EQ(shown_notice(title), nullptr);
}

// Unlike the busy notice, this box blocks the rest of the application, and it is already visible
// before the first show() call.
TEST_F(WiredWindow, TheContourNoticeShowsItsBarAndCountsEachCancelPress) {
  const QString title = QString::fromUtf8(ContourNoticeProgress::kTitle);
  {
    std::unique_ptr<ContourNotice> notice = make_contour_notice_box(frame_);
    QDialog* box = shown_notice(title);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    // The first number is the bar's value, the second its maximum.
    notice->show(3, 8);
    const QProgressBar* bar = box->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 8);
    EXPECT_EQ(bar->value(), 3);
    QPushButton* cancel = box->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QString::fromUtf8("キャンセル"));
    // Taking a press also clears it: false before the click, true once after it, then false again.
    EXPECT_FALSE(notice->take_cancel_press());
    cancel->click();
    EXPECT_TRUE(notice->take_cancel_press());
    EXPECT_FALSE(notice->take_cancel_press()) << "one answer for each press";
  }
  EXPECT_EQ(shown_notice(title), nullptr);
}

}  // namespace
