/*
 * Drives the dialog that holds a coefficient and a line style per row, without a window. The
 * fixture gives the rows distinct values, the driver types and selects like a user, and the
 * scripted prompt answers the messages. Results are read both as shown text and from the dialog's
 * arrays, and the teardown fails if an expected message was not used.
 */
#include <gtest/gtest.h>

#include "app/core/sen_settei_dialog.h"
#include "platform/headless/scripted_prompt.h"

namespace {

using S = CSen_settei;

class SenSettei : public ::testing::Test {
 protected:
  SenSettei() : dialog_(prompt_), driver_(dialog_) {
    // Row k gets k * 0.1 and style k + 1, so a field tied to the wrong row is noticed: index 5
    // must show 0.50.
    for (int k = 0; k < S::kRows; ++k) {
      dialog_.m_dHn[k] = k * 0.1;
      dialog_.m_nStyle[k] = k + 1;
    }
  }
  void TearDown() override { EXPECT_TRUE(prompt_.expect_all_used()) << prompt_.report(); }

  platform::ScriptedPrompt prompt_;
  CSen_settei dialog_;
  platform::DialogDriver driver_;
};

TEST_F(SenSettei, OpensWithTwoDecimalsAndEveryComboHoldsTheElevenStylesWithPictures) {
  dialog_.m_nStyle[3] = -1;
  dialog_.Open();
  EXPECT_EQ(dialog_.caption(), "反射率設定");
  EXPECT_EQ(driver_.shown(1054), "0.00");
  EXPECT_EQ(driver_.shown(1009), "0.50") << "row 6 is line type 5";
  EXPECT_EQ(driver_.shown(1011), "0.70") << "row 8 is line type 7";
  for (int k = 0; k < S::kRows; ++k) {
    const platform::Field& combo = dialog_.field(S::kFirstStyleId + k);
    ASSERT_EQ(combo.items.size(), 11u);
    ASSERT_EQ(combo.item_pictures.size(), 11u);
    EXPECT_EQ(combo.items[0], "作図しない");
    EXPECT_EQ(combo.items[10], "太２点鎖線");
    EXPECT_EQ(combo.selection, k == 3 ? -1 : k + 1) << "a style of -1 leaves its combo empty";
    const platform::Field& picture = dialog_.field(S::kFirstPictureId + k);
    ASSERT_TRUE(picture.picture);
    EXPECT_EQ(picture.picture->width, 60);
    EXPECT_EQ(picture.picture->height, 18);
  }
}

TEST_F(SenSettei, LeavingACoefficientRoundsItToTwoDecimals) {
  dialog_.Open();
  driver_.type(1009, "0.125");
  // 0.125 is exact in binary, so this is a true tie: it goes up to 0.13, not to the even 0.12.
  EXPECT_EQ(driver_.shown(1009), "0.13");
  EXPECT_DOUBLE_EQ(dialog_.m_dHn[5], 0.13);
}

TEST_F(SenSettei, ACoefficientOutsideZeroToOneOrNoNumberIsRefusedOnLeavingAndOnOk) {
  dialog_.Open();
  prompt_.expect("反射率設定", "0 から 1 の数値を入力してください。", platform::Answer::Ok);
  driver_.type(1061, "abc");
  driver_.type(1061, "0.9");
  prompt_.expect("反射率設定", "0 から 1 の数値を入力してください。", platform::Answer::Ok);
  driver_.type(1009, "1.2");
  EXPECT_EQ(dialog_.focus_request(), 1009);
  prompt_.expect("反射率設定", "0 から 1 の数値を入力してください。", platform::Answer::Ok);
  // The 0.9 in 1061 has replaced the refused text, so this refusal comes from the 1.2 still in
  // 1009.
  EXPECT_FALSE(driver_.ok());
}

TEST_F(SenSettei, OkReturnsTheTwentyValuesAndAnUnsetStyle) {
  dialog_.m_nStyle[9] = -1;
  dialog_.Open();
  driver_.type(1055, "0.37");
  driver_.select(S::kFirstStyleId + 5, 0);
  ASSERT_TRUE(driver_.ok());
  EXPECT_DOUBLE_EQ(dialog_.m_dHn[1], 0.37);
  EXPECT_DOUBLE_EQ(dialog_.m_dHn[9], 0.9);
  EXPECT_EQ(dialog_.m_nStyle[5], 0);
  EXPECT_EQ(dialog_.m_nStyle[0], 1);
  // The unset -1 must stay apart from 0, which is a real choice in the combo.
  EXPECT_EQ(dialog_.m_nStyle[9], -1);
}

}  // namespace
