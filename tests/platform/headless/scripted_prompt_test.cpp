/*
 * Scripts the message boxes a piece of code should show and checks how ScriptedPrompt matches
 * them. Expected boxes form a queue, and each ask() or tell() is compared with its front.
 * Departures are collected as failures, and the caller gets a cautious answer so that the code
 * under test can run on. expect_all_used() closes the script and must come last.
 */
#include "platform/headless/scripted_prompt.h"

#include <gtest/gtest.h>

namespace {

using platform::Answer;
using platform::Buttons;
using platform::ScriptedPrompt;

TEST(ScriptedPrompt, AnswersExpectedBoxesInOrder) {
  ScriptedPrompt prompt;
  // Mind the order: expect() takes the caption first, while ask() and tell() take the text first.
  prompt.expect("確認", "保存しますか", Answer::No, Buttons::YesNo);
  prompt.expect("警告", "中断", Answer::Ok);
  EXPECT_EQ(prompt.ask("保存しますか", "確認", Buttons::YesNo), Answer::No);
  prompt.tell("中断", "警告");
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  ASSERT_EQ(prompt.shown().size(), 2u);
  EXPECT_EQ(prompt.shown()[1].caption, "警告");
}

TEST(ScriptedPrompt, UnexpectedBoxFailsAndGetsTheCautiousAnswer) {
  struct Case {
    Buttons buttons;
    Answer answer;
  };
  // The cautious answer is the refusing one the box offers: Cancel or No, and Ok only where there
  // is no other button.
  for (const Case c : {Case{Buttons::Ok, Answer::Ok}, Case{Buttons::OkCancel, Answer::Cancel},
                       Case{Buttons::YesNo, Answer::No}}) {
    ScriptedPrompt prompt;
    EXPECT_EQ(prompt.ask("text", "caption", c.buttons), c.answer);
    EXPECT_FALSE(prompt.ok());
    EXPECT_FALSE(prompt.expect_all_used());
    EXPECT_NE(prompt.report().find("unexpected message box [caption] \"text\""), std::string::npos)
        << prompt.report();
  }
}

TEST(ScriptedPrompt, MismatchNamesBothBoxes) {
  ScriptedPrompt prompt;
  prompt.expect("A", "one", Answer::Yes);
  EXPECT_EQ(prompt.ask("two", "A", Buttons::YesNo), Answer::No);
  ASSERT_EQ(prompt.failures().size(), 1u);
  EXPECT_NE(prompt.failures()[0].find("expected [A] \"one\""), std::string::npos);
  // A box with the wrong text does not use up the expected one, and the scripted Yes is not given.
  EXPECT_EQ(prompt.pending(), 1u);
}

TEST(ScriptedPrompt, UnusedBoxFails) {
  ScriptedPrompt prompt;
  prompt.expect("A", "never", Answer::Ok);
  EXPECT_FALSE(prompt.expect_all_used());
  EXPECT_NE(prompt.report().find("[A] \"never\" was never shown"), std::string::npos);
  // expect_all_used() turns leftover boxes into failures and empties the queue, so a second call
  // would not find them again.
  EXPECT_EQ(prompt.pending(), 0u);
}

TEST(ScriptedPrompt, WrongButtonsOrImpossibleAnswerFail) {
  ScriptedPrompt prompt;
  prompt.expect("A", "t", Answer::Ok, Buttons::OkCancel);
  prompt.expect("B", "t", Answer::Yes);
  // Caption and text match here, so the box is used up even though it fails: for "A" the buttons
  // differ, and for "B" the scripted Yes is not on a box with only Ok. Hence two failures and
  // nothing pending.
  EXPECT_EQ(prompt.ask("t", "A", Buttons::YesNo), Answer::No);
  EXPECT_EQ(prompt.ask("t", "B", Buttons::Ok), Answer::Ok);
  EXPECT_EQ(prompt.failures().size(), 2u);
  EXPECT_EQ(prompt.pending(), 0u);
}

TEST(ScriptedPrompt, FailureHandlerHearsAtOnce) {
  ScriptedPrompt prompt;
  std::vector<std::string> heard;
  prompt.set_failure_handler([&](const std::string& m) { heard.push_back(m); });
  prompt.ask("x", "y");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], prompt.failures()[0]);
}

}  // namespace
