/*
 * Flags the mesh nodes that lie in water, in two passes over the blocks: water areas set flags,
 * then islands clear them. Keeping the passes apart makes the result independent of the order of
 * the blocks.
 */
#include "computation/mesh_mask.h"

#include "computation/block_ring.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"

MeshMask::MeshMask(const CVORN_WINDoc& doc, const LocalFrame& frame)
    : m_columns(doc.m_CalArea.GetMeshCountX()), m_rows(doc.m_CalArea.GetMeshCountY()) {
  // A negative count would turn into a huge size in the cast below.
  if (m_columns < 0) m_columns = 0;
  if (m_rows < 0) m_rows = 0;
  const std::size_t count = static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows);
  m_flags.assign(count, 0);
  m_nodes.resize(count);
  for (int i = 0; i < m_columns; ++i) {
    for (int j = 0; j < m_rows; ++j) m_nodes[Index(i, j)] = frame.NodeWorld(i, j);
  }
  const CBlock& blocks = doc.m_Block;
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    if (block.GetFlag() != kWaterArea) continue;
    const BlockRing ring(block, doc.m_Sokuten);
    for (std::size_t n = 0; n < count; ++n) {
      // A node already found wet is left alone, so a second water area that does not contain it
      // can't clear it.
      if (m_flags[n] != 1) m_flags[n] = ring.Contains(m_nodes[n]) ? 1 : 0;
    }
  }
  for (int b = 0; b < blocks.GetCount(); ++b) {
    const CBlockZokusei block = blocks.GetZokusei(b);
    if (block.GetFlag() != kIslandBlock) continue;
    const BlockRing ring(block, doc.m_Sokuten);
    for (std::size_t n = 0; n < count; ++n) {
      if (m_flags[n] != 0 && ring.Contains(m_nodes[n])) m_flags[n] = 0;
    }
  }
}
