// A DXF import into a fixed plan, in millimetres and in metres.
#include "editing/imports/dxf_import.h"
#include "editing/imports/import_dialog_models.h"
#include "tests/fuzz/fuzz_import.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int fuzz_dxf(std::string_view bytes) {
  for (int unit : {CData_tani::kMillimetres, CData_tani::kMetres}) {
    fuzz_import(bytes, [unit](CVORN_WINDoc& doc, std::string_view text, platform::Prompt& prompt) {
      return import_dxf_text(doc, text, unit, prompt);
    });
  }
  return 0;
}

}  // namespace fuzz
