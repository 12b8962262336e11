// The case file as the result import and the batch runner read it.
#include "batch/case_file.h"
#include "computation/result_rows.h"
#include "tests/fuzz/fuzz_harness.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int fuzz_ctd(std::string_view bytes) {
  const std::string path = write_input("plan.ctd", bytes).string();
  read_case_file(path);
  const CaseCountsRead read = read_case_counts(path);
  read.counts.Total();
  read.counts.MeshTotal();
  return 0;
}

}  // namespace fuzz
