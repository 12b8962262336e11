// An old data (.jkn) import into a fixed plan.
#include "editing/imports/jkn_import.h"
#include "tests/fuzz/fuzz_import.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int fuzz_jkn(std::string_view bytes) {
  return fuzz_import(bytes, [](CVORN_WINDoc& doc, std::string_view text, platform::Prompt& prompt) {
    return import_jkn_text(doc, text, prompt);
  });
}

}  // namespace fuzz
