/*
 * Changes line attributes in two stages: left clicks gather lines, and the right click asks and
 * commits them together. The depth modes collect chains in m_BlockWork, the closing modes single
 * lines in m_nSelSen. Until the user agrees only this shared tool state changes; the commit then
 * reads the gathered lines from it.
 */
#include "editing/tools/line_flag_tool.h"

#include <algorithm>

#include "editing/edits/line_flag_edits.h"
#include "editing/tools/candidate_marks.h"
#include "editing/tools/click_world.h"
#include "model/change/document_commit.h"
#include "model/geometry/gamen.h"
#include "editing/modes/tool_modes.h"
#include "editing/machine/tool_state.h"
#include "model/change/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

constexpr char kAttributeCaption[] = "属性変更";
constexpr char kDepthSetText[] = "属性を水深線に変更します";
constexpr char kDepthReleaseText[] = "水深線の属性を解除します";
constexpr char kClosingSetText[] = "属性を水深ブロック閉じ線に変更します";
constexpr char kClosingReleaseText[] = "水深ブロック閉じ線の属性を解除します";
constexpr char kReleaseCaption[] = "属性解除";

// The default stands for kModeClosingRelease, so this may be called only with a mode of this
// family; left_down checks answers() first.
LineFlagEdit edit_of(int mode) {
  switch (mode) {
    case kModeDepthSet: return LineFlagEdit::DepthSet;
    case kModeDepthRelease: return LineFlagEdit::DepthRelease;
    case kModeClosingSet: return LineFlagEdit::ClosingSet;
    default: return LineFlagEdit::ClosingRelease;
  }
}

}  // namespace

ToolAnswer LineFlagTool::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  const int mode = host_.tools().m_nToolMode;
  const CPointD world = click_world(e);
  const int line = host_.document().m_Line.SelLine(world.x, world.y);
  // A miss, or a line this edit does not take, still counts as handled; nothing is gathered.
  if (line < 0 || !takes_line(host_.document(), edit_of(mode), line)) return ToolAnswer::Handled;
  if (mode == kModeDepthSet || mode == kModeDepthRelease) toggle_chain(line);
  else toggle_closing(line);
  return ToolAnswer::Handled;
}

void LineFlagTool::toggle_chain(int line) {
  ToolState& t = host_.tools();
  if (toggle_depth_chain(host_.document(), t.m_Adjacency, t.m_BlockWork, line)) host_.redraw();
}

void LineFlagTool::toggle_closing(int line) {
  ToolState& t = host_.tools();
  const bool adding = !t.m_nSelSen.remove(line);
  if (adding && !t.m_nSelSen.add(line)) return;
  host_.redraw();
}

ToolAnswer LineFlagTool::right_down(const platform::ViewEvent&) {
  const ToolState& t = host_.tools();
  switch (t.m_nToolMode) {
    case kModeDepthSet:
    case kModeDepthRelease:
      if (host_.tools().m_BlockWork.GetCount() == 0) return ToolAnswer::Default;
      return confirm_chains(t.m_nToolMode == kModeDepthSet);
    case kModeClosingSet:
    case kModeClosingRelease:
      if (t.m_nSelSen.empty()) return ToolAnswer::Default;
      return confirm_closing(t.m_nToolMode == kModeClosingSet);
    default: return ToolAnswer::Default;
  }
}

ToolAnswer LineFlagTool::confirm_chains(bool set) {
  const platform::Answer answer =
      host_.prompt().ask(set ? kDepthSetText : kDepthReleaseText, kAttributeCaption, platform::Buttons::OkCancel);
  // Anything but OK throws the gathered chains away and ends the mode. The document needs no
  // undoing, since the commit is opened only after OK.
  if (answer != platform::Answer::Ok) {
    host_.tools().m_BlockWork.Clear();
    host_.enter_mode(kModeNone, ModeEntry::Step);
    host_.redraw();
    return ToolAnswer::Handled;
  }
  DocumentCommit edit(host_.door());
  apply_depth_chains(edit.plan(), host_.tools().m_BlockWork, set ? LineFlagEdit::DepthSet : LineFlagEdit::DepthRelease);
  edit.apply();
  return ToolAnswer::Handled;
}

ToolAnswer LineFlagTool::confirm_closing(bool set) {
  const ToolState& t = host_.tools();
  const platform::Answer answer =
      host_.prompt().ask(set ? kClosingSetText : kClosingReleaseText, set ? kAttributeCaption : kReleaseCaption,
                         platform::Buttons::YesNo, platform::Icon::Warning);
  if (answer == platform::Answer::Yes) {
    DocumentCommit edit(host_.door());
    // The selection is read and committed here, ahead of the default handling that follows the
    // return.
    apply_closing_lines(edit.plan(), t.m_nSelSen.numbers(),
                      set ? LineFlagEdit::ClosingSet : LineFlagEdit::ClosingRelease);
    edit.apply();
  }
  // Yes or No, the right button's default follows.
  return ToolAnswer::Default;
}

void LineFlagTool::paint(platform::DrawContext& dc) {
  const int mode = host_.tools().m_nToolMode;
  // The closing modes keep their lines in the selection, not in m_BlockWork, so this drawing is
  // not for them.
  if (mode != kModeDepthSet && mode != kModeDepthRelease) return;
  draw_candidate_blocks(dc, host_.screen(), host_.document(), host_.tools().m_BlockWork);
}
