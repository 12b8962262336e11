/*
 * Carries the contour settings from the document through a dialog and back, then computes from
 * them. prepare_contour_dialog() only reads the document; OnKontaHassei() lends the view's list of
 * extra levels to the dialog, which rewrites it on OK, and copies that list into the parameters
 * before emptying it. Writing goes through one DocumentCommit opened after OK, so a cancelled
 * dialog leaves the document alone. A computation that returns -1 or runs out of memory still
 * applies the commit, so what was accepted in the dialog is not lost.
 */
#include "computation/results/contour_command.h"

#include <cmath>
#include <new>
#include <string>

#include "computation/contours/contour_generation.h"
#include "computation/contours/triangulation.h"
#include "computation/pipeline_texts.h"
#include "computation/results/contour_dialog_model.h"
#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"
#include "platform/dialog_runner.h"
#include "platform/prompt.h"
#include "platform/wait_cursor.h"

namespace {

constexpr char kContourCaption[] = "コンター発生";

bool line_on_show(const CContGroup& group, int line) {
  // The last vertex is left out, so a line of one vertex or none is not on show, and neither is a
  // line visible at its last vertex alone.
  for (int j = 0; j + 1 < group.PGetCount(line); ++j) {
    if (group.PGetContPoint(line, j).m_nVisible == 1) return true;
  }
  return false;
}

}  // namespace

void prepare_contour_dialog(const CVORN_WINDoc& doc, int kind, CContrDlg& dialog) {
  const std::string unit = kind == 0 ? "" : "(m)";
  dialog.m_strLabelDisp = "表示範囲" + unit;
  dialog.m_strLabelCalc = "計算範囲" + unit;
  dialog.m_strLabelContour = "ｺﾝﾀｰ範囲" + unit;
  dialog.m_strLabelColour = "色の範囲" + unit;
  dialog.m_strLabelPitch = "表示間隔" + unit;
  dialog.m_strLabelLevel = "任意表示" + unit;

  const CDigitalMap& map = doc.m_DigitalMap;
  // Rounds outwards to 2 decimals so that the range shown encloses the computed one: 1.237 to
  // 4.561 becomes 1.23 to 4.57.
  dialog.m_dCalcMin = std::floor(map.GetMinKDH(kind) * 100.0) / 100.0;
  dialog.m_dCalcMax = std::ceil(map.GetMaxKDH(kind) * 100.0) / 100.0;
  const CContPara& para = doc.m_ContPara;
  dialog.m_dDispMin = para.GetZ1(kind);
  dialog.m_dDispMax = para.GetZ2(kind);
  // Both ends under 0.01, as with 0 and 0, count as a range not set yet. One end at 0.01 or more
  // is enough to keep the stored pair.
  if (dialog.m_dDispMin < 0.01 && dialog.m_dDispMax < 0.01) {
    dialog.m_dDispMin = 0.0;
    dialog.m_dDispMax = dialog.m_dCalcMax;
  }
  const CContGroup& group = doc.m_ContGroup[CContPara::Slot(kind)];
  // The first line on show seeds both ends; without that, the 0.0 defaults would take part in the
  // comparison. With no line on show the dialog's values stay as they were.
  bool any = false;
  for (int i = 0; i < group.GetmyCount(); ++i) {
    if (!line_on_show(group, i)) continue;
    const double z = group.PGetZ(i);
    dialog.m_dContourMin = any ? std::min(dialog.m_dContourMin, z) : z;
    dialog.m_dContourMax = any ? std::max(dialog.m_dContourMax, z) : z;
    any = true;
  }
  dialog.m_dColourMin = para.GetClrR1(kind);
  dialog.m_dColourMax = para.GetClrR2(kind);
  if (dialog.m_dColourMin < 0.01 && dialog.m_dColourMax < 0.01) {
    dialog.m_dColourMin = dialog.m_dCalcMin;
    dialog.m_dColourMax = dialog.m_dCalcMax;
  }
  dialog.m_dPitch = para.GetPitch(kind);
  dialog.m_dLevel = 0.0;
}

CommandOutcome OnKontaHassei(const DocumentDoor& door, ResultToolRequests& view, int import_result,
                             platform::Prompt& prompt, platform::DialogRunner& dialogs, WorkProgress& progress,
                             platform::WaitCursor* wait) {
  const CVORN_WINDoc& doc = door.document();
  if (import_result == -2 || doc.m_DigitalMap.GetmsCount() <= 0) return {};
  const int kind = doc.m_Inf.m_nKind;
  const std::vector<double>& stored = doc.m_ContPara.m_pEList[CContPara::Slot(kind)];
  const std::size_t listed = static_cast<std::size_t>(std::max(doc.m_ContPara.GetElseCnt(kind), 0));
  std::vector<double>& extra = view.contour_extra_levels();
  // Takes no more levels than both the count and the list allow: a count of 3 over 5 stored levels
  // gives 3, a count of 5 over 3 also gives 3.
  extra.assign(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(std::min(listed, stored.size())));
  CContrDlg dialog(prompt, extra);
  prepare_contour_dialog(doc, kind, dialog);
  dialog.Open();
  if (!dialogs.run(dialog)) {
    extra.clear();
    return CommandOutcome{true, false};
  }
  // The parameters, triangles and contours are written whole in one commit;
  // the views are told once, after the contours are switched on.
  DocumentCommit edit(door);
  edit.drawn_on_origin();
  const ResultParts results = edit.results();
  CContPara& para = results.contPara;
  para.SetZ1(kind, dialog.m_dDispMin);
  para.SetZ2(kind, dialog.m_dDispMax);
  para.SetClrR1(kind, dialog.m_dColourMin);
  para.SetClrR2(kind, dialog.m_dColourMax);
  para.SetPitch(kind, dialog.m_dPitch);
  para.SetElseCnt(kind, static_cast<int>(extra.size()));
  para.m_pEList[CContPara::Slot(kind)] = extra;
  // `extra` refers to the view's own list, so it can be emptied only after its size and contents
  // have gone into the parameters.
  extra.clear();

  const bool fresh = import_result == 0 || (import_result == -3 && doc.m_Triangles.m_nTriCount <= 0);
  // Tells the handler below which stage ran out of memory; it drops to false once usable triangles
  // exist.
  bool triangulating = fresh;
  try {
    if (fresh) {
      const platform::WaitCursorScope busy(wait);
      if (Cal_Triangle(doc, results, progress) == -1) {
        // The parameters taken from the dialog stay.
        edit.apply();
        return {};
      }
    }
    triangulating = false;
    if (Cal_Contour(doc, results.contGroup[CContPara::Slot(kind)], kind, progress) == -1) {
      edit.apply();
      return {};
    }
  } catch (const std::bad_alloc&) {
    // A triangulation cut short leaves no triangles; the old contour lines
    // stay, as the new ones are built apart.
    if (triangulating) {
      results.triLine.SetmyCount(0);
      results.triLine.DelMemTriLine();
      results.triangles.Clear();
    }
    edit.apply();
    prompt.tell(pipeline_text::kOutOfMemory, kContourCaption, platform::Icon::Exclamation);
    return CommandOutcome{true, false};
  }
  // Adds the contours to what is already displayed: 0 becomes 2 and 1 becomes 3, while 2 and 3
  // include them already.
  if (doc.m_Inf.m_nDispFlag < 2) edit.settings().m_nDispFlag += 2;
  edit.apply();
  return CommandOutcome{true, false};
}
