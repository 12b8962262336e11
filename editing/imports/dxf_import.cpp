#include "editing/imports/dxf_import.h"

#include <optional>
#include <vector>

#include "editing/imports/dxf_reader.h"
#include "editing/imports/import_file_bytes.h"
#include "editing/imports/plan_import_commit.h"
#include "model/vorn_windoc.h"

namespace {

// One figure onto the draft: every vertex a point, each segment a line, the
// closing segment last. A figure with a coordinate out of range is left out.
void add_figure(PlanDraft& draft, const DxfFigure& figure, double factor) {
  std::vector<CPointD> plan;
  for (const CPointD& vertex : figure.vertices) {
    const std::optional<CPointD> p = rounded_plan_point(vertex.x * factor, vertex.y * factor);
    if (!p) return;
    plan.push_back(*p);
  }
  int first = -1;
  int previous = -1;
  for (const CPointD& p : plan) {
    const int point = draft.VertexPoint(p.x, p.y, kImportMergeDistance);
    if (point < 0) return;
    if (first < 0) first = point;
    if (previous >= 0) draft.Segment(previous, point, 0, 0.0, 0.0);
    previous = point;
  }
  if (figure.closed) draft.Segment(previous, first, 0, 0.0, 0.0);
}

}  // namespace

ImportResult import_dxf_text(const DocumentDoor& door, std::string_view text, int unit, platform::Prompt& prompt) {
  const double factor = unit == CData_tani::kMetres ? 1.0 : 0.001;
  const std::vector<DxfFigure> figures = read_dxf_figures(text);
  PlanDraft draft(door.document(), prompt);
  draft.m_Inf.m_nAxis = 0;
  for (const DxfFigure& figure : figures) {
    add_figure(draft, figure, factor);
    if (draft.Spoiled()) return {ImportOutcome::Refused, 0, 0};
  }
  ImportResult result{ImportOutcome::Applied, draft.PointsAdded(), static_cast<int>(draft.LinesAdded().size()),
                      draft.VerticesTaken()};
  draft.CommitTo(door);
  return result;
}

ImportResult import_dxf_file(const DocumentDoor& door, const std::string& path, platform::Prompt& prompt,
                           platform::DialogRunner* dialogs) {
  const std::optional<std::string> bytes = read_import_file(path, prompt, kDxfCaption);
  if (!bytes) return {ImportOutcome::Refused, 0, 0};
  CData_tani dialog(prompt);
  dialog.Preset(CData_tani::kMillimetres);
  if (!platform::run_dialog(dialogs, dialog) || !dialog.HasChoice()) return {ImportOutcome::Cancelled, 0, 0};
  return import_dxf_text(door, *bytes, dialog.m_nUnit, prompt);
}
