/*
 * Turns clicks into candidate water areas, and candidates into blocks of the plan. A click picks a
 * line, a chain is followed from it, and the chain is tested for its lines and against the
 * reference points of existing water-area blocks before it enters the working list. Confirming, or
 * applying an edit, copies outlines from that list into the plan's block list and empties it.
 * `edited` keeps the block being redrawn from standing in its own way.
 */
#include "editing/edits/water_area_edits.h"

#include <algorithm>

#include "editing/edits/block_membership.h"
#include "editing/edits/block_recognition.h"
#include "editing/edits/suisin_dialog.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/polygon_tests.h"
#include "model/plan/line_role.h"

namespace {


// `ring` must end with its first point again: a triangle is held as 4 points and 3 is the count
// passed on. Every result other than 1 counts as inside.
bool inside_ring(CPointD p, const std::vector<CPointD>& ring) {
  return kchk_naigai(p.x, p.y, ring.data(), static_cast<int>(ring.size()) - 1, 0) != 1;
}

// Steps that refuse a chain for its lines: a free-standing line, no depth
// line, no terrain or island line, or a terrain or island line that a
// water-area block other than `edited` holds already.
bool lines_fit_a_water_area(const CVORN_WINDoc& doc, const Chain& chain, int edited) {
  bool depth = false, land = false;
  for (int line : chain.lines) {
    const int flag = doc.m_Line.GetZokusei(line).GetFlag();
    if (flag == kOrdinaryLine) return false;
    if (flag == kDepthLine) {
      depth = true;
      // Skips the membership test below, so two water areas may share a depth line but not a
      // terrain or island line.
      continue;
    }
    land = true;
    if (line_in_block_of_flag(doc, line, kWaterArea, edited)) return false;
  }
  return depth && land;
}

// The first block of `blocks` (of flag `flag`, any when 0) other than
// `skip` whose reference point lies inside the ring; -1 when none.
int block_inside(const CBlock& blocks, const std::vector<CPointD>& ring, int flag, int skip) {
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei record = blocks.GetZokusei(b);
    if (b == skip || (flag != 0 && record.GetFlag() != flag)) continue;
    if (inside_ring(record.GetPoint(), ring)) return b;
  }
  return -1;
}

// Takes only the outline (reference point, points, lines, end tangents) from `from`; its own name,
// order and height are ignored. A negative result means nothing was added.
int append_water_block(CBlock& to, const CBlockZokusei& from, const std::string& name, int order, double height) {
  const std::vector<int>& p = from.PointNumbers();
  return to.Add_Block(from.GetPoint().x, from.GetPoint().y, name, kWaterArea, order, height, p.data(),
                      from.LineNumbers().data(), from.GetCountP(), from.GetCountL(), from.GetSTan(), from.GetETan());
}

}  // namespace

WaterCandidate add_water_candidate(const CVORN_WINDoc& doc, const PointAdjacency& adjacency, CBlock& candidates,
                                   CPointD click, int edited) {
  const int line = doc.m_Line.SelLine2(click.x, click.y);
  if (line < 0) return WaterCandidate::Refused;
  const Chain chain = chain_with_click_on_left(doc, adjacency, line, click);
  if (chain.empty() || !lines_fit_a_water_area(doc, chain, edited)) return WaterCandidate::Refused;
  const std::vector<CPointD> ring = chain_points(doc, chain);
  // The closing point, so that an open chain is tested as a closed polygon.
  std::vector<CPointD> closed = ring;
  if (!chain.ring()) closed.push_back(ring.front());
  if (block_inside(doc.m_Block, closed, kWaterArea, edited) >= 0) return WaterCandidate::Refused;
  // Comes before the test for an open chain, so a click inside a candidate takes it back even
  // where the lines around it no longer close.
  if (edited < 0) {
    const int candidate = block_inside(candidates, closed, 0, -1);
    if (candidate >= 0) {
      candidates.Del_Block(candidate);
      return WaterCandidate::TakenBack;
    }
  }
  if (!chain.ring()) return WaterCandidate::Refused;
  if (!ring_runs_around(doc, chain, click)) return WaterCandidate::OutOfRange;
  // Cleared only once every test has passed: a refused click leaves the earlier outline in place.
  // From here on the list holds at most one candidate while editing.
  if (edited >= 0) candidates.Clear();
  // Name, order and height stay empty or zero here, since append_water_block supplies them when
  // the candidate becomes a block.
  const int added = candidates.Add_Block(click.x, click.y, "", kWaterArea, 0, 0.0, chain.points.data(),
                                              chain.lines.data(), static_cast<int>(chain.points.size()),
                                              static_cast<int>(chain.lines.size()), ring.front(), ring.back());
  return added >= 0 ? WaterCandidate::Added : WaterCandidate::ListFull;
}

// Rebuilds the chain from the stored point and line numbers. No closing point is added, because
// only closed chains become candidates.
bool water_candidate_stands(const CVORN_WINDoc& doc, const CBlockZokusei& candidate, int edited) {
  const Chain chain{candidate.PointNumbers(), candidate.LineNumbers()};
  return lines_fit_a_water_area(doc, chain, edited) &&
         block_inside(doc.m_Block, chain_points(doc, chain), kWaterArea, edited) < 0;
}

bool confirm_water_candidates(PlanPart plan, CBlock& candidates, double height, int order) {
  const std::string name = water_area_name(height);
  // The count to return to on failure: with 10 blocks before and the third candidate refused, the
  // list is cut from 12 back to 10 at its end, so older blocks keep their positions.
  const int before = plan.blocks.GetCount();
  for (int c = 0; c < candidates.GetCount(); ++c) {
    if (append_water_block(plan.blocks, candidates.GetZokusei(c), name, order, height) < 0) {
      while (plan.blocks.GetCount() > before) plan.blocks.Del_Block(plan.blocks.GetCount() - 1);
      return false;
    }
  }
  candidates.Clear();
  return true;
}

int water_block_at(const CVORN_WINDoc& doc, CPointD click) {
  const int block = doc.m_Block.Sel_Block(click.x, click.y);
  return block >= 0 && doc.m_Block.GetZokusei(block).GetFlag() == kWaterArea ? block : -1;
}

void apply_water_edit(PlanPart plan, CBlock& candidates, int block, double height, int order) {
  const std::string name = water_area_name(height);
  if (candidates.GetCount() == 0) {
    // Without a new outline the record is changed as a copy and written back, so the block keeps
    // its position and its lines.
    CBlockZokusei record = plan.blocks.GetZokusei(block);
    record.SetDep(height);
    record.SetNS_no(order);
    record.SetString(name);
    plan.blocks.SetZokusei(block, record);
    return;
  }
  const CBlockZokusei outline = candidates.GetZokusei(0);
  // The replacement goes to the end of the list, so `block` no longer names the edited area after
  // this.
  plan.blocks.Del_Block(block);
  append_water_block(plan.blocks, outline, name, order, height);
  candidates.Clear();
}
