#include "editing/tools/area_deletion_tool.h"

#include <vector>

#include "editing/edits/area_selection.h"
#include "editing/tools/click_world.h"
#include "editing/edits/line_edits.h"
#include "model/change/document_commit.h"
#include "editing/edits/point_edits.h"
#include "editing/machine/tool_machine.h"
#include "model/geometry/polyline.h"
#include "model/tool_modes.h"
#include "model/tool_state.h"
#include "model/change/vorn_windoc.h"
#include "platform/prompt.h"

namespace {

constexpr char kDeleteText[] = "選択したﾃﾞｰﾀを削除します。";
constexpr char kDeleteCaption[] = "削除";

// Adds the numbers to a selection of the tool state, each once, up to its
// capacity.
void select_all(Selection& selection, const std::vector<int>& numbers) {
  for (const int n : numbers) selection.add(n);
}

}  // namespace

AreaDeletionTool::AreaDeletionTool(ToolMachine& machine)
    : host_(machine.host()), entry_(machine, EnteredPolygon::Deletion) {}

ToolAnswer AreaDeletionTool::left_down(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  entry_.click(click_world(e));
  return ToolAnswer::Handled;
}

ToolAnswer AreaDeletionTool::move(const platform::ViewEvent& e) {
  if (!answers(host_.tools().m_nToolMode)) return ToolAnswer::Default;
  entry_.follow(click_world(e));
  return ToolAnswer::Handled;
}

ToolAnswer AreaDeletionTool::right_down(const platform::ViewEvent&) {
  if (!entry_.entering()) return ToolAnswer::Default;
  const CPolyLine* ring = entry_.close();
  if (ring == nullptr) return ToolAnswer::Handled;
  if (!mark_inside(*ring)) {
    drop_selections();
    entry_.drop();
    return ToolAnswer::Handled;
  }
  entry_.hide_band();
  host_.redraw();
  const bool yes = host_.prompt().ask(kDeleteText, kDeleteCaption, platform::Buttons::YesNo,
                                      platform::Icon::Warning) == platform::Answer::Yes;
  if (yes) {
    delete_marked();
  } else {
    unmark();
    entry_.drop();
    host_.redraw();
  }
  return ToolAnswer::Handled;
}

bool AreaDeletionTool::mark_inside(const CPolyLine& ring) {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  switch (t.m_nToolMode) {
    case kModeLineAreaDelete:
      select_all(t.m_nSelSen, lines_inside(doc, ring));
      return !t.m_nSelSen.empty();
    case kModePointAreaDelete:
      select_all(t.m_nSelTen, free_points_inside(doc, t.m_Adjacency, ring));
      return !t.m_nSelTen.empty();
    case kModeContourAreaDelete:
    case kModeDigitalMapAreaDelete:
      return mark_results(t.m_nToolMode, &ring);
    default:
      return false;
  }
}

bool AreaDeletionTool::mark_results(int mode, const CPolyLine* ring) {
  // The deletion marks live on the contour points and the digital values:
  // set and cleared in a commit of their own, which every view is told of
  // and which leaves the document's modified mark as it was.
  DocumentCommit marks(host_.door());
  marks.leave_unmodified();
  CVORN_WINDoc& doc = marks.doc();
  const CPointD origin = doc.m_CalArea.GetPoint();
  const double angle = doc.m_Inf.m_dScreenAngle;
  int marked = 0;
  if (mode == kModeContourAreaDelete) {
    CContGroup& contours = marks.contours(doc.m_Inf.m_nKind);
    if (ring)
      marked = contours.AreaDelSetSw(origin, angle, ring);
    else
      contours.AreaDelCanSw();
  } else if (ring) {
    marked = marks.digital_map().AreaDelSetSw(origin, angle, ring);
  } else {
    marks.digital_map().AreaDelCanSw();
  }
  marks.apply();
  return marked != 0;
}

void AreaDeletionTool::unmark() {
  const int mode = host_.tools().m_nToolMode;
  if (mode == kModeContourAreaDelete || mode == kModeDigitalMapAreaDelete)
    mark_results(mode, nullptr);
  else
    drop_selections();
}

void AreaDeletionTool::delete_marked() {
  const CVORN_WINDoc& doc = host_.document();
  ToolState& t = host_.tools();
  const int mode = t.m_nToolMode;
  DocumentCommit edit(host_.door());
  if (mode == kModeContourAreaDelete || mode == kModeDigitalMapAreaDelete) {
    if (mode == kModeContourAreaDelete) edit.contours(doc.m_Inf.m_nKind).AreaDelData();
    if (mode == kModeDigitalMapAreaDelete) edit.digital_map().AreaDelData();
    entry_.drop();
    edit.apply();
    return;
  }
  if (mode == kModeLineAreaDelete) delete_lines(edit.doc(), t.m_nSelSen.numbers());
  // A point that a line ends at now stays (a line may have come since the
  // adjacency was built).
  if (mode == kModePointAreaDelete) delete_free_points(edit.doc(), t.m_nSelTen.numbers());
  drop_selections();
  entry_.drop();
  edit.apply();
}

void AreaDeletionTool::drop_selections() {
  ToolState& t = host_.tools();
  t.m_nPickTen = t.m_nPickSen = -1;
  t.m_nSelTen.clear();
  t.m_nSelSen.clear();
}
