// The version file of the start folder, as the batch runner reads it.
#include "batch/app_version.h"
#include "tests/fuzz/fuzz_harness.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int fuzz_sysver(std::string_view bytes) {
  write_input("SYSVER.DAT", bytes);
  read_app_version(work_folder().string());
  return 0;
}

}  // namespace fuzz
