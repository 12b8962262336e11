// The companion file of a fixed plan: load, rebuild, save, and the saved
// file loads and saves again to the same bytes.
#include "model/files/companion_file.h"
#include "model/results/result_rebuild.h"
#include "model/results/result_set.h"
#include "platform/archive.h"
#include "tests/fuzz/fuzz_harness.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {
namespace {

const AverageSettings kPlanAverages{0, 1, CPointD(0.0, 0.0), 0.0};

}  // namespace

int fuzz_qvd(std::string_view bytes) {
  ResultSet results;
  try {
    load_companion(bytes, results);
  } catch (const platform::ArchiveError&) {
    return 0;
  }
  rebuild_results(results.Parts(), kPlanAverages);
  const std::string saved = store_companion(results.Parts());
  ResultSet reopened;
  try {
    load_companion(saved, reopened);
  } catch (const platform::ArchiveError&) {
    expect_holds(false, "a saved companion file does not open");
  }
  rebuild_results(reopened.Parts(), kPlanAverages);
  expect_holds(store_companion(reopened.Parts()) == saved, "a reopened companion file saves other bytes");
  return 0;
}

}  // namespace fuzz
