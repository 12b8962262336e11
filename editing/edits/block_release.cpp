/*
 * Undoes the block that Sel_Block finds for the click: a land block that no water area depends on
 * first gives up its lines' flags, and then the record is deleted by its number.
 */
#include "editing/edits/block_release.h"

#include "editing/edits/block_membership.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"

namespace {


bool is_land(int flag) { return flag == kTerrainBlock || flag == kIslandBlock; }

}  // namespace

BlockReleased release_block(PlanPart plan, CPointD click, BlockKind kind) {
  const int block = plan.blocks.Sel_Block(click.x, click.y);
  if (block < 0) return BlockReleased::Nothing;
  const CBlockZokusei record = plan.blocks.GetZokusei(block);
  const bool land = is_land(record.GetFlag());
  if (kind == BlockKind::Land ? !land : record.GetFlag() != kWaterArea) return BlockReleased::Nothing;
  if (land) {
    // Tests the whole ring before any flag changes, so a refusal leaves the plan as it was. A line
    // also held by another land block does not stop the release.
    for (int line : record.LineNumbers())
      if (line_in_block_of_flag(plan.document, line, kWaterArea) && !line_in_land_block(plan.document, line, block))
        return BlockReleased::UsedByWaterArea;
    for (int line : record.LineNumbers()) {
      if (!plan.lines.InUse(line) || line_in_land_block(plan.document, line, block)) continue;
      CLineZokusei l = plan.lines.GetZokusei(line);
      l.SetFlag(kOrdinaryLine);
      plan.lines.SetZokusei(line, l);
    }
  }
  plan.blocks.Del_Block(block);
  return BlockReleased::Released;
}
