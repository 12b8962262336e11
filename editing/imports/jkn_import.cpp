/*
 * Converts an old data text in stages on a draft of the document: parse, place the polylines,
 * assign the line types, commit. Each failure returns before CommitTo, so a refusal leaves the
 * document untouched. Line types come after all polylines because the choice of a free type
 * depends on the whole set of added lines.
 */
#include "editing/imports/jkn_import.h"

#include <optional>
#include <vector>

#include "editing/imports/import_file_bytes.h"
#include "editing/imports/import_memory_guard.h"
#include "editing/imports/jkn_line_types.h"
#include "editing/imports/jkn_reader.h"
#include "editing/imports/plan_import_commit.h"
#include "model/change/vorn_windoc.h"
#include "model/numbers/rounding.h"
#include "platform/prompt.h"

namespace {

// One polyline onto the draft. A vertex that falls on the point of the
// vertex before adds nothing; each line carries the coefficients of the
// vertex it leaves. False for coordinates out of range.
bool add_polyline(PlanDraft& draft, const JknPolyline& polyline) {
  int first = -1;
  int previous = -1;
  double rf = 0.0;
  double kt = 0.0;
  for (const JknVertex& v : polyline.vertices) {
    const std::optional<CPointD> p = rounded_plan_point(v.x, v.y);
    if (!p) return false;
    const int point = draft.VertexPoint(p->x, p->y);
    // A negative point means that the draft is spoiled, not that a coordinate is bad; the caller's
    // Spoiled() check then refuses the import.
    if (point < 0) return true;
    // Skipping a repeated point keeps the coefficients of the first vertex there: for vertices A,
    // A, B the line to B carries those of the first A.
    if (point == previous) continue;
    if (previous >= 0) draft.Segment(previous, point, 0, rf, kt);
    if (first < 0) first = point;
    previous = point;
    rf = ymarume(v.reflection, 2);
    kt = ymarume(v.transmission, 2);
  }
  // The closing line carries the coefficients of the last vertex kept. With a single point kept
  // both ends are equal, and Segment adds nothing.
  if (polyline.closed && previous >= 0) draft.Segment(previous, first, 0, rf, kt);
  return true;
}

ImportResult refused_result() { return {ImportOutcome::Refused, 0, 0}; }

}  // namespace

ImportResult import_jkn_text(const DocumentDoor& door, std::string_view text, platform::Prompt& prompt) {
  PlanDraft draft(door.document(), prompt);
  std::vector<JknPolyline> polylines;
  if (!read_jkn(text, polylines, draft.m_Inf, draft.m_CalArea)) {
    prompt.tell(kJknReadErrorText, kJknCaption);
    return refused_result();
  }
  draft.m_Inf.m_nAxis = 0;
  for (const JknPolyline& polyline : polylines) {
    if (!add_polyline(draft, polyline)) {
      prompt.tell(kJknReadErrorText, kJknCaption);
      return refused_result();
    }
    if (draft.Spoiled()) return refused_result();
  }
  if (!assign_line_types(draft.m_Line, draft.LinesAdded(), draft.m_Inf)) {
    prompt.tell(kJknReflectionErrorText, kJknCaption);
    return refused_result();
  }
  // The final true marks the conditions as taken, so a file without polylines still does not count
  // as having taken nothing.
  ImportResult result{ImportOutcome::Applied, draft.PointsAdded(), static_cast<int>(draft.LinesAdded().size()),
                      draft.VerticesTaken(), true};
  // The plan is new: the results go with it.
  draft.CommitTo(door, true);
  return result;
}

ImportResult import_jkn_file(const DocumentDoor& door, const std::string& path, platform::Prompt& prompt) {
  return run_within_memory(prompt, kJknCaption, [&] {
    const std::optional<std::string> bytes = read_import_file(path, prompt, kJknCaption);
    if (!bytes) return refused_result();
    return import_jkn_text(door, *bytes, prompt);
  });
}
