/*
 * Turns the line table into per-point lists of the lines meeting there, and separately into a
 * yes/no flag per point. A rebuild clears the lists, passes each used line through the kind filter
 * and enters it at both its ends. Readers fetch a list by point number and get an empty one for a
 * number outside the table. The lists are a snapshot with no link back to the lines, while the
 * flags are read from the table at each call and ignore the kind.
 */
#include "editing/edits/point_adjacency.h"

#include <algorithm>
#include <iterator>

#include "model/change/vorn_windoc.h"
#include "model/plan/line_role.h"

PointLines::PointLines() { std::fill(std::begin(m_nLineNo), std::end(m_nLineNo), -1); }

int PointLines::GetLineNo(int k) const { return k >= 0 && k < kPointLineSlots ? m_nLineNo[k] : -1; }

bool PointLines::RsetLineCnt() {
  m_nLineCnt = 0;
  std::fill(std::begin(m_nLineNo), std::end(m_nLineNo), -1);
  return true;
}

bool PointLines::SetLineNo(int line) {
  // The count stays at 8 once full, so later lines are dropped and the first 8 in slot order
  // remain.
  if (m_nLineCnt < 0 || m_nLineCnt >= kPointLineSlots) return false;
  m_nLineNo[m_nLineCnt++] = line;
  return true;
}

void PointAdjacency::reset(int points) {
  // Clamped before the cast, because a negative count would become a huge unsigned size.
  lists_.assign(static_cast<std::size_t>(std::max(points, 0)), PointLines());
  if (points <= 0) lists_.shrink_to_fit();
}

bool PointAdjacency::add(int point, int line) {
  return point >= 0 && point < point_count() && lists_[static_cast<std::size_t>(point)].SetLineNo(line);
}

const PointLines& PointAdjacency::at(int point) const {
  // Static, so the returned reference stays valid after the call.
  static const PointLines kNone;
  return point >= 0 && point < point_count() ? lists_[static_cast<std::size_t>(point)] : kNone;
}

bool is_followed(const CLineZokusei& line, LinesFollowed which) {
  const int flag = line.GetFlag();
  switch (which) {
    case LinesFollowed::All: return true;
    case LinesFollowed::NotDepth: return flag != kDepthLine;
    case LinesFollowed::Flagged: return flag != kOrdinaryLine;
    case LinesFollowed::Ordinary: return flag == kOrdinaryLine;
    case LinesFollowed::Depth: return flag == kDepthLine;
  }
  return false;
}

void rebuild_point_adjacency(PointAdjacency& adjacency, const CLine& lines, LinesFollowed which) {
  adjacency.reset(CSokuten::kCapacity);
  for (int l = 0; l < lines.GetMaxCount(); ++l) {
    if (!lines.InUse(l)) continue;
    const CLineZokusei line = lines.GetZokusei(l);
    if (!is_followed(line, which)) continue;
    // A line with the same point at both ends is entered twice and takes two of the 8 slots. A
    // refused add is passed over, so an end outside the table does not stop the rebuild.
    for (int end : {line.GetPnoSt(), line.GetPnoEd()}) adjacency.add(end, l);
  }
}

PointAdjacency point_adjacency_of(const CLine& lines, LinesFollowed which) {
  PointAdjacency adjacency;
  rebuild_point_adjacency(adjacency, lines, which);
  return adjacency;
}

std::vector<bool> points_ending_lines(const CVORN_WINDoc& doc) {
  std::vector<bool> ends(doc.m_Sokuten.GetMaxCount(), false);
  const CLine& lines = doc.m_Line;
  for (int l = 0; l < lines.GetMaxCount(); ++l) {
    if (!lines.InUse(l)) continue;
    const CLineZokusei line = lines.GetZokusei(l);
    for (int end : {line.GetPnoSt(), line.GetPnoEd()})
      if (end >= 0 && end < static_cast<int>(ends.size())) ends[end] = true;
  }
  return ends;
}
