/*
 * Keeps, for each point number, a short fixed-size list of the lines recorded for it. reset sizes
 * the table and empties the lists, add appends a line to one point, and at reads a list back.
 */
#include "model/point_adjacency.h"

#include <algorithm>
#include <iterator>

PointLines::PointLines() { std::fill(std::begin(m_nLineNo), std::end(m_nLineNo), -1); }

int PointLines::GetLineNo(int k) const { return k >= 0 && k < kPointLineSlots ? m_nLineNo[k] : -1; }

bool PointLines::RsetLineCnt() {
  m_nLineCnt = 0;
  std::fill(std::begin(m_nLineNo), std::end(m_nLineNo), -1);
  return true;
}

bool PointLines::SetLineNo(int line) {
  // A full list refuses the line and keeps those it has, and add passes that false on.
  if (m_nLineCnt < 0 || m_nLineCnt >= kPointLineSlots) return false;
  m_nLineNo[m_nLineCnt++] = line;
  return true;
}

void PointAdjacency::reset(int points) {
  lists_.assign(static_cast<std::size_t>(std::max(points, 0)), PointLines());
  // assign alone would keep the old memory; an empty table asks to give it back.
  if (points <= 0) lists_.shrink_to_fit();
}

bool PointAdjacency::add(int point, int line) {
  return point >= 0 && point < point_count() && lists_[static_cast<std::size_t>(point)].SetLineNo(line);
}

const PointLines& PointAdjacency::at(int point) const {
  // One shared record with every slot at -1 lets at return a valid reference for a number outside
  // the table.
  static const PointLines kNone;
  return point >= 0 && point < point_count() ? lists_[static_cast<std::size_t>(point)] : kNone;
}
