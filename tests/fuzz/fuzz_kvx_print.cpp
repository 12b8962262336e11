// The document file printed: load, build the plot file, read it back and
// replay it on a paper-sized device.
#include "display/plot_display_list.h"
#include "display/plot_replay.h"
#include "display/plot_writer.h"
#include "display/plot_writer_records.h"
#include "model/change/vorn_windoc.h"
#include "platform/text.h"
#include "tests/fuzz/fuzz_harness.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

int fuzz_kvx_print(std::string_view bytes) {
  AnsweringPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  if (doc.LoadKvxBytes(bytes) != KvxRead::Loaded) return 0;
  PlotFile fp;
  std::string why;
  if (plt_build_file(doc, "Ver 1.0", fp, why) != 0) return 0;
  PlotDisplayList list;
  list.ReadLines(platform::split_lines(fp.Bytes()));
  PlotReplay replay;
  CountingContext dc;
  dc.set_caps({4960, 3508, 420, 297, 300, 300, -1, false});
  replay.SetDevice(dc.caps());
  replay.m_dOffsetX = doc.m_Inf.m_nMarginLeft;
  replay.m_dOffsetY = doc.m_Inf.m_nMarginBottom;
  replay.InitMyView();
  replay.DrawFigure(list, dc);
  return 0;
}

}  // namespace fuzz
