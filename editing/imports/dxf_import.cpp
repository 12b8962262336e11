#include "editing/imports/dxf_import.h"

#include <optional>

#include "editing/imports/dxf_reader.h"
#include "editing/imports/import_file_bytes.h"
#include "editing/imports/import_memory_guard.h"
#include "editing/imports/plan_import_commit.h"
#include "model/change/vorn_windoc.h"

namespace {

std::optional<CPointD> plan_point(const CPointD& vertex, double factor) {
  return rounded_plan_point(vertex.x * factor, vertex.y * factor);
}

// One figure onto the draft: every vertex a point, each segment a line, the
// closing segment last. A figure with a coordinate out of range is left out
// (looked for first, so that a long figure is not held twice).
void add_figure(PlanDraft& draft, const DxfFigure& figure, double factor) {
  for (const CPointD& vertex : figure.vertices)
    if (!plan_point(vertex, factor)) return;
  int first = -1;
  int previous = -1;
  for (const CPointD& vertex : figure.vertices) {
    const CPointD p = *plan_point(vertex, factor);
    const int point = draft.VertexPoint(p.x, p.y);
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
  PlanDraft draft(door.document(), prompt);
  draft.m_Inf.m_nAxis = 0;
  // Each figure goes into the draft as it is read; a full table ends the
  // reading.
  read_dxf_figures(text, [&](const DxfFigure& figure) {
    add_figure(draft, figure, factor);
    return !draft.Spoiled();
  });
  if (draft.Spoiled()) return {ImportOutcome::Refused, 0, 0};
  ImportResult result{ImportOutcome::Applied, draft.PointsAdded(), static_cast<int>(draft.LinesAdded().size()),
                      draft.VerticesTaken()};
  draft.CommitTo(door);
  return result;
}

ImportResult import_dxf_file(const DocumentDoor& door, const std::string& path, platform::Prompt& prompt,
                           platform::DialogRunner& dialogs) {
  return run_within_memory(prompt, kDxfCaption, [&]() -> ImportResult {
    const std::optional<std::string> bytes = read_import_file(path, prompt, kDxfCaption);
    if (!bytes) return {ImportOutcome::Refused, 0, 0};
    CData_tani dialog(prompt);
    dialog.Preset(CData_tani::kMillimetres);
    if (!dialogs.run(dialog) || !dialog.HasChoice()) return {ImportOutcome::Cancelled, 0, 0};
    return import_dxf_text(door, *bytes, dialog.m_nUnit, prompt);
  });
}
