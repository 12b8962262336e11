/*
 * Asks about a constructed point in a fixed order: test the place, remember the held records, show
 * the mark, ask, remove the mark, compare the records, commit. The plan is untouched until the
 * answer is OK and the records are unchanged.
 */
#include "editing/tools/asked_point.h"

#include <cmath>

#include "editing/machine/held_records.h"
#include "editing/edits/point_edits.h"
#include "editing/machine/tool_host.h"
#include "editing/machine/tool_marks.h"
#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"
#include "platform/prompt.h"

AskedPoint ask_to_add_point(ToolHost& host, std::optional<CPointD>& shown, const CPointD& at, const char* text,
                            const char* caption) {
  const CVORN_WINDoc& doc = host.document();
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) return AskedPoint::Refused;
  // A point already lies there, so nothing is asked; no mark was shown yet, so no redraw is
  // needed.
  if (doc.m_Sokuten.ChkSokuten(at.x, at.y) >= 0) return AskedPoint::Again;
  HeldRecords held;
  held.remember(host.tools(), doc);
  shown = at;
  host.redraw();
  const bool keep = host.prompt().ask(text, caption, platform::Buttons::OkCancel) == platform::Answer::Ok;
  shown.reset();
  if (!keep) {
    host.redraw();
    return AskedPoint::Again;
  }
  if (held.drop_changed(host.tools(), doc)) return AskedPoint::Refused;
  DocumentCommit edit(host.door());
  const PointAdded added = add_point_apart(edit.plan(), at);
  // Checked a second time, as a point may have come to this place during the question. The redraw
  // takes the red mark away, since no commit follows.
  if (added.outcome == PointAdded::Outcome::PointThere) {
    host.redraw();
    return AskedPoint::Again;
  }
  if (!added.added() || !edit.apply()) return AskedPoint::Refused;
  return AskedPoint::Kept;
}

void paint_asked_point(platform::DrawContext& dc, ToolHost& host, const std::optional<CPointD>& shown) {
  if (shown) point_mark_at(dc, host.screen(), *shown, kMarkRed);
}
