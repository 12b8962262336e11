/*
 * Switches the view into the contour picking modes and finds the triangulation edge nearest to a
 * point. The mode commands share one condition, contours_on_show(), and change nothing in the
 * document. The height check also runs a dialog, whose marks reach the document through small
 * commits while it is open. TriLine_Search() works on its own: it narrows the edges by coarse cell
 * indices, then measures the distance to those left.
 */
#include "computation/results/contour_edit.h"

#include <cmath>
#include <cstdint>

#include "computation/results/contour_check_dialog_model.h"
#include "model/change/working_commit.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/geometry.h"
#include "platform/dialog_runner.h"

namespace {

bool contours_on_show(const CVORN_WINDoc& doc) {
  // Display flags 2 and 3 are the ones that include contours. The line count includes hidden
  // lines, so a group with all its lines hidden still passes.
  const bool display = doc.m_Inf.m_nDispFlag == 2 || doc.m_Inf.m_nDispFlag == 3;
  return display && doc.m_ContGroup[CContPara::Slot(doc.m_Inf.m_nKind)].GetmyCount() > 0;
}

CommandOutcome enter_mode(const CVORN_WINDoc& doc, ResultToolRequests& view, int mode) {
  if (contours_on_show(doc)) view.enter_tool_mode(mode);
  return {};
}

// The cell index moved to a multiple of 5 and lowered by 5, wide enough
// for an index at the edge of int.
std::int64_t search_cell(int index) {
  // Index 13 has remainder 3, rounds up to 15 and gives 10; index 12 rounds down to 10 and gives
  // 5. A negative remainder always rounds down, so -3 gives -10.
  const double fifth = index / 5.0;
  const auto base = static_cast<std::int64_t>(index % 5 > 2 ? std::ceil(fifth) : std::floor(fifth));
  return (base - 1) * 5;
}

}  // namespace

CommandOutcome OnKontaMausu(const DocumentDoor& door, ResultToolRequests& view) {
  return enter_mode(door.document(), view, kModeContourAdd);
}

CommandOutcome OnKontaKinyu(const DocumentDoor& door, ResultToolRequests& view) {
  return enter_mode(door.document(), view, kModeContourLabel);
}

CommandOutcome OnKontaSakujyo(const DocumentDoor& door, ResultToolRequests& view) {
  return enter_mode(door.document(), view, kModeContourRunDelete);
}

CommandOutcome OnKontaSakujyo2(const DocumentDoor& door, ResultToolRequests& view) {
  const CVORN_WINDoc& doc = door.document();
  // Tested before dropping, so that a polygon being entered survives when the mode cannot be
  // entered.
  if (contours_on_show(doc)) view.drop_deletion_polygon();
  return enter_mode(doc, view, kModeContourAreaDelete);
}

CommandOutcome OnKontaKakunin(const DocumentDoor& door, ResultToolRequests& view, platform::DialogRunner& dialogs,
                              platform::Prompt& prompt, const std::function<void()>& redraw) {
  const CVORN_WINDoc& doc = door.document();
  if (!contours_on_show(doc)) return {};
  view.enter_tool_mode(kModeContourCheck);
  const int slot = CContPara::Slot(doc.m_Inf.m_nKind);
  // The marks of the chosen value are the document's: each change is a
  // working commit of its own, which every view is told of and which leaves
  // the modified mark as it was (no file holds the marks).
  const auto marks = [&door, slot](const std::function<void(CContGroup&)>& mark) {
    WorkingCommit edit(door);
    mark(edit.contour_marks(slot));
    edit.apply();
  };
  CContrCfm dialog(prompt, doc.m_ContGroup[slot], marks, redraw);
  if (dialog.Open()) dialogs.run(dialog);
  // Reached also when Open() returns false and the dialog is not run, so the check mode does not
  // stay on.
  view.enter_tool_mode(0);
  return {};
}

int TriLine_Search(const CVORN_WINDoc& doc, double x, double y) {
  const CDigitalMap& map = doc.m_DigitalMap;
  const double ml = doc.m_ContPara.GetMaxLength();
  // A cell is a tenth of the longest edge. With a longest edge of 20, a point 27 from the minimum
  // falls in cell 13, searched from 10, and edges indexed 0 to 20 pass the filter below.
  const std::int64_t ix = search_cell(truncate_to_int((x - map.GetMinX()) * 10.0 / ml));
  const std::int64_t iy = search_cell(truncate_to_int((y - map.GetMinY()) * 10.0 / ml));
  int best = -1;
  // Starting from the longest edge length makes it the pick tolerance: edges farther away cannot
  // become the best.
  double best_distance = ml;
  double remembered = -1.0;
  for (int e = 0; e < doc.m_TriLine.Held(); ++e) {
    const CTriLineZokusei& edge = doc.m_TriLine.m_pTriLine[static_cast<std::size_t>(e)];
    if (std::abs(edge.m_nIndexX - ix) > 10 || std::abs(edge.m_nIndexY - iy) > 10) continue;
    const CPointD a = map.GetValue(edge.m_nPointSt).GetPoint();
    const CPointD b = map.GetValue(edge.m_nPointEd).GetPoint();
    double fx = 0.0;
    double fy = 0.0;
    const int where = ycal_asi(a.x, a.y, b.x, b.y, x, y, &fx, &fy, 1);
    double distance = 0.0;
    double key = 0.0;
    // For result 0 the distance runs to the point (fx, fy) that ycal_asi gave back; for the others
    // it runs to the nearer end of the edge.
    if (where == 0) {
      distance = std::hypot(fx - x, fy - y);
      key = fx;
    } else {
      distance = std::min(std::hypot(a.x - x, a.y - y), std::hypot(b.x - x, b.y - y));
      key = where == 1 ? fx : 0.0;
    }
    if (distance > best_distance + 1e-10) continue;
    if (distance < best_distance - 1e-10) {
      best = e;
      best_distance = distance;
      continue;
    }
    // Distances equal within 1e-10 are settled by the key. While `remembered` is -1 the first tie
    // takes over whatever its key; later ties need a key no larger. Ties with keys 30, 20 and 25
    // in turn leave the edge with 20.
    if (remembered == -1.0 || key <= remembered) {
      best = e;
      best_distance = distance;
      remembered = key;
    }
  }
  return best;
}
