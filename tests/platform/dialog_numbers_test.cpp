/*
 * Checks which texts a number field of a dialog accepts, at limits far beyond the integer types.
 * The texts are written straight into the fields, so no rounding on leaving comes in between. They
 * are then read through number() or checked by press_ok(), which reports a refusal by a message
 * and a focus request.
 */
#include "platform/dialog_model.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/headless/scripted_prompt.h"

namespace {

// A dialog with one number field of 0 decimals (a whole number) and one
// of 2 decimals, both of a range beyond what an int or a long holds.
class TwoNumbers final : public platform::DialogModel {
 public:
  static constexpr int kWhole = 10;
  static constexpr int kReal = 11;
  explicit TwoNumbers(platform::Prompt& prompt) : DialogModel(prompt, "数値") {
    // The last number is the count of decimals, and 0 makes this a whole-number field. The limit
    // 1e21 is above the largest 64-bit integer, about 9.2e18.
    add(platform::Field::number(kWhole, "1", -1e21, 1e21, 0), {0, 0, 0});
    add(platform::Field::number(kReal, "1.00", -1e21, 1e21, 2), {0, 1, 0});
  }
};

TEST(DialogNumbers, OnlyFiniteNumbersAreNumbers) {
  platform::ScriptedPrompt prompt;
  TwoNumbers dialog(prompt);
  struct Case {
    const char* text;
    bool number;
  };
  // Spaces around the number and a plus sign are allowed. "1e999" has the form of a number but is
  // too large for a double, and "1,5" is refused as a whole rather than read as 1.
  for (const Case c : {Case{"12.5", true}, Case{" -3 ", true}, Case{"+4", true}, Case{"nan", false},
                       Case{"NaN", false}, Case{"inf", false}, Case{"-infinity", false}, Case{"1e999", false},
                       Case{"", false}, Case{"1,5", false}}) {
    dialog.field(TwoNumbers::kReal).text = c.text;
    EXPECT_EQ(dialog.number(TwoNumbers::kReal).has_value(), c.number) << c.text;
  }
}

TEST(DialogNumbers, OkRefusesANonFiniteOrFractionalWholeNumberAndAcceptsAHugeOne) {
  // The message writes the limits out in full, without an exponent, and with the decimals of the
  // field: none for the whole number and two for the other.
  const std::string range = "-1000000000000000000000 から 1000000000000000000000 の";
  const std::string real_range = "-1000000000000000000000.00 から 1000000000000000000000.00 の";
  struct Case {
    int id;
    const char* text;
    std::string refusal;  // empty: accepted
  };
  // "1e20" lies within the limits but does not fit a 64-bit integer, so the whole-number check has
  // to work on the double itself.
  for (const Case& c : {Case{TwoNumbers::kReal, "inf", real_range + "数値を入力してください。"},
                        Case{TwoNumbers::kWhole, "nan", range + "整数を入力してください。"},
                        Case{TwoNumbers::kWhole, "2.5", range + "整数を入力してください。"},
                        Case{TwoNumbers::kWhole, "1e20", ""}, Case{TwoNumbers::kWhole, "-7", ""}}) {
    platform::ScriptedPrompt prompt;
    TwoNumbers dialog(prompt);
    dialog.field(c.id).text = c.text;
    if (!c.refusal.empty()) prompt.expect("数値", c.refusal, platform::Answer::Ok);
    EXPECT_EQ(dialog.press_ok(), c.refusal.empty()) << c.text;
    // After a refusal the focus goes to the field at fault; 0 means that no field asks for it.
    EXPECT_EQ(dialog.focus_request(), c.refusal.empty() ? 0 : c.id) << c.text;
    EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  }
  // A double as large as 1e300 has no fraction left, so it counts as whole. Infinity equals its
  // own rounded value and needs a separate refusal.
  EXPECT_TRUE(platform::is_whole_number(1e300));
  EXPECT_FALSE(platform::is_whole_number(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(platform::is_whole_number(0.5));
}

}  // namespace
