/*
 * Acts on the widgets of a Qt dialog as a user would and compares them with the dialog object they
 * stand for. Each test starts the Qt test application, then builds the scripted prompt, the sample
 * dialog on that prompt and the renderer on that dialog. Edits go in through the widgets, the
 * values come out in the dialog's members, and messages go to the prompt, which reports at the end
 * whether its script was kept.
 */
#include "platform/qt/dialog_renderer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/headless/scripted_prompt.h"
#include "tests/platform_gui/qt_test_app.h"
#include "tests/platform_gui/sample_dialog.h"

namespace {

TEST(DialogRenderer, BuildsTheFieldsAndForwardsTheUsersActions) {
  qt_test_app();
  platform::ScriptedPrompt prompt;
  SampleDialog dialog(prompt);
  platform::DialogRenderer renderer(dialog);
  EXPECT_EQ(renderer.windowTitle(), QString::fromUtf8("計算条件"));

  auto* pitch = qobject_cast<QLineEdit*>(renderer.widget(SampleDialog::kPitch));
  auto* count = qobject_cast<QLineEdit*>(renderer.widget(SampleDialog::kCount));
  auto* use = qobject_cast<QCheckBox*>(renderer.widget(SampleDialog::kUseCount));
  auto* kind = qobject_cast<QComboBox*>(renderer.widget(SampleDialog::kKind));
  // qobject_cast gives null for a missing widget or one of another class, so this stops the test
  // before any of the pointers is used.
  ASSERT_TRUE(pitch && count && use && kind);
  EXPECT_EQ(pitch->text(), "10.00");
  EXPECT_FALSE(count->isEnabled());
  EXPECT_EQ(kind->count(), 2);

  use->click();
  EXPECT_TRUE(count->isEnabled());
  // setText alone does not emit returnPressed, so the signal is sent by hand. The field then
  // rewrites 3.14159 with 2 decimals, and OK stores that 3.14.
  pitch->setText("3.14159");
  emit pitch->returnPressed();
  EXPECT_EQ(pitch->text(), "3.14");

  bool accepted = false;
  QObject::connect(&renderer, &QDialog::accepted, [&] { accepted = true; });
  qobject_cast<QPushButton*>(renderer.widget(platform::kIdOk))->click();
  EXPECT_TRUE(accepted);
  EXPECT_DOUBLE_EQ(dialog.pitch, 3.14);
  EXPECT_TRUE(prompt.ok()) << prompt.report();
}

TEST(DialogRenderer, OkStaysOpenWhenAFieldIsOutOfRange) {
  qt_test_app();
  platform::ScriptedPrompt prompt;
  prompt.expect("計算条件", "0.10 から 100.00 の数値を入力してください。", platform::Answer::Ok);
  SampleDialog dialog(prompt);
  platform::DialogRenderer renderer(dialog);
  auto* pitch = qobject_cast<QLineEdit*>(renderer.widget(SampleDialog::kPitch));
  // 500 lies above the upper limit of 100.00 that the expected message names.
  pitch->setText("500");
  emit pitch->returnPressed();
  bool accepted = false;
  QObject::connect(&renderer, &QDialog::accepted, [&] { accepted = true; });
  renderer.accept();
  EXPECT_FALSE(accepted);
  EXPECT_EQ(dialog.oks, 0);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace
