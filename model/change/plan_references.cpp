/*
 * Checks that a plan's points, lines and blocks refer to each other consistently, reading the
 * tables without changing them. The small predicates test one line or block, and
 * plan_reference_fault runs them over the whole document and returns the first fault as text.
 * Membership is tested before rings and roles, because those two look up line records by the
 * numbers a block lists.
 */
#include "model/change/plan_references.h"

#include <algorithm>
#include <map>

#include "model/change/result_presence.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"

namespace {

bool land_role(int flag) { return flag == kTerrainLine || flag == kIslandLine; }

// Compares line numbers only, so the line's own role plays no part in the answer.
bool in_land_block(const CBlock& blocks, int line) {
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    if (!land_role(block.GetFlag())) continue;
    const std::vector<int>& held = block.LineNumbers();
    if (std::find(held.begin(), held.end(), line) != held.end()) return true;
  }
  return false;
}

// True when a water area of `blocks` other than block `skip` lists `line`.
bool in_other_water_area(const CBlock& blocks, int line, int skip) {
  // The skipped block is the one under test; without the skip, each of its own lines would count
  // as shared.
  for (int b = 0; b < blocks.GetCount(); ++b) {
    if (b == skip) continue;
    const CBlockZokusei block = blocks.GetZokusei(b);
    if (block.GetFlag() != kWaterArea) continue;
    const std::vector<int>& held = block.LineNumbers();
    if (std::find(held.begin(), held.end(), line) != held.end()) return true;
  }
  return false;
}

}  // namespace

bool line_ends_used(const CSokuten& points, const CLineZokusei& line) {
  return points.InUse(line.GetPnoSt()) && points.InUse(line.GetPnoEd());
}

// Empty lists pass here; a water area without lines is turned down by water_ring_closed instead.
bool block_members_used(const CSokuten& points, const CLine& lines, const CBlockZokusei& block) {
  for (int l : block.LineNumbers())
    if (!lines.InUse(l)) return false;
  for (int p : block.PointNumbers())
    if (!points.InUse(p)) return false;
  return true;
}

bool water_ring_closed(const CLine& lines, const CBlockZokusei& block) {
  if (block.LineNumbers().empty()) return false;
  std::map<int, int> ends;
  for (int l : block.LineNumbers()) {
    const CLineZokusei line = lines.GetZokusei(l);
    ++ends[line.GetPnoSt()];
    ++ends[line.GetPnoEd()];
  }
  for (const auto& [point, count] : ends)
    if (count % 2 != 0) return false;
  return true;
}

// The members test comes first so that the ring test only reads lines in use.
bool block_sound(const CSokuten& points, const CLine& lines, const CBlockZokusei& block) {
  if (!block_members_used(points, lines, block)) return false;
  return block.GetFlag() != kWaterAreaFlag || water_ring_closed(lines, block);
}

std::optional<std::string> result_frame_fault(const CVORN_WINDoc& doc) {
  // Without held values or a recorded frame there is nothing to compare, which counts as no fault.
  if (!holds_result_values(doc) || !doc.m_ResultFrame) return std::nullopt;
  const ResultFrame& held = *doc.m_ResultFrame;
  const ResultFrame now = document_frame(doc);
  if (held == now) return std::nullopt;
  return "results placed at angle " + std::to_string(held.angle) + " from (" + std::to_string(held.origin.x) + ", " +
         std::to_string(held.origin.y) + "), the document's frame at angle " + std::to_string(now.angle) + " from (" +
         std::to_string(now.origin.x) + ", " + std::to_string(now.origin.y) + ")";
}

// Returns a line number, and 0 is a valid one, so callers must test for >= 0 rather than for
// non-zero.
int line_out_of_role(const CLine& lines, const CBlock& blocks, int b) {
  const CBlockZokusei block = blocks.GetZokusei(b);
  const bool land = land_role(block.GetFlag());
  if (!land && block.GetFlag() != kWaterArea) return -1;
  for (int l : block.LineNumbers()) {
    // For a water area the role alone settles only a depth line; any other line has to be listed
    // by a terrain or island block and by no second water area.
    const int role = lines.GetZokusei(l).GetFlag();
    // A shore line bounds one water area: the land lies on its other side.
    const bool fits = land ? land_role(role)
                           : role == kDepthLine || (in_land_block(blocks, l) && !in_other_water_area(blocks, l, b));
    if (!fits) return l;
  }
  return -1;
}

std::optional<std::string> plan_reference_fault(const CVORN_WINDoc& doc) {
  if (std::optional<std::string> frame = result_frame_fault(doc)) return frame;
  const CSokuten& points = doc.m_Sokuten;
  const CLine& lines = doc.m_Line;
  // The stored count must equal the number of records in use, and neither may exceed the capacity.
  if (points.GetCount() != points.CountInUse() || points.GetCount() > points.GetMaxCount())
    return "point count " + std::to_string(points.GetCount()) + " for " + std::to_string(points.CountInUse()) +
           " points";
  if (lines.GetCount() != lines.CountInUse() || lines.GetCount() > lines.GetMaxCount())
    return "line count " + std::to_string(lines.GetCount()) + " for " + std::to_string(lines.CountInUse()) +
           " lines";
  if (doc.m_Block.GetCount() > doc.m_Block.GetMaxCount()) return "more blocks than the list holds";
  // Runs to the capacity, not to GetCount: the count tells how many lines are in use, not which
  // numbers they have.
  for (int l = 0; l < lines.GetMaxCount(); ++l)
    if (lines.InUse(l) && !line_ends_used(points, lines.GetZokusei(l)))
      return "line " + std::to_string(l) + " ends at a free point";
  for (int b = 0; b < doc.m_Block.GetCount(); ++b) {
    const CBlockZokusei block = doc.m_Block.GetZokusei(b);
    if (!block_members_used(points, lines, block)) return "block " + std::to_string(b) + " holds a free record";
    if (block.GetFlag() == kWaterAreaFlag && !water_ring_closed(lines, block))
      return "water area " + std::to_string(b) + " is no closed ring";
    if (const int l = line_out_of_role(lines, doc.m_Block, b); l >= 0)
      return "line " + std::to_string(l) + " of block " + std::to_string(b) + " (kind " +
             std::to_string(block.GetFlag()) + ") has role " + std::to_string(lines.GetZokusei(l).GetFlag());
  }
  return std::nullopt;
}
