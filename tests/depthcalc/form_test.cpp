/*
 * Exercises the input form without a window: text goes into a field, OnKillFocus plays the user
 * leaving it, and the test reads back texts, document values and result rows. OnKillFocus
 * validates the fields and returns nullopt when they pass, or else the field that must take the
 * focus back. On success only the field left is stored in the document before the table is
 * recomputed. Message boxes are scripted, so an expected box has to be queued before the call that
 * raises it.
 */
#include "depthcalc/ombry_form.h"

#include <gtest/gtest.h>

#include "depthcalc/ombry_doc.h"
#include "platform/headless/scripted_prompt.h"

namespace {

using platform::Answer;

constexpr const char* kNotANumber = "数値を入力してください。";

class OmbryFormTest : public testing::Test {
 protected:
  OmbryFormTest() : form(doc, prompt) { form.OnInitialUpdate(); }

  void Enter(OmbryField field, const std::string& text) { form.SetText(field, text); }
  void ExpectBox(const std::string& text) { prompt.expect(kOmbryTitle, text, Answer::Ok); }

  // Declared before the form because members are built in this order and the form's constructor
  // takes both doc and prompt.
  COmbryDoc doc;
  platform::ScriptedPrompt prompt;
  COmbryForm form;
};

TEST_F(OmbryFormTest, StartsWithTheDefaultsAndNoTable) {
  EXPECT_EQ(form.Text(kFieldPeriod), "1.00");
  EXPECT_EQ(form.Text(kFieldTide), "1.0");
  EXPECT_EQ(form.Text(kFieldDeepest), "-10.0");
  EXPECT_EQ(form.Text(kFieldShallowest), "-1.0");
  EXPECT_EQ(form.Text(kFieldStep), "0.10");
  EXPECT_TRUE(form.ListRows().empty());
  EXPECT_FALSE(doc.HasTable());
}

TEST_F(OmbryFormTest, LeavingAFieldComputesTheTable) {
  Enter(kFieldPeriod, "10");
  Enter(kFieldDeepest, "-30");
  EXPECT_EQ(form.OnKillFocus(kFieldDeepest), std::nullopt);
  // The left field shows its value in its format; the document has the
  // value of the field left.
  EXPECT_EQ(form.Text(kFieldDeepest), "-30.0");
  EXPECT_EQ(doc.m_dDeepest, -30.0);
  EXPECT_EQ(form.ListRows().size(), 3u);  // the period is still 1 s in the document
  EXPECT_EQ(form.OnKillFocus(kFieldPeriod), std::nullopt);
  EXPECT_EQ(form.Text(kFieldPeriod), "10.00");
  ASSERT_EQ(form.ListRows().size(), 9u);
  // Elevations are tide minus depth: 1.0 - 20.780 = -19.780 and 1.0 - 25.890 = -24.890.
  EXPECT_EQ(form.ListRows()[1], (ResultRow{"2", "20.780", "-19.780", "25.890", "-24.890"}));
  EXPECT_EQ(form.Updates(), 2);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

TEST_F(OmbryFormTest, TheDocumentTakesTheValueAsShown) {
  // The tide shows one decimal, so 1.04 becomes "1.0" and the document receives 1.0, not the typed
  // 1.04.
  Enter(kFieldTide, " 1.04 ");
  EXPECT_EQ(form.OnKillFocus(kFieldTide), std::nullopt);
  EXPECT_EQ(form.Text(kFieldTide), "1.0");
  EXPECT_EQ(doc.m_dTide, 1.0);
  EXPECT_EQ(form.Value(kFieldTide), 1.0);
}

struct BadEntry {
  OmbryField field;
  const char* text;
  const char* message;
};

void PrintTo(const BadEntry& b, std::ostream* os) { *os << b.field << " \"" << b.text << '"'; }

// OmbryFormTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class OmbryFormRefusal : public OmbryFormTest, public testing::WithParamInterface<BadEntry> {};

// A refused field shows the standard message, takes the focus back and
// changes nothing: no recomputation, the table stays.
TEST_P(OmbryFormRefusal, ShowsTheMessageAndKeepsTheTable) {
  const BadEntry& bad = GetParam();
  // Leaving an untouched field builds a first table, so there are rows to lose and the update
  // count stands at 1.
  ASSERT_EQ(form.OnKillFocus(kFieldPeriod), std::nullopt);
  const auto rows = form.ListRows();
  // field_of(...).value is a pointer to a member of the document, which lets one test read
  // whichever input the case names.
  const double before = doc.*field_of(bad.field).value;
  Enter(bad.field, bad.text);
  ExpectBox(bad.message);
  EXPECT_EQ(form.OnKillFocus(bad.field), bad.field);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_EQ(prompt.shown().at(0).icon, platform::Icon::Exclamation);
  EXPECT_EQ(form.Text(bad.field), bad.text);
  EXPECT_EQ(doc.*field_of(bad.field).value, before);
  EXPECT_EQ(form.ListRows(), rows);
  EXPECT_EQ(form.Updates(), 1);
}

// The range cases lie just beyond a bound. "1e999" overflows a double and gets the not-a-number
// message rather than the range one.
INSTANTIATE_TEST_SUITE_P(
    Fields, OmbryFormRefusal,
    testing::Values(BadEntry{kFieldStep, "0.005", "0.01 から 999.9 までの数値を入力してください。"},
                    BadEntry{kFieldStep, "1000", "0.01 から 999.9 までの数値を入力してください。"},
                    BadEntry{kFieldPeriod, "0.09", "0.1 から 999.9 までの数値を入力してください。"},
                    BadEntry{kFieldTide, "-0.1", "0 から 999.9 までの数値を入力してください。"},
                    BadEntry{kFieldDeepest, "0.1", "-999.9 から 0 までの数値を入力してください。"},
                    BadEntry{kFieldShallowest, "-1000", "-999.9 から 0 までの数値を入力してください。"},
                    BadEntry{kFieldPeriod, "abc", kNotANumber},
                    BadEntry{kFieldPeriod, "", kNotANumber},
                    BadEntry{kFieldTide, "1,5", kNotANumber},
                    BadEntry{kFieldTide, "nan", kNotANumber},
                    BadEntry{kFieldTide, "1e999", kNotANumber}));

TEST_F(OmbryFormTest, RangeBoundsAreAccepted) {
  Enter(kFieldPeriod, "0.1");
  Enter(kFieldStep, "0.01");
  Enter(kFieldTide, "999.9");
  Enter(kFieldDeepest, "-999.9");
  Enter(kFieldShallowest, "0");
  // One call covers all five bounds, since leaving a field validates the others too.
  EXPECT_EQ(form.OnKillFocus(kFieldShallowest), std::nullopt);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

// Every field is validated, in the form's order, whichever one is left:
// the first refused field takes the focus.
TEST_F(OmbryFormTest, TheFirstRefusedFieldTakesTheFocus) {
  Enter(kFieldTide, "x");
  Enter(kFieldStep, "0");
  ExpectBox(kNotANumber);
  // Step is the field left and is itself out of range, yet Tide comes first in the form's order
  // and only its box appears.
  EXPECT_EQ(form.OnKillFocus(kFieldStep), kFieldTide);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_EQ(form.Updates(), 0);
}

// A refusal is told once per leaving of the refused field: leaving the
// other fields while it still holds the same text takes the focus back
// without another message.
TEST_F(OmbryFormTest, ARefusalIsToldOncePerLeavingOfTheRefusedField) {
  Enter(kFieldTide, "x");
  ExpectBox(kNotANumber);
  EXPECT_EQ(form.OnKillFocus(kFieldStep), kFieldTide);
  EXPECT_EQ(form.OnKillFocus(kFieldStep), kFieldTide);
  Enter(kFieldPeriod, "9");
  EXPECT_EQ(form.OnKillFocus(kFieldPeriod), kFieldTide);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  ExpectBox(kNotANumber);
  EXPECT_EQ(form.OnKillFocus(kFieldTide), kFieldTide);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  // New text counts as a new refusal, so the box returns although another field is left.
  Enter(kFieldTide, "y");
  ExpectBox(kNotANumber);
  EXPECT_EQ(form.OnKillFocus(kFieldStep), kFieldTide);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
  EXPECT_EQ(form.Updates(), 0);
}

TEST_F(OmbryFormTest, AComputationItRefusesClearsTheList) {
  ASSERT_EQ(form.OnKillFocus(kFieldPeriod), std::nullopt);
  ASSERT_FALSE(form.ListRows().empty());
  // Both zeros lie within the fields' ranges, so validation passes and nullopt comes back. The
  // computation then refuses a least depth of 0 m, which empties the list.
  Enter(kFieldTide, "0");
  Enter(kFieldShallowest, "0");
  EXPECT_EQ(form.OnKillFocus(kFieldTide), std::nullopt);
  EXPECT_EQ(form.OnKillFocus(kFieldShallowest), std::nullopt);
  EXPECT_TRUE(form.ListRows().empty());
  EXPECT_FALSE(doc.HasTable());
}

struct Parsed {
  const char* text;
  std::optional<double> value;
};

TEST(ParseNumberTest, AcceptsDecimalsOnly) {
  // Apart from blanks around it, the whole text must be a number. strtod would take "0x10" and
  // "inf", which are refused here, as are full-width digits.
  const Parsed cases[] = {
      {"12.5", 12.5}, {" 12.5\t", 12.5}, {"+3", 3.0},         {"-.5", -0.5},
      {"1e2", 100.0}, {"2.", 2.0},       {".", std::nullopt}, {"-", std::nullopt},
      {"1e", std::nullopt}, {"0x10", std::nullopt}, {"inf", std::nullopt},
      {"1 2", std::nullopt}, {"１２", std::nullopt},
  };
  for (const Parsed& c : cases) EXPECT_EQ(parse_form_number(c.text), c.value) << c.text;
}

}  // namespace
