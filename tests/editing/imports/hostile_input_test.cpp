/*
 * Damages the text of good DXF, CSV and JKN files and checks that an import either applies with
 * sound tables or leaves the document as it was. expect_sound_on_damage makes the damaged texts
 * from one file and runs them through the importer it is given; the tests built on it just choose
 * the file and fix the importer's unit or axes argument, which JKN does without. The last test
 * goes after numbers too large for the plan and compares what each of the three formats does with
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editing/imports/csv_import.h"
#include "editing/imports/dxf_import.h"
#include "editing/imports/jkn_import.h"
#include "model/change/vorn_windoc.h"
#include "plan_readout.h"
#include "platform/files.h"
#include "platform/headless/scripted_prompt.h"

namespace {

// Answers every box with OK and counts them.
class AnyPrompt : public platform::Prompt {
 public:
  platform::Answer ask(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
    ++shown;
    return platform::Answer::Ok;
  }
  int shown = 0;
};

using Import = std::function<ImportResult(CVORN_WINDoc&, const std::string&, platform::Prompt&)>;

// Hands back the bytes of the named data file, not its path.
std::string fixture_path(const char* name) {
  return platform::read_file_bytes(std::string(TEST_DATA_DIR) + "/imports/" + name);
}

// Every cut-off and every byte replaced by a few hostile ones: an import
// either applies with sound tables or changes nothing.
void expect_sound_on_damage(const std::string& good, const Import& import) {
  std::vector<std::string> texts;
  // n starts at 0, so the empty text is among the cuts; it stops short of the full length, so the
  // intact file is not.
  for (std::size_t n = 0; n < good.size(); ++n) texts.push_back(good.substr(0, n));
  for (std::size_t at = 0; at < good.size(); ++at) {
    // Six texts a position: a file of 100 bytes gives 100 cuts and 600 replacements. Where the
    // byte already was the hostile one, the text is simply the good file.
    for (char c : {'\0', ',', '-', '"', '\n', '\xff'}) {
      std::string damaged = good;
      damaged[at] = c;
      texts.push_back(damaged);
    }
  }
  AnyPrompt prompt;
  // One document takes all the texts in turn, so what one import adds is still there for the next.
  // The bytes to compare are therefore taken anew before each import.
  CVORN_WINDoc doc(&prompt);
  for (const std::string& text : texts) {
    const std::string before = doc.StoreKvxBytes();
    const ImportResult result = import(doc, text, prompt);
    if (!result.applied()) {
      EXPECT_EQ(doc.StoreKvxBytes(), before);
    }
    // ASSERT rather than EXPECT: it leaves the function at the first unsound table, as the texts
    // after it would run on a broken document.
    ASSERT_EQ(doc.m_Sokuten.GetCount(), doc.m_Sokuten.CountInUse());
    ASSERT_EQ(doc.m_Line.GetCount(), doc.m_Line.CountInUse());
  }
}

TEST(HostileInput, DamagedDxfNeverBreaksThePlan) {
  expect_sound_on_damage(fixture_path("two_lines.dxf"), [](CVORN_WINDoc& doc, const std::string& text, platform::Prompt& p) {
    return import_dxf_text(doc, text, CData_tani::kMetres, p);
  });
}

TEST(HostileInput, DamagedCsvNeverBreaksThePlan) {
  expect_sound_on_damage(fixture_path("points.csv"), [](CVORN_WINDoc& doc, const std::string& text, platform::Prompt& p) {
    return import_csv_text(doc, text, zahyou_jiku::kMathematical, p);
  });
}

TEST(HostileInput, DamagedJknNeverBreaksThePlan) {
  expect_sound_on_damage(fixture_path("breakwater.jkn"), [](CVORN_WINDoc& doc, const std::string& text,
                                                   platform::Prompt& p) { return import_jkn_text(doc, text, p); });
}

TEST(HostileInput, CoordinatesBeyondRangeAreLeftOut) {
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  // The first LINE ends at x = 1e307 and is dropped whole, its good start (0, 0) included; the
  // second leaves (1, 1) and (2, 1).
  const std::string dxf = joined_text({"0", "LINE", "10", "0", "20", "0", "11", "1e307", "21", "0", "0", "LINE", "10", "1",
                                "20", "1", "11", "2", "21", "1"});
  import_dxf_text(doc, dxf, CData_tani::kMetres, prompt);
  EXPECT_EQ(plan_points(doc), (std::vector<PlanPoint>{{1, 1}, {2, 1}}));
  // 1e307 still fits a double while 1e999 overflows it; both rows are skipped and the two DXF
  // points remain.
  import_csv_text(doc, "1e307,5\n1e999,5\n", zahyou_jiku::kMathematical, prompt);
  EXPECT_EQ(doc.m_Sokuten.GetCount(), 2);
  const std::string before = doc.StoreKvxBytes();
  // JKN does not skip the bad vertex as the other two formats do: it refuses the whole file with a
  // box.
  prompt.expect("JKN", kJknReadErrorText, platform::Answer::Ok);
  import_jkn_text(doc, "1,0\n0,1\n1e307,0,0,0\n0\n\"\"\n8,4\n0,0,0,0\n0,0,\"\"\n0,0,0,0,0\n0,0,-1,-1,1\n", prompt);
  EXPECT_EQ(doc.StoreKvxBytes(), before);
  EXPECT_TRUE(prompt.expect_all_used()) << prompt.report();
}

}  // namespace
