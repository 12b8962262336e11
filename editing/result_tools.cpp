#include "editing/result_tools.h"

#include "model/tool_state.h"

namespace {

// The modes of the marks: 100 and 109 to 112.
bool is_mark_mode(int mode) { return mode == 100 || (mode >= 109 && mode <= 112); }

}  // namespace

ToolFamilyHandler& ResultTools::current() {
  if (is_mark_mode(host_.tools().m_nToolMode)) return marks_;
  return picks_;
}
