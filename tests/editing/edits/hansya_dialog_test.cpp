/*
 * Drives the CHansya dialog through its fields and radio buttons. The coefficients in m_dHn and
 * the line type are set before Open, edited as text, and read back from the members after a field
 * is left or OK is pressed. The messages expected from the dialog are scripted beforehand.
 */
#include <gtest/gtest.h>

#include "editing/edits/hansya_dialog.h"
#include "platform/headless/scripted_prompt.h"

namespace {

class Hansya : public ::testing::Test {
 protected:
  Hansya() : dialog_(prompt_) {
    for (int k = 0; k < CHansya::kRows; ++k) dialog_.m_dHn[static_cast<std::size_t>(k)] = 0.1 * k;
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }
  platform::ScriptedPrompt prompt_;
  CHansya dialog_;
  platform::DialogDriver driver_{dialog_};
};

TEST_F(Hansya, ACoefficientIsRoundedToTwoDecimalsOnLeavingItsField) {
  dialog_.Open();
  driver_.type(1054, "0.125");
  // 0.125 is exact in binary, so this pins the halfway case to rounding up.
  EXPECT_EQ(dialog_.field(1054).text, "0.13");
  EXPECT_DOUBLE_EQ(dialog_.m_dHn[0], 0.13);
}

TEST_F(Hansya, ACoefficientOutOfRangeIsReportedAndTheDialogStays) {
  dialog_.Open();
  prompt_.expect("線分選択", "0.00 から 1.00 の数値を入力してください。", platform::Answer::Ok);
  driver_.type(1055, "1.2");
  // The field still holds 1.2, so OK reports it a second time.
  prompt_.expect("線分選択", "0.00 から 1.00 の数値を入力してください。", platform::Answer::Ok);
  EXPECT_FALSE(driver_.ok());
  EXPECT_EQ(dialog_.focus_request(), 1055);
}

TEST_F(Hansya, RowsStandForTheLineTypesOneBelow) {
  dialog_.m_nLineType = 5;
  dialog_.Open();
  EXPECT_TRUE(dialog_.field(CHansya::kFirstRadio + 5).checked);
  // Field 1009 shows row 5 and 1011 row 7, while row 0 is field 1054: the ids do not run on from
  // the first row.
  EXPECT_EQ(dialog_.field(1009).text, "0.50");
  driver_.type(1011, "0.25");
  ASSERT_TRUE(driver_.ok());
  EXPECT_EQ(dialog_.m_nLineType, 5);
  EXPECT_DOUBLE_EQ(dialog_.m_dHn[7], 0.25);
}

TEST_F(Hansya, OkWithoutAChosenTypeGivesNone) {
  dialog_.m_nLineType = 12;
  dialog_.Open();
  ASSERT_TRUE(driver_.ok());
  EXPECT_EQ(dialog_.m_nLineType, -1);
}

}  // namespace
