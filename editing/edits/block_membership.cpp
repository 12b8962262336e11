/*
 * Answers which blocks list a given line by searching the blocks' line lists in order. The plan's
 * blocks are asked by flag, the working list without regard to it.
 */
#include "editing/edits/block_membership.h"

#include <algorithm>

#include "model/change/vorn_windoc.h"

bool block_holds_line(const CBlock& blocks, int block, int line) {
  const CBlockZokusei record = blocks.GetZokusei(block);
  // A reference into the local record, which therefore has to stay alive during the search.
  const std::vector<int>& lines = record.LineNumbers();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Block numbers start at 0, so the default skip of -1 leaves none out.
bool line_in_block_of_flag(const CVORN_WINDoc& doc, int line, int flag, int skip) {
  for (int b = 0; b < doc.m_Block.GetCount(); ++b)
    if (b != skip && doc.m_Block.GetZokusei(b).GetFlag() == flag && block_holds_line(doc.m_Block, b, line)) return true;
  return false;
}

bool line_in_land_block(const CVORN_WINDoc& doc, int line, int skip) {
  return line_in_block_of_flag(doc, line, 1, skip) || line_in_block_of_flag(doc, line, 2, skip);
}

int candidate_holding(const CBlock& candidates, int line) {
  for (int b = 0; b < candidates.GetCount(); ++b)
    if (block_holds_line(candidates, b, line)) return b;
  return -1;
}
