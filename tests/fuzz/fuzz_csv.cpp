// A CSV import into a fixed plan, in both axis conventions.
#include "editing/imports/csv_import.h"
#include "editing/imports/import_dialog_models.h"
#include "tests/fuzz/fuzz_import.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int fuzz_csv(std::string_view bytes) {
  for (int axes : {zahyou_jiku::kMathematical, zahyou_jiku::kSurvey}) {
    fuzz_import(bytes, [axes](CVORN_WINDoc& doc, std::string_view text, platform::Prompt& prompt) {
      return import_csv_text(doc, text, axes, prompt);
    });
  }
  return 0;
}

}  // namespace fuzz
