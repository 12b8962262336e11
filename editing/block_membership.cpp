/*
 * Looks up which blocks hold a line by searching their line lists in index order. Plan queries
 * leave out block skip; a negative skip leaves out none.
 */
#include "editing/block_membership.h"

#include <algorithm>

#include "model/vorn_windoc.h"

bool BlockHoldsLine(const CBlock& blocks, int block, int line) {
  const CBlockZokusei record = blocks.GetZokusei(block);
  const std::vector<int>& lines = record.LineNumbers();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool LineInBlockOfFlag(const CVORN_WINDoc& doc, int line, int flag, int skip) {
  for (int b = 0; b < doc.m_Block.GetCount(); ++b)
    if (b != skip && doc.m_Block.GetZokusei(b).GetFlag() == flag && BlockHoldsLine(doc.m_Block, b, line)) return true;
  return false;
}

// Flags 1 and 2 both count, so the plan may be searched twice.
bool LineInLandBlock(const CVORN_WINDoc& doc, int line, int skip) {
  return LineInBlockOfFlag(doc, line, 1, skip) || LineInBlockOfFlag(doc, line, 2, skip);
}

// The lowest index wins if several candidates hold the line; -1 means none does.
int CandidateHolding(const CVORN_WINDoc& doc, int line) {
  for (int b = 0; b < doc.m_BlockWork.GetCount(); ++b)
    if (BlockHoldsLine(doc.m_BlockWork, b, line)) return b;
  return -1;
}
