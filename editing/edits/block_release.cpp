#include "editing/edits/block_release.h"

#include "editing/edits/block_membership.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"

namespace {


bool is_land(int flag) { return flag == kTerrainBlock || flag == kIslandBlock; }

}  // namespace

BlockReleased release_block(CVORN_WINDoc& doc, CPointD click, BlockKind kind) {
  const int block = doc.m_Block.Sel_Block(click.x, click.y);
  if (block < 0) return BlockReleased::Nothing;
  const CBlockZokusei record = doc.m_Block.GetZokusei(block);
  const bool land = is_land(record.GetFlag());
  if (kind == BlockKind::Land ? !land : record.GetFlag() != kWaterArea) return BlockReleased::Nothing;
  if (land) {
    for (int line : record.LineNumbers())
      if (line_in_block_of_flag(doc, line, kWaterArea) && !line_in_land_block(doc, line, block))
        return BlockReleased::UsedByWaterArea;
    for (int line : record.LineNumbers()) {
      if (!doc.m_Line.InUse(line) || line_in_land_block(doc, line, block)) continue;
      CLineZokusei l = doc.m_Line.GetZokusei(line);
      l.SetFlag(kOrdinaryLine);
      doc.m_Line.SetZokusei(line, l);
    }
  }
  doc.m_Block.Del_Block(block);
  return BlockReleased::Released;
}
