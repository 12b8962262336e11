// Under the offscreen platform: "計算条件設定" and "図面条件設定" of a
// document window open their dialogs on the renderer, and OK stores what
// was typed.
#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "app/core/sen_settei_dialog.h"
#include "app/core/sys_keisan_dialog.h"
#include "app/core/sys_zumen_dialog.h"
#include "app/core/view.h"
#include "editing/modes/command_ids.h"
#include "app/core/view_commands_conditions.h"
#include "app/qt/child_frame.h"
#include "app/qt/main_frame.h"
#include "app/qt/qt_shell.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/memory_profile.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/qt/dialog_renderer.h"
#include "tests/app/core/start_folder.h"
#include "tests/platform/qt/qt_test_app.h"
#include "tests/fixture_writes.h"

namespace {

// Drives the condition commands of a real main window with a new document, from the menu action to
// the stored values. Triggering an action blocks in a modal dialog, so each command test first
// queues a zero timer whose callback finds the active dialog, inspects it, and accepts or rejects
// it. Results are carried out of the callback in captured locals and checked once the trigger
// returns. The size test needs no command and lays both dialogs out directly on the renderer.
// Messages go through one scripted prompt, which must be used up at the end of a test.
class ConditionsWindow : public ::testing::Test {
 protected:
  // The folder takes the running test's name, which keeps the tests apart. This body runs after
  // the members are built, so the frame is made in SetUp, when the application is sure to exist.
  ConditionsWindow() : folder_(::testing::UnitTest::GetInstance()->current_test_info()->name()) { qt_test_app(); }
  // The ASSERT macros return from the function and so cannot stand in a constructor; a failure
  // here also keeps the test body from running without a frame.
  void SetUp() override {
    ASSERT_TRUE(shell_.create_main_frame());
    frame = shell_.frame();
    ASSERT_TRUE(frame->OnFileNew());
    frame->actions().refresh();
  }
  void TearDown() override { EXPECT_TRUE(prompt.expect_all_used()) << prompt.report(); }

  // Declared before the shell and so destroyed after it: the folder, prompt and profile outlast
  // the windows.
  TemporaryStartFolder folder_;
  platform::ScriptedPrompt prompt;
  platform::MemoryProfile profile_;
  QtShell shell_{prompt, profile_};
  CMainFrame* frame = nullptr;
};

TEST_F(ConditionsWindow, TheCommandOpensTheDialogAndOkStoresItsValues) {
  ASSERT_TRUE(frame->actions().has_action(ID_KEISAN_SET));
  EXPECT_TRUE(frame->actions().action(ID_KEISAN_SET)->isEnabled());

  // The new document's conditions made usable, but for the wave height
  // typed below.
  CVORN_WINDoc& conditions = frame->active_child()->document().document();
  fixture_write(conditions, [](CVORN_WINDoc& doc) {
    doc.m_Inf.m_dPeriod = 8.0;
    doc.m_CalArea.SetMeshCountX(11);
    doc.m_CalArea.SetMeshCountY(11);
  });
  QString title;
  QString shown;
  int edits = 0;
  int compass_cards = 0;
  // Must be queued before the trigger below, which does not return while the dialog is open. The
  // timer fires inside the dialog's own event loop. If no dialog came up, the locals keep their
  // initial values and the checks after the trigger fail.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    title = dialog->windowTitle();
    dialog->grab().save(QString::fromStdString(std::string(TEST_OUTPUT_DIR) + "/kestrow_conditions_dialog.png"));
    for (const QLabel* label : dialog->findChildren<QLabel*>())
      compass_cards += !label->pixmap().isNull() && label->pixmap().size() == QSize(72, 72) ? 1 : 0;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
      ++edits;
      // The wave height is the first field the user types into.
      if (edits == 1) {
        edit->setText("2.345");
        // setText does not move the focus, so leaving the field is played by sending the event.
        // The field then rewrites 2.345 as 2.35.
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(edit, &leave);
        shown = edit->text();
      }
    }
    // Ends the modal loop, and with it the blocked trigger.
    dialog->accept();
  });
  frame->actions().action(ID_KEISAN_SET)->trigger();
  EXPECT_EQ(title, QString::fromUtf8("計算条件"));
  EXPECT_GT(edits, 10);
  EXPECT_EQ(compass_cards, 1) << "the compass card beside the angle fields";
  EXPECT_EQ(shown, "2.35");
  const CVORN_WINDoc& doc = *frame->active_child()->view().GetDocument();
  // The value stored is the rounded one on display, not the 2.345 that was typed.
  EXPECT_DOUBLE_EQ(doc.m_Inf.m_dWaveHeight, 2.35);
  EXPECT_TRUE(doc.IsModified());
}

// Both dialogs fit a screen of 1366 by 768 (less its panel and the title
// bar), their group boxes holding their fields.
TEST_F(ConditionsWindow, BothDialogsFitASmallScreenWithTheirFieldsInTheirBoxes) {
  CSys_Keisan keisan(prompt);
  CSys_Zumen zumen(prompt, Vorn_Initial);
  // Pairs a field with the title of the group box that should hold it; both dialogs go through the
  // same checks by way of their common base.
  struct Shown {
    platform::DialogModel* model;
    int field;
    const char* box;
  };
  for (const Shown& shown : {Shown{&keisan, CSys_Keisan::kWaveHeight, "共通条件"},
                             Shown{&keisan, CSys_Keisan::kMeshPitch, "計算領域"},
                             Shown{&zumen, CSys_Zumen::kMarginTop, "図面枠"},
                             Shown{&zumen, CSys_Zumen::kMouseTolerance, "同一点とみなす許容誤差"}}) {
    platform::DialogRenderer renderer(*shown.model);
    const QSize size = renderer.sizeHint();
    // 680 of the 768 rows leaves 88 for the panel and the title bar.
    EXPECT_LE(size.height(), 680) << shown.box;
    EXPECT_LE(size.width(), 1366) << shown.box;
    // The cast gives null when the field's direct parent is not a group box, so a field laid
    // straight on the dialog fails the next line.
    auto* box = qobject_cast<QGroupBox*>(renderer.widget(shown.field)->parentWidget());
    ASSERT_NE(box, nullptr) << shown.box;
    EXPECT_EQ(box->title(), QString::fromUtf8(shown.box));
  }
}

TEST_F(ConditionsWindow, TheDrawingConditionsCommandOpensItsDialog) {
  ASSERT_TRUE(frame->actions().has_action(ID_SYS_ZUMEN));

  QString title;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    title = dialog->windowTitle();
    dialog->grab().save(QString::fromStdString(std::string(TEST_OUTPUT_DIR) + "/kestrow_drawing_conditions_dialog.png"));
    dialog->reject();
  });
  frame->actions().action(ID_SYS_ZUMEN)->trigger();
  EXPECT_EQ(title, QString::fromUtf8("図面設定"));
  // The dialog was rejected, and a cancelled dialog must not mark the document as changed.
  EXPECT_FALSE(frame->active_child()->view().GetDocument()->IsModified());
}

// "使用反射率設定": the ten screen pictures and the eleven styles of every
// combo with their pictures, OK storing the styles chosen.
TEST_F(ConditionsWindow, TheLineTypeSettingsDialogShowsItsPicturesAndStoresTheStyles) {
  ASSERT_TRUE(frame->actions().has_action(ID_SYS_SEN));
  QString title;
  int combos = 0, pictured_items = 0, pictures = 0;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    title = dialog->windowTitle();
    for (QComboBox* combo : dialog->findChildren<QComboBox*>()) {
      ++combos;
      EXPECT_EQ(combo->count(), 11);
      // Counts over all combos together: 10 combos of 11 items must give 110.
      for (int k = 0; k < combo->count(); ++k) pictured_items += combo->itemIcon(k).isNull() ? 0 : 1;
    }
    // The 60 by 18 size picks the line pictures out from the text labels, which have no pixmap.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (!label->pixmap().isNull() && label->pixmap().size() == QSize(60, 18)) ++pictures;
    }
    // The list is opened so that its popup window can be grabbed as well, and closed again before
    // the dialog is accepted.
    dialog->findChildren<QComboBox*>().front()->showPopup();
    dialog->grab().save(QString::fromStdString(std::string(TEST_OUTPUT_DIR) + "/kestrow_line_type_dialog.png"));
    if (QWidget* popup = dialog->findChildren<QComboBox*>().front()->view()->window())
      popup->grab().save(QString::fromStdString(std::string(TEST_OUTPUT_DIR) + "/kestrow_line_type_styles.png"));
    dialog->findChildren<QComboBox*>().front()->hidePopup();
    dialog->accept();
  });
  frame->actions().action(ID_SYS_SEN)->trigger();
  EXPECT_EQ(title, QString::fromUtf8("反射率設定"));
  EXPECT_EQ(combos, 10);
  EXPECT_EQ(pictured_items, 10 * 11) << "every item carries its picture";
  EXPECT_EQ(pictures, 10);
  // No style was changed above, so OK by itself is enough to mark the document as modified.
  EXPECT_TRUE(frame->active_child()->view().GetDocument()->IsModified());
}

}  // namespace
