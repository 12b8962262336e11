/*
 * Lets ScriptedDialogs stand in for a user: answers are registered by dialog type, and run() looks
 * up the one for the dialog it is given and returns what that answer returns. A dialog with no
 * answer is cancelled and also reported as a failure, unless a cancel was expected for it. Answers
 * must be registered before the dialog runs.
 */
#include "platform/headless/scripted_dialogs.h"

#include <gtest/gtest.h>

#include "platform/headless/scripted_prompt.h"
#include "tests/platform/sample_dialog.h"

namespace platform {
namespace {

// A second dialog type without fields, known in the lists and messages by its title.
class OtherDialog : public DialogModel {
 public:
  explicit OtherDialog(Prompt& prompt) : DialogModel(prompt, "線属性") {}
};

TEST(ScriptedDialogs, AnswersEachDialogByItsType) {
  ScriptedPrompt prompt;
  ScriptedDialogs dialogs;
  dialogs.answer<SampleDialog>([](SampleDialog& d) {
    // The driver acts on the model as a user would, typing text and pressing OK, so the model's
    // own checks run.
    DialogDriver(d).type(SampleDialog::kPitch, "2.5");
    return DialogDriver(d).ok();
  });
  dialogs.expect_cancel<OtherDialog>();
  SampleDialog sample(prompt);
  OtherDialog other(prompt);
  EXPECT_TRUE(dialogs.run(sample));
  EXPECT_DOUBLE_EQ(sample.pitch, 2.5);
  EXPECT_FALSE(dialogs.run(other)) << "a dialog without an answer is cancelled";
  EXPECT_EQ(dialogs.shown(), (std::vector<std::string>{"計算条件", "線属性"}));
  // An expected cancel is still listed as unanswered. What expect_cancel changes is that it no
  // longer counts as a failure.
  EXPECT_EQ(dialogs.unanswered(), (std::vector<std::string>{"線属性"}));
}

TEST(ScriptedDialogs, ALaterAnswerTakesOver) {
  ScriptedPrompt prompt;
  ScriptedDialogs dialogs;
  dialogs.answer<SampleDialog>([](SampleDialog&) { return true; });
  // The `&& false` makes the answer false whatever cancel() returns.
  dialogs.answer<SampleDialog>([](SampleDialog& d) { return DialogDriver(d).cancel() && false; });
  SampleDialog sample(prompt);
  EXPECT_FALSE(dialogs.run(sample));
  EXPECT_TRUE(dialogs.unanswered().empty());
}

TEST(ScriptedDialogs, AnUnansweredDialogFailsTheTest) {
  ScriptedPrompt prompt;
  OtherDialog other(prompt);
  // With no failure handler set, the failure ends the process. The dialogs are created inside the
  // block so that they exist only in the child that dies, and the pattern is matched against its
  // error output.
  EXPECT_DEATH(
      {
        ScriptedDialogs dialogs;
        dialogs.run(other);
      },
      "線属性.*no answer");
}

TEST(ScriptedDialogs, AnUnansweredDialogGoesToTheFailureHandler) {
  ScriptedPrompt prompt;
  SampleDialog sample(prompt);
  OtherDialog other(prompt);
  ScriptedDialogs dialogs;
  dialogs.expect_cancel<SampleDialog>();
  std::vector<std::string> failures;
  dialogs.set_failure_handler([&](const std::string& m) { failures.push_back(m); });
  EXPECT_FALSE(dialogs.run(sample));
  EXPECT_TRUE(failures.empty()) << "an expected cancel is no failure";
  EXPECT_FALSE(dialogs.run(other)) << "a failed dialog is still cancelled";
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("線属性"), std::string::npos) << failures[0];
}

TEST(ScriptedDialogs, ACancelExpectedForABaseCoversEveryDialog) {
  ScriptedPrompt prompt;
  OtherDialog other(prompt);
  ScriptedDialogs dialogs;
  // OtherDialog only derives from DialogModel, so the match must accept base classes and not just
  // the exact type.
  dialogs.expect_cancel<DialogModel>();
  dialogs.set_failure_handler([](const std::string& m) { ADD_FAILURE() << m; });
  EXPECT_FALSE(dialogs.run(other));
}

}  // namespace
}  // namespace platform
