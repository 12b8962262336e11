/*
 * Shows dialog models through DialogRenderer and works its Qt widgets as a user would, then checks
 * both the widgets and the model. Actions go from widget to model, and whatever the model changes
 * must come back into the widgets. No event loop runs: signals are emitted or buttons clicked
 * directly, and their effects are checked straight afterwards.
 */
#include "platform/qt/dialog_renderer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/headless/scripted_prompt.h"
#include "tests/platform/qt/qt_test_app.h"
#include "tests/platform/sample_dialog.h"

namespace {

// Two headings of id 0, a list whose entries go on a double click and a
// picture.
class ListDialog : public platform::DialogModel {
 public:
  enum : int { kList = 1077, kPicture = 182 };
  explicit ListDialog(platform::Prompt& prompt) : DialogModel(prompt, "一覧") {
    using platform::Field;
    // Both headings have id 0, so a renderer that kept its widgets by id alone would lose one of
    // them.
    add(Field::label(0, "下限値"), {0, 0, 0});
    add(Field::label(0, "上限値"), {0, 0, 1});
    add(Field::choice(kList, platform::FieldKind::List, {"0.50", "1.00"}, -1), {0, 1, 0});
    auto picture = std::make_shared<platform::PixelImage>();
    picture->resize(8, 2);
    std::fill(picture->pixels.begin(), picture->pixels.end(), 0xFFFF0000u);
    // add() gives back the stored field, so the picture can be attached after the field is in
    // place.
    add(Field::image(kPicture), {0, 2, 0}).picture = picture;
  }

 protected:
  // Changes only the model's items. The list widget follows only if the renderer reads the field
  // again after this call.
  void on_double_click(int id, int index) override {
    std::vector<std::string>& items = field(id).items;
    items.erase(items.begin() + index);
  }
};

TEST(DialogRenderer, LabelsOfIdZeroEachShowAndADoubleClickReachesTheModel) {
  // Qt needs its application object before the first widget is created, so this call comes first
  // in each test.
  qt_test_app();
  platform::ScriptedPrompt prompt;
  ListDialog dialog(prompt);
  platform::DialogRenderer renderer(dialog);
  QStringList headings;
  // The picture is a QLabel too, but has no text, so skipping empty labels leaves just the
  // headings.
  for (QLabel* label : renderer.findChildren<QLabel*>())
    if (!label->text().isEmpty()) headings << label->text();
  EXPECT_EQ(headings, (QStringList{QString::fromUtf8("下限値"), QString::fromUtf8("上限値")}));
  auto* picture = qobject_cast<QLabel*>(renderer.widget(ListDialog::kPicture));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixmap().size(), QSize(8, 2));
  auto* list = qobject_cast<QListWidget*>(renderer.widget(ListDialog::kList));
  ASSERT_TRUE(list);
  // Removes "0.50", the entry at index 0, which leaves "1.00" as the only row.
  emit list->itemDoubleClicked(list->item(0));
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "1.00");
}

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
  // A field drawn as another kind of widget gives a null pointer here and stops the test before it
  // is used.
  ASSERT_TRUE(pitch && count && use && kind);
  EXPECT_EQ(pitch->text(), "10.00");
  EXPECT_FALSE(count->isEnabled());
  EXPECT_EQ(kind->count(), 2);

  use->click();
  EXPECT_TRUE(count->isEnabled());
  // setText alone is not a finished entry. The returnPressed signal hands the text to the model,
  // which shows it again with two decimals: 3.14159 becomes 3.14.
  pitch->setText("3.14159");
  emit pitch->returnPressed();
  EXPECT_EQ(pitch->text(), "3.14");

  bool accepted = false;
  QObject::connect(&renderer, &QDialog::accepted, [&] { accepted = true; });
  qobject_cast<QPushButton*>(renderer.widget(platform::kIdOk))->click();
  EXPECT_TRUE(accepted);
  // The model holds the rounded value shown in the box, not the 3.14159 that was typed.
  EXPECT_DOUBLE_EQ(dialog.pitch, 3.14);
  EXPECT_TRUE(prompt.ok()) << prompt.report();
}

TEST(DialogRenderer, OkStaysOpenWhenAFieldIsOutOfRange) {
  qt_test_app();
  platform::ScriptedPrompt prompt;
  // Exactly one message is scripted for the two steps below, Return and then OK. A second box
  // would be unexpected and make expect_all_used() false.
  prompt.expect("計算条件", "0.10 から 100.00 の数値を入力してください。", platform::Answer::Ok);
  SampleDialog dialog(prompt);
  platform::DialogRenderer renderer(dialog);
  auto* pitch = qobject_cast<QLineEdit*>(renderer.widget(SampleDialog::kPitch));
  pitch->setText("500");
  emit pitch->returnPressed();
  bool accepted = false;
  QObject::connect(&renderer, &QDialog::accepted, [&] { accepted = true; });
  renderer.accept();
  EXPECT_FALSE(accepted);
  // The refusal comes before the model's own OK handling, so its counter stays at 0.
  EXPECT_EQ(dialog.oks, 0);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace
