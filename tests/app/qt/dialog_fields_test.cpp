// Under the offscreen platform: the dialogs on the one renderer take their
// values from the widgets however they were set (typing, leaving a field,
// an assistive technology), check what the user typed and report a count
// out of range while it is typed.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/core/sys_keisan_dialog.h"
#include "computation/results/digital_map_dialog_model.h"
#include "editing/edits/hansya_dialog.h"
#include "editing/edits/point_dialogs.h"
#include "platform/headless/scripted_prompt.h"
#include "platform/qt/dialog_renderer.h"
#include "tests/platform/qt/qt_test_app.h"

namespace {

using platform::Answer;

// Puts dialog models on the Qt renderer and checks that what reaches the widgets also reaches the
// model. A test fills the model's members, calls Open, builds the renderer over it, changes
// widgets found by their control ids, and then presses OK or Cancel. Messages are scripted
// beforehand on the fixture's prompt, and the teardown fails if one was not asked. The values come
// in by key presses, by setting text directly and through the accessibility interfaces, since each
// route raises different Qt signals.
QLineEdit* edit_of(const platform::DialogRenderer& renderer, int id) {
  return qobject_cast<QLineEdit*>(renderer.widget(id));
}

// OK as a click on its button; true when the dialog closed with it.
bool click_ok(platform::DialogRenderer& renderer) {
  // click() runs the button's handlers before it returns, so the flag is already settled when it
  // is read. It stays false when a check refuses to close the dialog.
  bool accepted = false;
  QObject::connect(&renderer, &QDialog::accepted, [&] { accepted = true; });
  qobject_cast<QPushButton*>(renderer.widget(platform::kIdOk))->click();
  return accepted;
}

// Starts the application before a test can build a widget and holds the one prompt that the
// dialogs report to.
class DialogFields : public ::testing::Test {
 protected:
  DialogFields() { qt_test_app(); }
  void TearDown() override { EXPECT_TRUE(prompt.expect_all_used()) << prompt.report(); }
  platform::ScriptedPrompt prompt;
};

// --- the digital-map intervals against a mesh pitch of 0.1 -------------

struct IntervalCase {
  // Text put into the X interval field; the third member is how the field rewrites it, such as 2
  // becoming 2.0.
  const char* typed;
  bool passes;
  const char* shown;  // after leaving the field
};

// Lets GoogleTest print a failing case by its typed text instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const IntervalCase& c) { return out << '"' << c.typed << '"'; }

class DigitalMapIntervals : public DialogFields, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(DigitalMapIntervals, OkChecksWhatWasTypedAgainstThePitch) {
  const IntervalCase c = GetParam();
  CDGmapDlg dialog(prompt, DigitalMapBase{});
  // Y stays at 0.5, five times the pitch, so the X field alone decides whether OK passes.
  dialog.m_dIntervalX = dialog.m_dIntervalY = 0.5;
  dialog.m_dMeshPitch = 0.1;
  dialog.Open();
  platform::DialogRenderer renderer(dialog);
  QLineEdit* interval = edit_of(renderer, CDGmapDlg::kIntervalX);
  interval->setText(c.typed);
  // Emitting the signal reaches the slots connected to it without a key event or a focus change.
  emit interval->returnPressed();  // the field is left (Enter)
  EXPECT_EQ(interval->text(), c.shown);
  // Scripted for the refused cases only; the teardown would report it as unused in the others.
  if (!c.passes)
    prompt.expect("間隔指定", "数値間隔はﾒｯｼｭﾋﾟｯﾁの整数倍で指定して下さい。", Answer::Ok);
  EXPECT_EQ(click_ok(renderer), c.passes) << c.typed;
  if (c.passes) {
    EXPECT_DOUBLE_EQ(dialog.m_dIntervalX, std::stod(c.shown));
  }
}

// 0.25 is 2.5 pitches and 0.05 half a pitch, so both are refused. 0.3 is three pitches, yet 0.3 /
// 0.1 in doubles falls just below 3, so a check by truncation or exact comparison would wrongly
// refuse it. 0.50 and 2 pass as 5 and 20 pitches.
INSTANTIATE_TEST_SUITE_P(Typed, DigitalMapIntervals,
                         ::testing::Values(IntervalCase{"0.25", false, "0.25"}, IntervalCase{"0.05", false, "0.05"},
                                           IntervalCase{"0.3", true, "0.3"}, IntervalCase{"0.50", true, "0.5"},
                                           IntervalCase{"2", true, "2.0"}));

// --- the division counts of the conditions, reported while typed --------

TEST_F(DialogFields, ADivisionCountOutOfRangeIsReportedWhileItIsTyped) {
  CSys_Keisan dialog(prompt);
  dialog.m_nWaveType = 1;
  dialog.Open();
  platform::DialogRenderer renderer(dialog);
  renderer.show();
  for (const int id : {CSys_Keisan::kDirDivisions, CSys_Keisan::kFreqDivisions}) {
    QLineEdit* count = edit_of(renderer, id);
    count->clear();
    // "3" passes; "35" is reported at once, the focus still in the field.
    prompt.expect("計算条件", id == CSys_Keisan::kDirDivisions ? "0 から 30 の整数を入力してください。"
                                                               : "0 から 30 の数値を入力してください。",
                  Answer::Ok);
    QTest::keyClicks(count, "35");
    // Checked before anything takes the focus away, which shows that the message came from the
    // typing itself.
    EXPECT_EQ(prompt.pending(), 0u) << id;
    EXPECT_FALSE(dialog.press_close_box()) << "the count out of range is already taken";
    // 30 is the upper limit and still valid. It also leaves the first count in order, so in the
    // second round only the frequency count can keep the dialog open.
    count->clear();
    QTest::keyClicks(count, "30");
    EXPECT_TRUE(dialog.press_close_box());
  }
}

// --- Cancel closes without checking the fields --------------------------

// A field left out of range, reported on OK; then a click on ｷｬﾝｾﾙ (which
// takes the focus from the field) closes the dialog without a message.
struct CancelCase {
  const char* dialog;
  // A factory rather than a dialog, because the cases are built when the tests are registered,
  // before a fixture has its prompt or the application runs.
  std::function<std::unique_ptr<platform::DialogModel>(platform::Prompt&)> make;
  int field;
  const char* typed;
  const char* caption;
  const char* message;
  int reported_while_typed;  // messages before OK
};

std::ostream& operator<<(std::ostream& out, const CancelCase& c) { return out << c.dialog; }

class CancelAfterAFieldOutOfRange : public DialogFields, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelAfterAFieldOutOfRange, ClosesWithNoMessage) {
  const CancelCase& c = GetParam();
  // Declared before the renderer that refers to it, so it is destroyed after it.
  const std::unique_ptr<platform::DialogModel> dialog = c.make(prompt);
  platform::DialogRenderer renderer(*dialog);
  renderer.show();
  // Focus is given only within an active window; without this wait the focus checks below would be
  // unreliable.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&renderer));
  QLineEdit* edit = edit_of(renderer, c.field);
  edit->setFocus();
  edit->clear();
  // Typing 35 into the division count is reported once at the keys and once more on OK, two
  // messages in all; the coefficient 1.5 is reported on OK alone.
  for (int k = 0; k < c.reported_while_typed; ++k) prompt.expect(c.caption, c.message, Answer::Ok);
  QTest::keyClicks(edit, c.typed);
  prompt.expect(c.caption, c.message, Answer::Ok);
  EXPECT_FALSE(click_ok(renderer));
  ASSERT_EQ(prompt.pending(), 0u) << prompt.report();
  // The field must hold the focus here, or the click on Cancel would not take it away and the case
  // would go untested.
  ASSERT_EQ(QApplication::focusWidget(), edit);
  bool rejected = false;
  QObject::connect(&renderer, &QDialog::rejected, [&] { rejected = true; });
  // A mouse press moves the focus as a user's click does, which the button's click() would not do.
  // No message is scripted for it.
  QTest::mouseClick(renderer.widget(platform::kIdCancel), Qt::LeftButton);
  EXPECT_TRUE(rejected);
  EXPECT_FALSE(renderer.isVisible());
}

// One case checks its field while typing and the other on OK, so Cancel is tried against both
// kinds of check.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, CancelAfterAFieldOutOfRange,
    ::testing::Values(
        CancelCase{"conditions, irregular waves, 35 directions",
                   [](platform::Prompt& p) {
                     auto d = std::make_unique<CSys_Keisan>(p);
                     d->m_nWaveType = 1;
                     d->Open();
                     return std::unique_ptr<platform::DialogModel>(std::move(d));
                   },
                   CSys_Keisan::kDirDivisions, "35", "計算条件", "0 から 30 の整数を入力してください。", 1},
        CancelCase{"line selection, a coefficient of 1.5",
                   [](platform::Prompt& p) {
                     auto d = std::make_unique<CHansya>(p);
                     d->Open();
                     return std::unique_ptr<platform::DialogModel>(std::move(d));
                   },
                   CHansya::kCoefficientIds[0], "1.5", "線分選択", "0.00 から 1.00 の数値を入力してください。", 0}));

// --- line selection: pictures, and a radio set by assistive technology ---

TEST_F(DialogFields, LineSelectionShowsThePicturesAndTakesARadioToggledByAssistiveTechnology) {
  CHansya dialog(prompt);
  // Line types count from 0: type 2 is the radio at offset 2, and the radio at offset 6 toggled
  // below gives type 6.
  dialog.m_nLineType = 2;
  dialog.Open();
  platform::DialogRenderer renderer(dialog);
  for (int k = 0; k < CHansya::kRows; ++k) {
    auto* picture = qobject_cast<QLabel*>(renderer.widget(CHansya::kFirstPicture + k));
    ASSERT_NE(picture, nullptr) << k;
    EXPECT_EQ(picture->pixmap().size(), QSize(60, 18)) << k;
  }
  auto* row7 = qobject_cast<QRadioButton*>(renderer.widget(CHansya::kFirstRadio + 6));
  QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(row7);
  ASSERT_TRUE(radio && radio->actionInterface());
  // This action toggles the button, which emits toggled but not clicked, so a renderer that
  // listened for clicks alone would miss the choice.
  radio->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(row7->isChecked());
  EXPECT_FALSE(qobject_cast<QRadioButton*>(renderer.widget(CHansya::kFirstRadio + 2))->isChecked())
      << "one line type at a time";
  EXPECT_TRUE(click_ok(renderer));
  EXPECT_EQ(dialog.m_nLineType, 6);
}

// --- point coordinates set through the accessible text interfaces -------

TEST_F(DialogFields, PointCoordinatesSetByAssistiveTechnologyReachTheDialog) {
  CTen_Tuika dialog(prompt, CTen_Tuika::Use::Edit);
  dialog.m_dX = 1.0;
  dialog.m_dY = 2.0;
  dialog.Open();
  platform::DialogRenderer renderer(dialog);
  QAccessibleInterface* x = QAccessible::queryAccessibleInterface(edit_of(renderer, CTen_Tuika::kIdX));
  QAccessibleInterface* y = QAccessible::queryAccessibleInterface(edit_of(renderer, CTen_Tuika::kIdY));
  ASSERT_TRUE(x && y && y->editableTextInterface());
  // Two different routes: X is replaced whole as the accessible value, Y by an edit of its text.
  // Neither involves a key press or a focus change, yet OK has to find both numbers.
  x->setText(QAccessible::Value, "12.5");
  // The range runs from 0 to the current length, so the old number is replaced entirely and not
  // joined to the new one.
  y->editableTextInterface()->replaceText(0, edit_of(renderer, CTen_Tuika::kIdY)->text().size(), "-7.25");
  EXPECT_TRUE(click_ok(renderer));
  EXPECT_DOUBLE_EQ(dialog.m_dX, 12.5);
  EXPECT_DOUBLE_EQ(dialog.m_dY, -7.25);
}

// --- a field without a number gets the focus back ----------------------

TEST_F(DialogFields, OkGivesTheFocusToTheFieldWithoutANumber) {
  CKaku_Idou dialog(prompt);
  dialog.Open();
  platform::DialogRenderer renderer(dialog);
  renderer.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&renderer));
  // The focus starts in the other field, so finding it in the angle field afterwards shows that OK
  // moved it there.
  edit_of(renderer, CKaku_Idou::kIdDistance)->setFocus();
  edit_of(renderer, CKaku_Idou::kIdAngle)->setText("abc");
  prompt.expect("角度・距離指定", "数値を入力してください。", Answer::Ok);
  EXPECT_FALSE(click_ok(renderer));
  EXPECT_EQ(QApplication::focusWidget(), edit_of(renderer, CKaku_Idou::kIdAngle));
  // The bad text comes back selected, so the next key typed replaces it.
  EXPECT_EQ(edit_of(renderer, CKaku_Idou::kIdAngle)->selectedText(), "abc");
}

}  // namespace
