// The version file of the start folder, as the batch runner reads it.
#include "batch/app_version.h"
#include "tests/fuzz/fuzz_harness.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int FuzzSysver(std::string_view bytes) {
  WriteInput("SYSVER.DAT", bytes);
  read_app_version(WorkFolder().string());
  return 0;
}

}  // namespace fuzz
