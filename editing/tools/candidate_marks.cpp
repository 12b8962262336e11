/*
 * Passes the line numbers of each candidate to line_select; an empty list draws nothing, and a
 * line shared by two candidates is drawn twice.
 */
#include "editing/tools/candidate_marks.h"

#include "editing/machine/tool_marks.h"
#include "model/change/vorn_windoc.h"

void draw_candidate_blocks(platform::DrawContext& dc, const CGamen& gamen, const CVORN_WINDoc& doc, const CBlock& candidates) {
  for (int b = 0; b < candidates.GetCount(); ++b) {
    const CBlockZokusei candidate = candidates.GetZokusei(b);
    for (int line : candidate.LineNumbers()) line_select(dc, gamen, doc.m_Line, line, kLineBoldYellow);
  }
}
