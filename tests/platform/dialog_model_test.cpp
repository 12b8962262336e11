/*
 * Drives a sample dialog as a user would and checks when text is rounded, refused or passed on to
 * the dialog's values. A DialogDriver does the typing, clicking and OK, while a ScriptedPrompt
 * stands in for message boxes: an expected message is queued before the action that raises it, and
 * the prompt is asked afterwards whether the script was met.
 */
#include "platform/dialog_model.h"

#include <gtest/gtest.h>

#include "platform/headless/scripted_prompt.h"
#include "tests/platform/sample_dialog.h"

namespace {

using platform::Answer;

TEST(DialogModel, FocusLostRoundsAndShowsTheFixedDecimals) {
  platform::ScriptedPrompt prompt;
  SampleDialog dialog(prompt);
  platform::DialogDriver user(dialog);
  user.type(SampleDialog::kPitch, "12.345");
  // Leaving the field rounds the text to two decimals, and OK then takes over the rounded 12.35,
  // not the 12.345 that was typed.
  EXPECT_EQ(user.shown(SampleDialog::kPitch), "12.35");
  EXPECT_TRUE(user.ok());
  EXPECT_DOUBLE_EQ(dialog.pitch, 12.35);
}

TEST(DialogModel, OkChecksRangesAndFormsWithTheStandardMessages) {
  struct Case {
    int id;
    std::string text;
    std::string message;
  };
  // Text that is no number gets the same message as a number out of range. The limits appear with
  // the decimals of the field, and 2.5 is refused for the count although it lies between 1 and 10.
  const std::vector<Case> cases = {
      {SampleDialog::kPitch, "200", "0.10 から 100.00 の数値を入力してください。"},
      {SampleDialog::kPitch, "abc", "0.10 から 100.00 の数値を入力してください。"},
      {SampleDialog::kCount, "11", "1 から 10 の整数を入力してください。"},
      {SampleDialog::kCount, "2.5", "1 から 10 の整数を入力してください。"},
  };
  for (const Case& c : cases) {
    platform::ScriptedPrompt prompt;
    SampleDialog dialog(prompt);
    platform::DialogDriver user(dialog);
    // The count field is disabled until this box is checked, and OK skips disabled fields, so the
    // count cases would otherwise pass without a message.
    user.click(SampleDialog::kUseCount);
    user.type(c.id, c.text);
    prompt.expect("計算条件", c.message, Answer::Ok);
    EXPECT_FALSE(user.ok()) << c.text;
    // A refused OK must not reach the dialog's own OK handler.
    EXPECT_EQ(dialog.oks, 0);
    EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  }
}

TEST(DialogModel, DisabledFieldsAreNotChecked) {
  platform::ScriptedPrompt prompt;
  SampleDialog dialog(prompt);
  platform::DialogDriver user(dialog);
  // 99 is above the limit of 10 but does no harm, since the box that enables the field is not
  // checked.
  user.type(SampleDialog::kCount, "99");
  EXPECT_FALSE(user.enabled(SampleDialog::kCount));
  EXPECT_TRUE(user.ok());
}

TEST(DialogModel, TextThatShiftJisCannotHoldIsRefused) {
  platform::ScriptedPrompt prompt;
  SampleDialog dialog(prompt);
  platform::DialogDriver user(dialog);
  // A valid text is entered first, so that the refusal has something to go back to.
  user.type(SampleDialog::kName, "港湾");
  prompt.expect("計算条件", "入力された文字は使用できません。", Answer::Ok);
  user.type(SampleDialog::kName, "港😀");
  EXPECT_EQ(user.shown(SampleDialog::kName), "港湾");
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST(DialogModel, TextChangedWhileTypingIsHeldWithoutLeavingTheField) {
  platform::ScriptedPrompt prompt;
  SampleDialog dialog(prompt);
  platform::DialogDriver user(dialog);
  // key_in leaves the focus in the field, unlike type. No rounding takes place, and OK passes on
  // 3.14159 with all its decimals.
  user.key_in(SampleDialog::kPitch, "3.14159");
  EXPECT_EQ(user.shown(SampleDialog::kPitch), "3.14159") << "not left: not rounded";
  dialog.edit_text(SampleDialog::kName, "港😀");
  EXPECT_EQ(user.shown(SampleDialog::kName), "") << "no CP932: not taken, told when left";
  EXPECT_TRUE(user.ok());
  EXPECT_DOUBLE_EQ(dialog.pitch, 3.14159);
  // No message was queued, so this also shows that none appeared while the text was being edited.
  EXPECT_TRUE(prompt.ok()) << prompt.report();
}

TEST(DialogModel, ACheckSetHoweverItWasSetRunsItsHandler) {
  platform::ScriptedPrompt prompt;
  SampleDialog dialog(prompt);
  dialog.set_checked(SampleDialog::kUseCount, true);
  EXPECT_TRUE(dialog.field(SampleDialog::kCount).enabled);
  // A handler that toggled the state instead of setting it would clear the box here.
  dialog.set_checked(SampleDialog::kUseCount, true);
  EXPECT_TRUE(dialog.field(SampleDialog::kUseCount).checked) << "setting it again changes nothing";
  dialog.set_checked(SampleDialog::kUseCount, false);
  EXPECT_FALSE(dialog.field(SampleDialog::kCount).enabled);
}

TEST(DialogModel, SelectionOutsideTheItemsMeansNone) {
  platform::ScriptedPrompt prompt;
  SampleDialog dialog(prompt);
  platform::DialogDriver user(dialog);
  user.select(SampleDialog::kKind, 1);
  EXPECT_EQ(dialog.field(SampleDialog::kKind).selection, 1);
  user.select(SampleDialog::kKind, 5);
  // An index past the last item clears the selection instead of keeping the earlier 1. An unknown
  // field id, in contrast, is a programming error and throws.
  EXPECT_EQ(dialog.field(SampleDialog::kKind).selection, -1);
  EXPECT_THROW(dialog.field(4711), std::out_of_range);
}

}  // namespace
