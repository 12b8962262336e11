// Each import with every one of its allocations failing in turn, as when
// memory runs out at that moment: the import says it ran short of memory,
// once, and the plan keeps its bytes and its modified mark.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "editing/imports/csv_import.h"
#include "editing/imports/dxf_import.h"
#include "editing/imports/import_dialog_models.h"
#include "editing/imports/jkn_import.h"
#include "tests/failing_allocations.h"
#include "tests/keeping_prompt.h"
#include "model/plan/model_messages.h"
#include "model/change/vorn_windoc.h"
#include "platform/dialog_model.h"
#include "platform/headless/scripted_dialogs.h"
#include "tests/editing/plan_builder.h"

namespace {

using Import = std::function<ImportResult(CVORN_WINDoc&, const std::string& path, platform::Prompt&,
                                          platform::DialogRunner&)>;

struct MemoryCase {
  const char* name;
  const char* file;
  Import import;
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

std::vector<MemoryCase> memory_cases() {
  return {
      {"DXF", "two_lines.dxf",
       [](CVORN_WINDoc& doc, const std::string& path, platform::Prompt& prompt, platform::DialogRunner& dialogs) {
         return import_dxf_file(doc, path, prompt, dialogs);
       }},
      {"CSV", "points.csv",
       [](CVORN_WINDoc& doc, const std::string& path, platform::Prompt& prompt, platform::DialogRunner& dialogs) {
         return import_csv_file(doc, path, prompt, dialogs);
       }},
      {"JKN", "breakwater.jkn",
       [](CVORN_WINDoc& doc, const std::string& path, platform::Prompt& prompt, platform::DialogRunner&) {
         return import_jkn_file(doc, path, prompt);
       }},
  };
}

// A plan of a few points and lines away from the files' figures, saved:
// not modified.
void small_plan(CVORN_WINDoc& doc) {
  doc.OnNewDocument();
  const int a = add_plan_point(doc, -50, -50), b = add_plan_point(doc, -40, -50), c = add_plan_point(doc, -40, -45);
  add_plan_line(doc, a, b);
  add_plan_line(doc, b, c);
}

// One run of the import with allocation n failing (0: none); its outcome,
// whether the allocation came, and how many there were.
struct ImportRun {
  ImportResult result;
  bool failed;
  std::size_t allocations;
  std::string said;
  std::string before;
  std::string after;
  bool modified;
};

ImportRun run_import(const MemoryCase& c, std::size_t n) {
  KeepingPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  small_plan(doc);
  platform::ScriptedDialogs dialogs;
  dialogs.answer<platform::DialogModel>([](platform::DialogModel& dialog) { return platform::DialogDriver(dialog).ok(); });
  const std::string path = std::string(TEST_DATA_DIR) + "/imports/" + c.file;
  ImportRun r{};
  r.before = doc.StoreKvxBytes();
  {
    FailingAllocation failing(n);
    r.result = c.import(doc, path, prompt, dialogs);
    r.failed = failing.Failed();
    r.allocations = failing.Counted();
  }
  r.said = prompt.said;
  r.after = doc.StoreKvxBytes();
  r.modified = doc.IsModified();
  return r;
}

class ImportMemory : public testing::TestWithParam<MemoryCase> {};

TEST_P(ImportMemory, AnyAllocationFailingRefusesTheImportAndKeepsThePlan) {
  const MemoryCase& c = GetParam();
  const ImportRun whole = run_import(c, 0);
  ASSERT_TRUE(whole.result.applied());
  ASSERT_NE(whole.after, whole.before);
  ASSERT_GT(whole.allocations, 0u);
  const std::string outOfMemory = std::string(c.name) + ":" + kOutOfMemoryText + "\n";
  for (std::size_t n = 1; n <= whole.allocations; ++n) {
    const ImportRun r = run_import(c, n);
    ASSERT_TRUE(r.failed) << "allocation " << n;
    EXPECT_EQ(r.result.outcome, ImportOutcome::Refused) << "allocation " << n;
    EXPECT_EQ(r.said, outOfMemory) << "allocation " << n;
    EXPECT_EQ(r.after, r.before) << "allocation " << n;
    EXPECT_FALSE(r.modified) << "allocation " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryImport, ImportMemory, testing::ValuesIn(memory_cases()),
                         [](const testing::TestParamInfo<MemoryCase>& info) { return std::string(info.param.name); });

}  // namespace
