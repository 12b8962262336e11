// The plot file as the print preview and the printer replay it.
#include "display/plot_display_list.h"
#include "display/plot_replay.h"
#include "platform/text.h"
#include "tests/fuzz/fuzz_harness.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {

// The bytes are split and read into the list once, and both devices replay that same list.
int fuzz_plot(std::string_view bytes) {
  PlotDisplayList list;
  list.ReadLines(platform::split_lines(bytes));
  const platform::DeviceCaps devices[] = {{1600, 1000, 423, 265, 96, 96, -1, false},
                                          {4960, 3508, 420, 297, 300, 300, 2, false}};
  for (const platform::DeviceCaps& caps : devices) {
    // A new replay and context for each device, so no setting or state of the first pass reaches
    // the second.
    PlotReplay replay;
    CountingContext dc;
    dc.set_caps(caps);
    replay.SetDevice(caps);
    replay.m_dOffsetX = replay.m_dOffsetY = 10.0;
    replay.m_nColorMap = 1;
    replay.InitMyView();
    replay.DrawFigure(list, dc);
  }
  return 0;
}

}  // namespace fuzz
