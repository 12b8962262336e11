/*
 * Changes the shape and flag of lines, which together tell a depth line from a closing line. Depth
 * lines go by chains: toggle_depth_chain collects or drops candidates in a working block list, and
 * apply_depth_chains writes their lines to the plan and empties the list. Closing lines are
 * written straight from a list of numbers. Releases pass over lines held by water-area blocks.
 */
#include "editing/edits/line_flag_edits.h"

#include "editing/edits/block_membership.h"
#include "editing/edits/chain_following.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"

namespace {

// Depth and closing lines share the flag kDepthLine; this shape is what sets the closing ones
// apart.
constexpr int kClosingShape = 2;

void set_line_flag(PlanPart plan, int line, int shape, int flag) {
  CLineZokusei record = plan.lines.GetZokusei(line);
  record.SetLineShape(shape);
  record.SetFlag(flag);
  plan.lines.SetZokusei(line, record);
}

bool releasable(const CVORN_WINDoc& doc, int line) { return !line_in_block_of_flag(doc, line, kWaterArea); }

}  // namespace

bool takes_line(const CVORN_WINDoc& doc, LineFlagEdit edit, int line) {
  if (!doc.m_Line.InUse(line)) return false;
  const CLineZokusei record = doc.m_Line.GetZokusei(line);
  const bool closing = record.GetLineShape() == kClosingShape;
  switch (edit) {
    case LineFlagEdit::DepthSet:
    case LineFlagEdit::ClosingSet: return record.GetFlag() == kOrdinaryLine;
    case LineFlagEdit::DepthRelease: return record.GetFlag() == kDepthLine && !closing && releasable(doc, line);
    case LineFlagEdit::ClosingRelease: return record.GetFlag() == kDepthLine && closing && releasable(doc, line);
  }
  return false;
}

bool toggle_depth_chain(const CVORN_WINDoc& doc, const PointAdjacency& adjacency, CBlock& candidates, int line) {
  // A click on another line of a held chain drops the whole chain too, not just that line.
  const int held = candidate_holding(candidates, line);
  if (held >= 0) return candidates.Del_Block(held);
  const CLineZokusei record = doc.m_Line.GetZokusei(line);
  const Chain chain =
      renzoku_line(doc, adjacency, line, ChainWalk::StopAtBranches, record.GetPnoEd(), record.GetPnoSt());
  if (chain.empty()) return false;
  return candidates.Add_Block(0.0, 0.0, "", 0, 0, 0.0, chain.points.data(), chain.lines.data(),
                                   static_cast<int>(chain.points.size()), static_cast<int>(chain.lines.size()),
                                   {}, {}) >= 0;
}

void apply_depth_chains(PlanPart plan, CBlock& candidates, LineFlagEdit edit) {
  const bool set = edit == LineFlagEdit::DepthSet;
  for (int b = 0; b < candidates.GetCount(); ++b) {
    const CBlockZokusei candidate = candidates.GetZokusei(b);
    for (int line : candidate.LineNumbers()) {
      if (!plan.lines.InUse(line)) continue;
      // takes_line answers for the clicked line alone, but the chain brings in its neighbours, so
      // a release tests each line again here.
      if (!set && (plan.lines.GetZokusei(line).GetLineShape() == kClosingShape || !releasable(plan.document, line))) continue;
      set_line_flag(plan, line, 0, set ? kDepthLine : kOrdinaryLine);
    }
  }
  // Emptied so that the next confirmation does not apply the same chains again.
  candidates.Clear();
}

void apply_closing_lines(PlanPart plan, const std::vector<int>& lines, LineFlagEdit edit) {
  const bool set = edit == LineFlagEdit::ClosingSet;
  for (int line : lines) {
    if (!plan.lines.InUse(line) || (!set && !releasable(plan.document, line))) continue;
    // takes_line knows a closing line by flag and shape together, so both are written in one step.
    if (set) set_line_flag(plan, line, kClosingShape, kDepthLine);
    else set_line_flag(plan, line, 0, 0);
  }
}
