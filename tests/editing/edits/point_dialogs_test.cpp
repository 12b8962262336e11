/*
 * Tests the three dialogs that take typed coordinates, distances and angles. Values are set in the
 * members before Open, which shows them with three decimals; DialogDriver then types, leaves
 * fields and presses the buttons. The dialogs differ in when text reaches the members: some take
 * it on leaving a field, the angle dialog at OK. Text that is no finite number brings a message
 * under the dialog's own caption, and the members keep their values.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "editing/edits/point_dialogs.h"
#include "platform/headless/scripted_prompt.h"

namespace {

using platform::Answer;
using platform::DialogDriver;

constexpr char kNotANumber[] = "数値を入力してください。";

TEST(PointDialog, AddModeRegistersEachPressAndStaysOpen) {
  platform::ScriptedPrompt prompt;
  CTen_Tuika dlg(prompt, CTen_Tuika::Use::Add);
  std::vector<std::pair<double, double>> registered;
  // In Add mode OK hands the coordinates to this callback and returns false, as the dialog stays
  // open; closing it is left to Cancel.
  dlg.on_register = [&](double x, double y) { registered.emplace_back(x, y); };
  dlg.Open();
  DialogDriver d(dlg);
  EXPECT_EQ(dlg.caption(), "点追加");
  EXPECT_EQ(d.shown(platform::kIdOk), "登録");
  EXPECT_EQ(d.shown(platform::kIdCancel), "閉じる");
  EXPECT_EQ(d.shown(CTen_Tuika::kIdX), "0.000");

  d.type(CTen_Tuika::kIdX, "10.00049");
  EXPECT_EQ(d.shown(CTen_Tuika::kIdX), "10.000");
  d.type(CTen_Tuika::kIdY, "20.0005");
  EXPECT_EQ(d.shown(CTen_Tuika::kIdY), "20.001");
  EXPECT_FALSE(d.ok());
  // Enter with the caret still in Y: the value just typed counts.
  dlg.field(CTen_Tuika::kIdY).text = "21";
  EXPECT_FALSE(d.ok());
  ASSERT_EQ(registered.size(), 2u);
  // The rounded values are registered: 10.0 and not the typed 10.00049.
  EXPECT_EQ(registered[0], std::make_pair(10.0, 20.001));
  EXPECT_EQ(registered[1], std::make_pair(10.0, 21.0));
  EXPECT_TRUE(d.cancel());
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(PointDialog, EditModeClosesWithTheValues) {
  platform::ScriptedPrompt prompt;
  CTen_Tuika dlg(prompt, CTen_Tuika::Use::Edit);
  dlg.m_dX = 1.5;
  dlg.m_dY = -2.25;
  dlg.Open();
  DialogDriver d(dlg);
  EXPECT_EQ(dlg.caption(), "点座標編集");
  EXPECT_EQ(d.shown(platform::kIdOk), "OK");
  EXPECT_EQ(d.shown(platform::kIdCancel), "ｷｬﾝｾﾙ");
  EXPECT_EQ(d.shown(CTen_Tuika::kIdY), "-2.250");
  // Again without leaving the field. OK takes the new X, and Y keeps the value it was opened with.
  dlg.field(CTen_Tuika::kIdX).text = "1.7";
  EXPECT_TRUE(d.ok());
  EXPECT_DOUBLE_EQ(dlg.m_dX, 1.7);
  EXPECT_DOUBLE_EQ(dlg.m_dY, -2.25);
}

// Every number field of the tool dialogs refuses what is not a finite number.
TEST(PointDialogs, NumberFieldsTakeFiniteNumbersOnly) {
  // Common number parsers such as strtod accept nan and inf, so a successful parse is not enough
  // to let a value through.
  for (const char* text : {"nan", "inf", "-inf", "abc", ""}) {
    SCOPED_TRACE(text);
    platform::ScriptedPrompt prompt;
    CTen_Tuika point(prompt, CTen_Tuika::Use::Edit);
    CTen_idou distance(prompt, CTen_idou::Use::Move);
    CKaku_Idou angle(prompt);
    point.Open();
    distance.Open();
    angle.Open();
    point.field(CTen_Tuika::kIdX).text = text;
    distance.field(CTen_idou::kIdDistance).text = text;
    angle.field(CKaku_Idou::kIdAngle).text = text;
    // One message for each dialog, in the order of the OK presses below.
    prompt.expect("点座標編集", kNotANumber, Answer::Ok);
    prompt.expect("測点移動", kNotANumber, Answer::Ok);
    prompt.expect("角度・距離指定", kNotANumber, Answer::Ok);
    EXPECT_FALSE(point.press_ok());
    EXPECT_FALSE(distance.press_ok());
    EXPECT_FALSE(angle.press_ok());
    // A refused OK must not write to the member, which still has its initial 0.
    EXPECT_DOUBLE_EQ(point.m_dX, 0.0);
    EXPECT_DOUBLE_EQ(distance.m_dDistance, 0.0);
    EXPECT_DOUBLE_EQ(angle.m_dAngle, 0.0);
    EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  }
}

// A field left or taken with no number in it gets the focus back.
TEST(PointDialogs, TheFieldWithoutANumberGetsTheFocus) {
  platform::ScriptedPrompt prompt;
  CTen_Tuika point(prompt, CTen_Tuika::Use::Add);
  point.Open();
  CTen_idou distance(prompt, CTen_idou::Use::Stretch);
  distance.Open();
  CKaku_Idou angle(prompt);
  angle.Open();
  const std::pair<platform::DialogModel*, int> cases[] = {
      {&point, CTen_Tuika::kIdY}, {&distance, CTen_idou::kIdDistance}, {&angle, CKaku_Idou::kIdAngle}};
  for (const auto& [dialog, id] : cases) {
    SCOPED_TRACE(dialog->caption());
    prompt.expect(dialog->caption(), kNotANumber, Answer::Ok);
    DialogDriver d(*dialog);
    // type() also leaves the field, and for the point and distance dialogs this already brings the
    // message.
    d.type(id, "abc");
    // The angle dialog only reformats on leaving and checks at OK.
    if (dialog == &angle) {
      // OK is what brings the single expected message here; pressing it for the other two dialogs
      // would ask for a second one.
      EXPECT_FALSE(d.ok());
    }
    EXPECT_EQ(dialog->take_focus_request(), id);
  }
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(DistanceDialog, TitleAndLabelFollowTheToolAndLeavingRounds) {
  platform::ScriptedPrompt prompt;
  CTen_idou move(prompt, CTen_idou::Use::Move);
  CTen_idou stretch(prompt, CTen_idou::Use::Stretch);
  // Caption and label are there from construction on, before Open.
  EXPECT_EQ(move.caption(), "測点移動");
  EXPECT_EQ(move.field(CTen_idou::kIdLabel).text, "移動量（ｍ）");
  EXPECT_EQ(stretch.caption(), "伸縮計算");
  EXPECT_EQ(stretch.field(CTen_idou::kIdLabel).text, "伸縮距離（ｍ）");

  move.m_dDistance = 2;
  move.Open();
  DialogDriver d(move);
  EXPECT_EQ(d.shown(CTen_idou::kIdDistance), "2.000");
  d.type(CTen_idou::kIdDistance, "1.23456");
  EXPECT_EQ(d.shown(CTen_idou::kIdDistance), "1.235");
  // Leaving the field has already stored the rounded distance, so OK finds nothing more to change.
  EXPECT_DOUBLE_EQ(move.m_dDistance, 1.235);
  EXPECT_TRUE(d.ok());
  EXPECT_DOUBLE_EQ(move.m_dDistance, 1.235);
}

TEST(AngleDialog, LeavingReformatsAndOkTakesBoth) {
  platform::ScriptedPrompt prompt;
  CKaku_Idou dlg(prompt);
  dlg.m_dDistance = 1;
  dlg.Open();
  DialogDriver d(dlg);
  EXPECT_EQ(d.shown(CKaku_Idou::kIdDistance), "1.000");
  EXPECT_EQ(d.shown(CKaku_Idou::kIdNote), "線分要素の方向を基準に右回りの角度を指定");
  d.type(CKaku_Idou::kIdAngle, "90.12345");
  EXPECT_EQ(d.shown(CKaku_Idou::kIdAngle), "90.123");
  // Leaving the field changes its text but not the member. OK reads the text shown, so the angle
  // becomes 90.123 and not 90.12345.
  EXPECT_DOUBLE_EQ(dlg.m_dAngle, 0.0);
  EXPECT_TRUE(d.ok());
  EXPECT_DOUBLE_EQ(dlg.m_dAngle, 90.123);
  EXPECT_DOUBLE_EQ(dlg.m_dDistance, 1.0);
}

}  // namespace
