// The drawing defaults file: read at start-up; a new document made from
// what it holds saves a file that opens again.
#include "app/core/drawing_defaults_file.h"
#include "model/change/vorn_windoc.h"
#include "tests/fuzz/fuzz_harness.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int fuzz_zumenini(std::string_view bytes) {
  CVorn_Inf defaults;
  read_drawing_defaults(write_input("ZUMENINI.DAT", bytes), defaults);
  CVORN_WINDoc doc(nullptr);
  doc.OnNewDocument();
  copy_drawing_defaults(defaults, doc.m_Inf);
  doc.m_Inf.CalFrameSize();
  CVORN_WINDoc reopened(nullptr);
  expect_holds(reopened.LoadKvxBytes(doc.StoreKvxBytes()) == KvxRead::Loaded,
         "a new document of these defaults saves a file that does not open");
  return 0;
}

}  // namespace fuzz
