#include "editing/result_tools.h"

#include "model/tool_modes.h"
#include "model/tool_state.h"

namespace {

// The modes of the marks: the frame move and the north and incidence marks.
bool is_mark_mode(int mode) {
  return mode == kModeFrameMove || (mode >= kModeNorthMark && mode <= kModeIncidenceDelete);
}

}  // namespace

ToolFamilyHandler& ResultTools::current() {
  if (is_mark_mode(host_.tools().m_nToolMode)) return marks_;
  return picks_;
}
